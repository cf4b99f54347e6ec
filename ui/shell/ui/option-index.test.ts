import { describe, expect, it } from "vitest";
import { matchScore } from "../command/fuzzy";
import { optionIndex, rankOptions } from "./option-index";

// Monster names as the picker lists them (table order, duplicates by case among them).
const NAMES = [
  "Aberrant spectre",
  "Abhorrent spectre",
  "Spiked Turoth",
  "Turoth",
  "Greater Nechryael",
  "Nechryael",
  "Ice troll",
  "Ice Troll",
  "Deviant spectre",
  "Zombie",
  "Ice giant",
];
const OPTIONS = NAMES.map((label) => ({ label }));
const ranked = (search: string) => rankOptions(optionIndex(OPTIONS), search).map((hit) => hit.option.label);
// What the list showed when it scored every label: best score first, list order among equals.
const byScoring = (search: string) =>
  NAMES.map((label, order) => ({ label, order, score: matchScore(label, search) }))
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score || a.order - b.order)
    .map(({ label }) => label);

describe("searchable list ranking", () => {
  it.each([
    "",
    "   ",
    "spectre",
    "ice troll",
    "ICE",
    "nechryael",
    "nech",
    "tur",
    "sp",
    "ab sp",
    "e",
    "zzqx",
    "é",
    "troll ",
  ])("ranks %j as scoring every label does", (search) => {
    expect(ranked(search)).toEqual(byScoring(search));
  });

  it("keeps the list order for an empty search and equal scores", () => {
    expect(ranked("")).toEqual(NAMES);
    expect(ranked("ice troll").slice(0, 2)).toEqual(["Ice troll", "Ice Troll"]);
    expect(rankOptions(optionIndex(OPTIONS), "turoth").map((hit) => hit.order)).toEqual([3, 2]);
  });

  it("builds one index per list", () => {
    expect(optionIndex(OPTIONS)).toBe(optionIndex(OPTIONS));
    expect(optionIndex([...OPTIONS])).not.toBe(optionIndex(OPTIONS));
  });
});
