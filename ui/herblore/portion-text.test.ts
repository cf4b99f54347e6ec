import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import type { Portion, UnusedUnf } from "../lib/calc/ops/herblore";
import { portionLabels, unmadeUnfNote, unusedUnfNote } from "./portion-text";

beforeAll(() => loadCalcInNode());

const portion = (herbId: string, form: Portion["form"], potionId: string | null, units = 1): Portion => ({
  herbId,
  form,
  potionId,
  units,
});

describe("portionLabels", () => {
  it("names the forms only of herbs whose forms go to different potions", () => {
    const labels = portionLabels([
      portion("irit", "herb", "antidote-plus-plus"),
      portion("irit", "waterUnf", "superantipoison"),
      portion("irit", "baseUnf", "antidote-plus-plus"),
      portion("ranarr", "herb", "prayer-potion"),
      portion("ranarr", "herb", "defence-potion"),
      portion("ranarr", "waterUnf", null),
      portion("harralander", "herb", "goading-potion"),
      portion("harralander", "waterUnf", "goading-potion"),
      portion("toadflax", "herb", "saradomin-brew"),
      portion("toadflax", "waterUnf", "saradomin-brew"),
      portion("toadflax", "waterUnf", "agility-potion"),
    ]);
    // Harralander's forms all go to one potion, ranarr's one form to two: neither is labelled.
    expect(Object.fromEntries(labels)).toEqual({
      "antidote-plus-plus": "herbs + Antidote++ (unf)",
      superantipoison: "unfinished",
      "saradomin-brew": "herbs + unfinished",
      "agility-potion": "unfinished",
    });
  });
});

describe("unusedUnfNote", () => {
  const unused = (potions: UnusedUnf["potions"], units = 24): UnusedUnf => ({
    itemId: 22443,
    name: "Cadantine blood potion (unf)",
    herbId: "cadantine",
    units,
    potions,
  });

  it.each([
    [[{ potionId: "bastion-potion", reason: "disabled" }], "Bastion potion is off"],
    [
      [
        { potionId: "bastion-potion", reason: "disabled" },
        { potionId: "battlemage-potion", reason: "disabled" },
      ],
      "Bastion potion and Battlemage potion are off",
    ],
    [
      [
        { potionId: "bastion-potion", reason: "level" },
        { potionId: "battlemage-potion", reason: "level" },
      ],
      "Bastion potion and Battlemage potion need Herblore 80",
    ],
    [
      [
        { potionId: "bastion-potion", reason: "disabled" },
        { potionId: "battlemage-potion", reason: "level" },
      ],
      "Bastion potion is off; Battlemage potion needs Herblore 80",
    ],
  ] as const)("says why: %j", (potions, why) => {
    expect(unusedUnfNote(unused([...potions]))).toBe(`24 Cadantine blood potion (unf) unused: ${why}`);
  });
});

describe("unmadeUnfNote", () => {
  it.each([
    [["yew roots"], 10, "10 Antidote+ (unf) unmade: 10 more yew roots needed"],
    [
      ["potato cactus", "wine of zamorak"],
      2.5,
      "2.5 Antidote+ (unf) unmade: 2.5 more potato cactus or wine of zamorak needed",
    ],
  ] as const)("names what is short: %j", (categories, units, note) => {
    const entry = { itemId: 5942, name: "Antidote+ (unf)", herbId: "toadflax", units, categories: [...categories] };
    expect(unmadeUnfNote(entry, (category) => category)).toBe(note);
  });
});
