import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { describe, expect, it } from "vitest";
import { routeMeta } from "../shell/routes-meta";
import { SECTIONS } from "../shell/registry";
import { App } from "./App";
import { PAGES, SKILL_ROUTES } from "./routes";

const TOOLS = SECTIONS.flatMap((section) => section.tools.map((tool) => ({ section, tool })));

describe("route table", () => {
  it.each(TOOLS.map(({ section, tool }) => [tool.href, section.id, tool]))(
    "%s has a page, a pre-rendered file and its own title",
    (href, sectionId, tool) => {
      const skill = SKILL_ROUTES.find((s) => s.id === sectionId);
      expect(skill?.pages[tool.slug]).toBeDefined();
      expect(PAGES).toContainEqual({ path: href, file: `${href.slice(1)}.html` });
      expect(routeMeta(href).notFound).toBeFalsy();
      expect(routeMeta(href).title).toMatch(/ · Harthwick$/);
    },
  );

  it("gives every skill folder a registry section", () => {
    expect(SKILL_ROUTES.map((s) => s.id).sort()).toEqual(SECTIONS.map((s) => s.id).sort());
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
