import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import { routeMeta } from "../shell/routes-meta";
import { SECTIONS } from "../shell/registry";
import { App } from "./App";
import { PAGES } from "./routes";
import { areaOfPath, loadAllSkillRoutes, loadedSkillRoutes, SKILL_AREAS } from "./skill-areas";

beforeAll(() => Promise.all([loadCalcInNode(), loadAllSkillRoutes()]));

const TOOLS = SECTIONS.flatMap((section) => section.tools.map((tool) => ({ section, tool })));

describe("route table", () => {
  it.each(TOOLS.map(({ section, tool }) => [tool.href, section.id, tool]))(
    "%s has a page, a pre-rendered file and its own title",
    (href, sectionId, tool) => {
      expect(loadedSkillRoutes(sectionId)?.pages[tool.slug]).toBeDefined();
      expect(areaOfPath(href)?.area.id).toBe(sectionId);
      expect(PAGES).toContainEqual({ path: href, file: `${href.slice(1)}.html` });
      expect(routeMeta(href).notFound).toBeFalsy();
      expect(routeMeta(href).title).toMatch(/ · Harthwick$/);
    },
  );

  it("gives every skill folder a registry section", () => {
    expect(SKILL_AREAS.map((s) => s.id).sort()).toEqual(SECTIONS.map((s) => s.id).sort());
    for (const area of SKILL_AREAS) expect(loadedSkillRoutes(area.id)?.id).toBe(area.id);
  });

  it.each([
    ["/", null],
    ["/download", null],
    ["/herblore/bank-xp", "herblore"],
    ["/herblore/monster-xp", "monsters"],
    ["/herblore/no-such-tool", "herblore"],
    ["/smithing/giants-foundry", "smithing"],
    ["/woodcutting", "woodcutting"],
  ])("draws %s with the core module %s", (path, core) => {
    expect(areaOfPath(path)?.core ?? null).toBe(core);
  });

  // Each address is served a page by the desktop host; the page drawn must be that page.
  it.each([
    ["/%68erblore/bank-xp", "Bank XP"],
    ["/herblore/bank%2Dxp", "Bank XP"],
    ["/herblore//bank-xp", "Bank XP"],
    ["/herblore/bank-xp/", "Bank XP"],
    ["/%73mithing/blast-furnace", "Blast Furnace"],
    ["/Herblore/Bank-XP", null],
    ["/herblore/Bank-XP", null],
    ["/Download", null],
  ])("draws %s as %s", (path, tool) => {
    const html = renderToString(
      <StaticRouter location={path}>
        <App />
      </StaticRouter>,
    );
    const headings = [...html.matchAll(/<h1[^>]*>([^<]*)<\/h1>/g)].map((m) => m[1]);
    const current = [...html.matchAll(/aria-current="page"[^>]*>(?:<svg.*?<\/svg>)?([^<]*)</g)].map((m) => m[1]);
    if (tool === null) {
      expect(headings).toEqual(["Page not found"]);
      expect(current).toEqual([]);
    } else {
      expect(headings).toEqual([tool]);
      expect(current).toEqual([tool]);
    }
    expect(html).not.toContain("Something went wrong");
  });

  it("renders the not-found page for an unknown address", () => {
    const html = renderToString(
      <StaticRouter location="/no-such-page">
        <App />
      </StaticRouter>,
    );
    expect(html).toContain(">Page not found</h1>");
    expect(routeMeta("/no-such-page")).toMatchObject({ title: "Harthwick", notFound: true });
  });
});
