import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import {
  axeFallbackNote,
  axeOptionLabel,
  effectiveAxeChipLabel,
  WOODCUTTING_AXE_LABEL_TEXTS,
  type AxeLabelTexts,
} from "./axe-labels";
import { resolveEffectiveAxe, woodcuttingAxes } from "./axe-table";

beforeAll(() => loadCalcInNode());

// Another section's punctuation: the rules stay, the texts follow the table passed in.
const DASHED: AxeLabelTexts = { crystalRequirement: " — needs Song of the Elves + 50 Agility", fallbackJoin: " — " };

describe("axe labels", () => {
  it.each([
    ["rune", WOODCUTTING_AXE_LABEL_TEXTS, "Rune axe (Woodcutting 41)"],
    ["crystal", WOODCUTTING_AXE_LABEL_TEXTS, "Crystal axe (Woodcutting 71), needs Song of the Elves + 50 Agility"],
    ["crystal", DASHED, "Crystal axe (Woodcutting 71) — needs Song of the Elves + 50 Agility"],
  ])("labels the %s axe option", (id, texts, label) => {
    const axe = woodcuttingAxes().find((a) => a.id === id)!;
    expect(axeOptionLabel(axe, texts)).toBe(label);
  });

  it.each([
    [60, "dragon", WOODCUTTING_AXE_LABEL_TEXTS, "Dragon axe needs Woodcutting 61; using the rune axe until then."],
    [60, "dragon", DASHED, "Dragon axe needs Woodcutting 61 — using the rune axe until then."],
    [70, "crystal", WOODCUTTING_AXE_LABEL_TEXTS, "Crystal axe needs Woodcutting 71; using the dragon axe until then."],
    [61, "dragon", WOODCUTTING_AXE_LABEL_TEXTS, undefined],
    [60, "infernal", WOODCUTTING_AXE_LABEL_TEXTS, undefined],
  ])("at level %i with the %s axe chosen, the fallback note is %j", (level, chosen, texts, note) => {
    expect(axeFallbackNote(woodcuttingAxes(), chosen, resolveEffectiveAxe(level, chosen), texts)).toBe(note);
  });

  it.each([
    [60, "dragon", "Woodcutting 60 · rune axe (dragon needs 61)"],
    [61, "dragon", "Woodcutting 61 · dragon axe"],
    [1, "crystal", "Woodcutting 1 · iron axe (crystal needs 71)"],
    [50, "infernal", "Woodcutting 50 · rune axe"],
  ])("at level %i with the %s axe chosen, the chip reads %j", (level, chosen, label) => {
    expect(effectiveAxeChipLabel(woodcuttingAxes(), level, chosen, resolveEffectiveAxe(level, chosen))).toBe(label);
  });
});
