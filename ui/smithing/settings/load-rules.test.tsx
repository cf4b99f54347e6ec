// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import type { SmithingSettings } from "../../lib/calc/ops/smithing";
import { mount } from "../../shell/testing/mount";
import { SmithingSettingsProvider, useSmithingSettings } from "../SmithingSettingsProvider";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  document.body.innerHTML = "";
});

/** Mounts the holder on a storage holding one raw entry and returns the state it settles on. */
function loadWith(key: string, text: string): SmithingSettings {
  window.localStorage.setItem(key, text);
  let state: SmithingSettings | undefined;
  function Probe() {
    state = useSmithingSettings().state;
    return null;
  }
  mount(
    <SmithingSettingsProvider>
      <Probe />
    </SmithingSettingsProvider>,
  );
  return state!;
}

const json = JSON.stringify;

describe("Smithing settings read back from storage", () => {
  it.each<[string, string, keyof SmithingSettings, unknown]>([
    ["gf:v1:level", "150", "currentLevel", 99],
    ["gf:v1:level", "12.7", "currentLevel", 12],
    ["gf:v1:level", json("12"), "currentLevel", 15],
    ["gf:v1:level", "{not json", "currentLevel", 15],
    ["gf:v1:xp", "-20", "currentXp", 0],
    ["gf:v1:xp", "250000000", "currentXp", 200_000_000],
    ["gf:v1:xp", "null", "currentXp", null],
    ["gf:v1:xpMode", json("true"), "xpMode", false],
    ["gf:v1:target", "0", "targetLevel", 1],
    ["gf:v1:mouldPreset", json("huge"), "mouldPreset", "default"],
    ["gf:v1:mouldCustom", "70", "customMouldScore", 69],
    ["gf:v1:mistakes", "9", "mistakes", 5],
    ["gf:v1:secsPerVisit", "5", "secondsPerVisit", 10],
    ["gf:v1:sort", json("xpPerHour"), "sortBy", "xpPerHour"],
    ["gf:v1:unlocks", json(["warriorsGuild", "members", "ds2", "members"]), "unlocks", ["members", "warriorsGuild"]],
    ["gf:v1:unlocks", json("members"), "unlocks", []],
    [
      "gf:v1:ownedBars",
      json({ iron: 2e6, steel: "3", gold: 5, rune: 12.9 }),
      "ownedBars",
      { iron: 1_000_000, rune: 12 },
    ],
    ["gf:v1:ownedBars", json([5]), "ownedBars", {}],
    [
      "gf:v1:selections",
      json({ "40": "steel-pure", "30": "steel-gold", "1": "bronze-iron-9-19" }),
      "selections",
      { "1": "bronze-iron-9-19" },
    ],
    ["bf:v1:penalty", "73.5", "blastFurnacePenalty", 50],
    ["bf:v1:coalBag", "1", "blastFurnaceCoalBag", false],
    ["bf:v1:gauntlets", "true", "blastFurnaceGauntlets", true],
    ["bf:v1:bar", json("gold"), "blastFurnaceBar", "gold"],
    ["bf:v1:bar", json("adamant"), "blastFurnaceBar", null],
  ])("%s = %s gives %s %j", (key, text, field, expected) => {
    expect(loadWith(key, text)[field]).toEqual(expected);
  });

  it("writes a corrected value back and leaves unreadable text alone", () => {
    loadWith("gf:v1:level", "150");
    expect(window.localStorage.getItem("gf:v1:level")).toBe("99");
    document.body.innerHTML = "";
    loadWith("bf:v1:penalty", "{not json");
    expect(window.localStorage.getItem("bf:v1:penalty")).toBe("{not json");
  });
});
