import { describe, expect, it } from "vitest";
import { SECTIONS } from "../../app/registry";
import { fuzzyScore, matchScore } from "./fuzzy";

const LABELS = ["Home", "Download", ...SECTIONS.flatMap((s) => s.tools.map((t) => t.label)), "Light mode", "Dark mode"];
const matching = (search: string) => LABELS.filter((label) => fuzzyScore(label, search) > 0);
const ranked = (search: string) => matching(search).sort((a, b) => fuzzyScore(b, search) - fuzzyScore(a, search));

describe("command menu filter", () => {
  it.each([
    ["gf", ["Giants' Foundry"]],
    ["GF", ["Giants' Foundry"]],
    ["fg", []],
    ["mode", ["Light mode", "Dark mode"]],
    ["zzz", []],
  ])("%s keeps %j", (search, labels) => {
    expect(matching(search)).toEqual(labels);
  });

  it("keeps everything for an empty search", () => {
    expect(matching("")).toEqual(LABELS);
    expect(matching("   ")).toEqual(LABELS);
  });

  it.each([
    // a run at a word start beats characters scattered inside words
    ["to", ["Logs to Level", "Vale Totems"], "Giants' Foundry"],
    // two word starts beat a word start plus a letter inside a word
    ["gt", ["Gather Time"], "Giants' Foundry"],
    ["mx", ["Monster XP"], "Home"],
  ])("%s ranks %j above %s", (search, leaders, follower) => {
    const order = ranked(search);
    expect(order.slice(0, leaders.length).sort()).toEqual([...leaders].sort());
    if (order.includes(follower)) expect(order.indexOf(follower)).toBeGreaterThanOrEqual(leaders.length);
    else expect(fuzzyScore(follower, search)).toBe(0);
  });
});

describe("filterable list order", () => {
  // Names as the monster picker lists them, in table order, variants first.
  const MONSTERS = ["Spiked Turoth", "Turoth", "Greater Nechryael", "Nechryael", "King kurask", "Kurask", "Zombie"];
  const best = (labels: readonly string[], search: string) =>
    labels
      .filter((label) => matchScore(label, search) > 0)
      .sort((a, b) => matchScore(b, search) - matchScore(a, search))[0];

  it.each([
    // an exact name beats a longer name holding it
    ["turoth", MONSTERS, "Turoth"],
    ["nechryael", MONSTERS, "Nechryael"],
    ["KURASK", MONSTERS, "Kurask"],
    [" kurask ", MONSTERS, "Kurask"],
    // a label that begins with the search beats one holding it inside
    ["tur", MONSTERS, "Turoth"],
    ["nech", MONSTERS, "Nechryael"],
    ["kur", MONSTERS, "Kurask"],
    // a match that begins the label beats a tighter one inside
    ["ve", LABELS, "Vale Totems"],
    ["spiked", MONSTERS, "Spiked Turoth"],
  ])("%j picks %s", (search, labels, first) => {
    expect(best(labels, search)).toBe(first);
  });

  it("hides what does not match and keeps the empty search's order", () => {
    expect(matchScore("Vale Totems", "vz")).toBe(0);
    expect(new Set(LABELS.map((label) => matchScore(label, "")))).toEqual(new Set([1]));
  });
});
