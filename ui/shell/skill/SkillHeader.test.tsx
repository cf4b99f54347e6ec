import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { describe, expect, it } from "vitest";
import { normalizePath, routeOfFilePath, routerPathname } from "../path";
import { findTool } from "../../app/registry";
import { SkillHeader } from "./SkillHeader";

const headerAt = (path: string) =>
  renderToString(
    <StaticRouter location={path}>
      <SkillHeader dialog={{ load: () => new Promise<never>(() => {}), fallbackTab: "bank" }} />
    </StaticRouter>,
  );

describe("current path and tool lookup", () => {
  it.each([
    ["/herblore/bank-xp/", "/herblore/bank-xp"],
    ["/herblore/bank-xp///", "/herblore/bank-xp"],
    ["/", "/"],
    ["", "/"],
    ["///", "/"],
    ["/%68erblore/bank-xp", "/herblore/bank-xp"],
    ["/herblore/bank%2Dxp", "/herblore/bank-xp"],
    ["/herblore//bank-xp", "/herblore/bank-xp"],
    ["/herblore/./bank-xp", "/herblore/bank-xp"],
    ["/herblore%2Fbank-xp", "/herblore/bank-xp"],
    ["/herblore\\bank-xp", "/herblore/bank-xp"],
    ["/Herblore/Bank-XP", "/Herblore/Bank-XP"],
    ["/herblore/../bank-xp", "/herblore/../bank-xp"],
    ["/100%/%zz", "/100%/%zz"],
    ["/caf%C3%A9", "/caf\u00e9"],
    ["/bad%FFbyte", "/bad\ufffdbyte"],
  ])("normalizes %j to %j", (path, normalized) => {
    expect(normalizePath(path)).toBe(normalized);
  });

  it.each(["/herblore/bank-xp", "/100%25/a%20b", "/caf%C3%A9/%3F%23", "/Herblore//x/"])(
    "gives the router %j in a form that decodes to the same route",
    (path) => {
      const forRouter = routerPathname(path);
      expect(normalizePath(forRouter)).toBe(normalizePath(path));
      expect(routerPathname(forRouter)).toBe(forRouter);
    },
  );

  it.each([
    ["/herblore/bank-xp.html", "/herblore/bank-xp"],
    ["/index.html", "/"],
    ["/download", "/download"],
  ])("routes the page file %j as %j", (path, route) => {
    expect(routeOfFilePath(path)).toBe(route);
  });

  it("finds tools by exact href only", () => {
    expect(findTool("/smithing/giants-foundry")?.label).toBe("Giants' Foundry");
    expect(findTool("/smithing/giants-foundry/")).toBeUndefined();
    expect(findTool("/smithing")).toBeUndefined();
  });
});

describe("skill header", () => {
  it("shows the tool's label and description, trailing slash or not", () => {
    for (const path of ["/herblore/bank-xp", "/herblore/bank-xp/"]) {
      const html = headerAt(path);
      expect(html).toContain(">Bank XP</h1>");
      expect(html).toContain("Estimate banked Herblore XP from a bank export");
    }
  });

  it("shows the skill's name and no description off the registry", () => {
    const html = headerAt("/herblore/no-such-tool");
    expect(html).toContain(">Herblore</h1>");
    expect(html).not.toMatch(/<p[ >]/);
  });

  it("draws the Settings button disabled while the skill has no settings dialog", () => {
    const html = renderToString(
      <StaticRouter location="/smithing/blast-furnace">
        <SkillHeader />
      </StaticRouter>,
    );
    expect(html).toMatch(/<button[^>]*disabled=""[^>]*>.*Settings<\/button>/);
  });

  it("draws the Settings button enabled with a dialog: it opens the settings dialog", () => {
    const html = headerAt("/herblore/bank-xp");
    expect(html).toMatch(/<button[^>]*>.*Settings<\/button>/);
    expect(html).not.toMatch(/<button[^>]*disabled=""[^>]*>.*Settings<\/button>/);
  });
});
