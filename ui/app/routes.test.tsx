import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import { routeMeta } from "../shell/routes-meta";
import { App } from "./App";
import { SECTIONS, TOOLS } from "./registry";
import { PAGES } from "./routes";
import { areaOfPath, loadAllSkillRoutes, loadedSkillRoutes } from "./skill-areas";

beforeAll(() => Promise.all([loadCalcInNode(), loadAllSkillRoutes()]));

const draw = (path: string) =>
  renderToString(
    <StaticRouter location={path}>
      <App />
    </StaticRouter>,
  );

/** The search-engine records a drawn page carries. */
const structuredData = (html: string) =>
  [...html.matchAll(/<script type="application\/ld\+json">(.*?)<\/script>/g)].map((m) => JSON.parse(m[1]));

describe("route table", () => {
  it.each(TOOLS.map((tool) => [tool.href, tool.sectionId, tool] as const))(
    "%s has a page, a pre-rendered file and its own title",
    (href, sectionId, tool) => {
      expect(loadedSkillRoutes(sectionId)?.pages[tool.slug]).toBeDefined();
      expect(areaOfPath(href)).toMatchObject({ area: { id: sectionId }, core: tool.core });
      expect(PAGES).toContainEqual({ path: href, file: `${href.slice(1)}.html` });
      expect(routeMeta(href)).toEqual({
        path: href,
        title: `${tool.title} · Harthwick`,
        description: tool.metaDescription,
      });
    },
  );

  it("gives every tool page, and only it, its one structured data record from its entry", () => {
    const titles = new Set<string>();
    for (const tool of TOOLS) {
      expect(structuredData(draw(tool.href))).toEqual([
        expect.objectContaining({
          "@type": "WebApplication",
          name: tool.schema.name,
          description: tool.schema.description,
          url: `https://harthwick.app${tool.href}`,
          isPartOf: { "@type": "WebSite", name: "Harthwick", url: "https://harthwick.app" },
        }),
      ]);
      titles.add(tool.schema.name);
    }
    expect(titles.size).toBe(TOOLS.length);
    expect(structuredData(draw("/herblore/no-such-tool"))).toEqual([]);
    expect(structuredData(draw("/")).map((record) => record["@type"])).toEqual(["WebSite"]);
  });

  it("loads every section's layout and pages", () => {
    for (const section of SECTIONS) expect(loadedSkillRoutes(section.id)?.id).toBe(section.id);
  });

  it.each([
    ["/", null],
    ["/download", null],
    ["/herblore/bank-xp", "herblore"],
    ["/herblore/monster-xp", "herblore"],
    ["/herblore/no-such-tool", "herblore"],
    ["/smithing/giants-foundry", "smithing"],
    ["/woodcutting", "woodcutting"],
  ])("draws %s with the core module %s", (path, core) => {
    expect(areaOfPath(path)?.core ?? null).toBe(core);
  });

  // Each address is served a page by the desktop host; the page drawn must be that page.
  it.each([
    ["/%68erblore/bank-xp", ["Bank XP"], ["Bank XP"]],
    ["/herblore/bank%2Dxp", ["Bank XP"], ["Bank XP"]],
    ["/herblore//bank-xp", ["Bank XP"], ["Bank XP"]],
    ["/herblore/bank-xp/", ["Bank XP"], ["Bank XP"]],
    ["/%73mithing/blast-furnace", ["Blast Furnace"], ["Blast Furnace"]],
    ["/Herblore/Bank-XP", ["Page not found"], []],
    ["/herblore/Bank-XP", ["Herblore", "Page not found"], []],
    ["/Download", ["Page not found"], []],
  ])("draws %s with the headings %j and the sidebar entry %j", (path, headings, current) => {
    const html = draw(path);
    expect([...html.matchAll(/<h1[^>]*>([^<]*)<\/h1>/g)].map((m) => m[1])).toEqual(headings);
    expect([...html.matchAll(/aria-current="page"[^>]*>(?:<svg.*?<\/svg>)?([^<]*)</g)].map((m) => m[1])).toEqual(
      current,
    );
    expect(html).not.toContain("Something went wrong");
  });

  it("renders the not-found page for an unknown address", () => {
    const html = draw("/no-such-page");
    expect(html).toContain(">Page not found</h1>");
    expect(routeMeta("/no-such-page")).toMatchObject({ title: "Harthwick", notFound: true });
  });
});
