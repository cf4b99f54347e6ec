import { beforeAll, describe, expect, it } from "vitest";
import { calc } from "../../lib/calc";
import { loadCalcInNode } from "../../lib/calc/node";
import { rankFarmableMonsters, rankingKey } from "./farmable-ranking";

beforeAll(() => loadCalcInNode());

const top = async (settings: Parameters<typeof rankFarmableMonsters>[0], n: number) =>
  (await rankFarmableMonsters(settings).promise).slice(0, n).map((e) => [e.monster.name, Math.round(e.xpPerKill)]);

describe("farmable monster ranking through the core", () => {
  it("ranks the 225 farmable monsters for the default and the all-Mixology gated settings", async () => {
    const ranking = await rankFarmableMonsters({}).promise;
    expect(ranking).toHaveLength(225);
    expect(ranking.some((e) => e.monster.isBoss || e.monster.isSuperior)).toBe(false);
    expect(await top({}, 5)).toEqual([
      ["Aberrant spectre", 229],
      ["Nechryael", 210],
      ["Deviant spectre", 169],
      ["Turoth", 165],
      ["Cave horror", 135],
    ]);
    expect(await top({ enabledPotionIds: [], gateByLevel: true, herbloreLevel: 70 }, 3)).toEqual([
      ["Aberrant spectre", 420],
      ["Deviant spectre", 301],
      ["Nechryael", 296],
    ]);
  });

  it("shares one task between equal settings, whatever the order of potions and pins", () => {
    const a = {
      enabledPotionIds: ["attack-potion", "prayer-potion"],
      overrides: [
        ["ranarr", "prayer-potion"],
        ["guam", "attack-potion"],
      ] as [string, string][],
    };
    const b = {
      enabledPotionIds: ["prayer-potion", "attack-potion"],
      overrides: [
        ["guam", "attack-potion"],
        ["ranarr", "prayer-potion"],
      ] as [string, string][],
    };
    expect(rankingKey(a)).toBe(rankingKey(b));
    expect(rankFarmableMonsters(a)).toBe(rankFarmableMonsters(b));
    expect(rankFarmableMonsters({ ...a, farmingLevel: 98 })).not.toBe(rankFarmableMonsters(a));
  });

  it("treats each yield bonus as a new key, and the defaults as today's key", () => {
    const today = rankingKey({});
    const allTen = calc("herblore.defaultSettings", {}).herbPatches;
    expect(rankingKey({ farmingCape: false, kandarinDiary: "none", herbPatches: allTen })).toBe(today);
    expect(rankingKey({ herbPatches: [] })).toBe(today);
    const bonuses = [
      { farmingCape: true },
      { attasPlant: true },
      { kandarinDiary: "medium" as const },
      { kourendHardDiary: true },
      { herbPatches: ["catherby" as const] },
    ];
    const keys = bonuses.map((bonus) => rankingKey(bonus));
    expect(new Set([today, ...keys]).size).toBe(bonuses.length + 1);
    for (const bonus of bonuses) expect(rankFarmableMonsters(bonus)).not.toBe(rankFarmableMonsters({}));
  });
});
