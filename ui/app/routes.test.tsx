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
    ["/%68erblore/bank-xp", ["Bank XP"], ["Bank XP"]],
    ["/herblore/bank%2Dxp", ["Bank XP"], ["Bank XP"]],
    ["/herblore//bank-xp", ["Bank XP"], ["Bank XP"]],
    ["/herblore/bank-xp/", ["Bank XP"], ["Bank XP"]],
    ["/%73mithing/blast-furnace", ["Blast Furnace"], ["Blast Furnace"]],
    ["/Herblore/Bank-XP", ["Page not found"], []],
    ["/herblore/Bank-XP", ["Herblore", "Page not found"], []],
    ["/Download", ["Page not found"], []],
  ])("draws %s with the headings %j and the sidebar entry %j", (path, headings, current) => {
    const html = renderToString(
      <StaticRouter location={path}>
        <App />
      </StaticRouter>,
    );
    expect([...html.matchAll(/<h1[^>]*>([^<]*)<\/h1>/g)].map((m) => m[1])).toEqual(headings);
    expect([...html.matchAll(/aria-current="page"[^>]*>(?:<svg.*?<\/svg>)?([^<]*)</g)].map((m) => m[1])).toEqual(
      current,
    );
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
