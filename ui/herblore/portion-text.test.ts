import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import type { Portion, UnusedUnf } from "../lib/calc/ops/herblore";
import { portionLabels, unusedUnfNote } from "./portion-text";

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
    ]);
    expect(Object.fromEntries(labels)).toEqual({
      "antidote-plus-plus": "herbs + Antidote++ (unf)",
      superantipoison: "unfinished",
      "goading-potion": "herbs + unfinished",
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
