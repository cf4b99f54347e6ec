import { describe, expect, it } from "vitest";
import { SECTIONS } from "../../app/registry";
import { rankGroups } from "./rank";

const label = (text: string) => ({ label: text });
const MENU = [
  { heading: "Pages", items: [label("Home"), label("Download")] },
  ...SECTIONS.map((s) => ({ heading: s.label, items: s.tools.map((t) => label(t.label)) })),
  { heading: "Theme", items: [label("Light mode"), label("Dark mode")] },
];

const shown = (search: string) =>
  rankGroups(MENU, search).map((group) => [group.heading, group.items.map((item) => item.label)]);

describe("command menu order", () => {
  it("keeps the table as it is for an empty search", () => {
    expect(shown("")).toEqual(MENU.map((group) => [group.heading, group.items.map((item) => item.label)]));
  });

  it.each([
    // the best match sits in a later group than weaker ones
    ["to", "Fletching", "Vale Totems"],
    ["gt", "Woodcutting", "Gather Time"],
    ["ga", "Woodcutting", "Gather Time"],
    // equal scores keep table order
    ["xp", "Herblore", "Bank XP"],
  ])("puts the best match for %j first (%s: %s)", (search, heading, first) => {
    const [top] = shown(search);
    expect(top).toEqual([heading, expect.arrayContaining([first])]);
    expect(top[1][0]).toBe(first);
  });

  it("ranks inside a group and drops groups with no match", () => {
    expect(shown("to")).toEqual([
      ["Fletching", ["Vale Totems"]],
      ["Woodcutting", ["Logs to Level"]],
      ["Smithing", ["Giants' Foundry"]],
      ["Theme", ["Light mode"]],
    ]);
    expect(shown("zz")).toEqual([]);
  });
});

describe("command menu order by where the match begins", () => {
  it.each([
    ["ve", "Vale Totems"],
    ["vale totems", "Vale Totems"],
    ["lo", "Logs to Level"],
    ["d", "Download"],
    ["dark", "Dark mode"],
  ])("%j highlights %s first", (search, first) => {
    expect(rankGroups(MENU, search)[0].items[0].label).toBe(first);
  });
});
