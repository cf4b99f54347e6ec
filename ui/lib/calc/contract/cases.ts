// Representative arguments for every core operation. The contract check runs
// each through the real core and holds the answers against the result types,
// so a case that reaches the optional and nullable parts of a result is worth
// adding. Every operation needs at least one case.
import type { ArgsOf, OperationName } from "../operations";

export type ContractCases = { readonly [Op in OperationName]: readonly ArgsOf<Op>[] };

const EXAMPLE_BANK = "207\tGrimy ranarr weed\t87\n5295\tRanarr seed\t40\n30007\tAga paste\t9276\n995\tCoins\t1000";

export const CONTRACT_CASES: ContractCases = {
  xpForLevel: [{ level: 99 }],
  levelForXp: [{ xp: 83 }],
  experienceTable: [{}],
  clampLevelInput: [{ value: 120 }],
  clampXpInput: [{ value: -5 }],
  clampIntegerInput: [{ value: 130.7, min: 10, max: 120 }],
  goalProgress: [
    { currentLevel: 60, targetLevel: 70, gainedXp: 100_000 },
    { currentLevel: 70, targetLevel: 60, gainedXp: 0 },
  ],

  "herblore.data": [{}],
  "herblore.settingsFields": [{}],
  "herblore.defaultSettings": [{}],
  "herblore.reviveSettings": [
    {},
    { farmingLevel: "high", enabledPotionIds: [1, "prayer-potion"], overrides: [["ranarr", 7]] },
  ],
  "herblore.parseBank": [{ text: EXAMPLE_BANK }, { text: "not a bank export" }],
  "herblore.isHerbLike": [{ name: "Grimy ranarr weed" }],
  "herblore.expectedYieldPerSeed": [
    { herbId: "ranarr", farmingLevel: 99, compost: "ultracompost", magicSecateurs: true },
    {
      herbId: "ranarr",
      farmingCape: true,
      attasPlant: true,
      kandarinDiary: "elite",
      kourendHardDiary: true,
      herbPatches: ["catherby", "hosidius"],
    },
  ],
  "herblore.chooseBestPotion": [{ herbId: "ranarr" }, { herbId: "ranarr", enabledPotionIds: [] }],
  "herblore.bestPotions": [{ herbloreLevel: 60, gateByLevel: true }],
  "herblore.allocate": [
    {
      herbUnits: [
        { herbId: "ranarr", units: 100 },
        { herbId: "toadflax", units: 40 },
      ],
      herbloreLevel: 99,
    },
  ],
  "herblore.computeMixology": [
    { leftoverUnitsByHerb: [{ herbId: "ranarr", units: 100 }], pasteOnHand: { aga: 9276, lye: 6410 } },
    { leftoverUnitsByHerb: [], pasteOnHand: {}, herbloreLevel: 10, gateByLevel: true },
  ],
  "herblore.compute": [
    { bankText: EXAMPLE_BANK },
    { bankText: "" },
    {
      bankText: `${EXAMPLE_BANK}\n101\tIrit potion (unf)\t5\n5951\tAntidote++ (unf)\t3\n231\tSnape grass\t50`,
      enabledPotionIds: ["prayer-potion", "superantipoison"],
      limitToSecondaries: true,
    },
    // A pair short together (magic roots and coconut milk) and Antidote+ (unf) left unmade.
    {
      bankText: "209\tGrimy irit leaf\t10\n5942\tAntidote+ (unf)\t30\n6049\tYew roots\t20",
      limitToSecondaries: true,
    },
  ],
  "herblore.seedRange": [
    { bankText: EXAMPLE_BANK },
    { bankText: EXAMPLE_BANK, kandarinDiary: "elite", kourendHardDiary: true },
    { bankText: "" },
  ],
  "herblore.bulkToggleCategory": [{ enabledPotionIds: [], category: "combat" }],

  "herblore.monsters": [{}],
  "herblore.monsterResult": [{ monsterId: 2, killsPerHour: 250 }, { monsterId: -1 }],
  "herblore.sessionRange": [
    { monsterId: 2, killsPerHour: 250, sessionHours: 2.5 },
    // Past the exact work budget: the cumulant approximation.
    { monsterId: 2, killsPerHour: 10000, sessionHours: 1000 },
    { monsterId: -1 },
  ],
  "herblore.rankingKey": [
    { farmingLevel: 80, compost: "supercompost" },
    { farmingCape: true, herbPatches: ["weiss"] },
  ],
  "herblore.rankFarmableMonsters": [{ offset: 0, count: 25, herbloreLevel: 70, gateByLevel: true }],
  "herblore.route": [
    // The bank, then Aberrant spectres in stages (the gate on), short of magic roots.
    { bankText: EXAMPLE_BANK, herbloreLevel: 70, targetLevel: 90, gateByLevel: true, monsterId: 2, killsPerHour: 250 },
    // No monster: the ranking's best three, in kills only.
    { herbloreLevel: 80, targetLevel: 85 },
    // Nothing from this farm below Mixology's level.
    { herbloreLevel: 40, targetLevel: 70, gateByLevel: true, enabledPotionIds: [], monsterId: 2 },
    { bankText: EXAMPLE_BANK, herbloreLevel: 60, targetLevel: 62 },
    { herbloreLevel: 90, targetLevel: 80 },
  ],

  "smithing.data": [{}],
  "smithing.settingsFields": [{}],
  "smithing.defaultSettings": [{}],
  "smithing.reviveSettings": [{}, { currentLevel: "garbage", targetLevel: 120, unlocks: ["members", 7] }],
  "smithing.blastFurnace": [
    { currentLevel: 55, targetLevel: 65 },
    { currentLevel: 99, targetLevel: 99 },
  ],
  "smithing.strategyBands": [{ targetLevel: 70, sortBy: "xpPerHour" }],
  "smithing.foundryPlan": [
    { selections: { "1": "bronze-iron-9-19", "30": "iron-steel-14-14", "50": "iron-steel-14-14" } },
    { currentLevel: 99 },
  ],
  "smithing.allocateClass": [
    { metal: "iron", demandClass: "flexible", bars: 28, unlocks: ["members"] },
    { metal: "rune", demandClass: "odd", bars: 1000000 },
  ],
  "smithing.alloySupply": [{ alloy: "adamant-rune-14-14", unlocks: ["members"] }],

  "woodcutting.data": [{}],
  "woodcutting.resolveEffectiveAxe": [{ level: 40, axe: "dragon" }],
  "woodcutting.successChance": [{ level: 60, axe: "rune", tree: "yew" }],
  "woodcutting.treeRates": [{ tree: "yew", options: { woodcuttingLevel: 75, inGuild: true, lumberjackOutfit: true } }],
  "woodcutting.hoursToGather": [{ tree: "magic", quantity: 5000, options: { fellingAxeRations: true } }],
  "woodcutting.logsToTarget": [{ tree: "willow", currentXp: 0, targetLevel: 50 }],
  "woodcutting.settingsFields": [{}],
  "woodcutting.defaultSettings": [{}],
  "woodcutting.reviveSettings": [{}, { currentLevel: "x", currentXp: 123, axe: "plastic", gatherQuantity: -4 }],
  "woodcutting.logsToLevelPlan": [{}, { currentLevel: 99, targetLevel: 99 }],
  "woodcutting.gatherTimePlan": [{ gatherQuantity: 5000, fellingAxeRations: true }],

  "fletching.data": [{}],
  "fletching.valeTotemRates": [
    { log: "yew", options: { woodcuttingLevel: 75, fletchingKnife: true, logBasket: true } },
  ],
  "fletching.settingsFields": [{}],
  "fletching.defaultSettings": [{}],
  "fletching.reviveSettings": [{}, { supplyMode: "nonsense", currentXp: 5000 }],
  "fletching.valeTotemsPlan": [{ supplyMode: "selfSufficient", woodcuttingLevel: 75 }, { currentLevel: 99 }],

  "settings.encodeLink": [
    { section: "woodcutting", settings: { axe: "rune", inGuild: false } },
    { section: "herblore", settings: { bankText: EXAMPLE_BANK, farmingLevel: 80 } },
    { section: "smithing" },
  ],
  "settings.decodeLink": [
    {
      link: "https://harthwick.example/woodcutting/logs-to-level#s=1.woodcutting.eyJ3b29kY3V0dGluZzp2MTpheGUiOiJydW5lIiwid29vZGN1dHRpbmc6djE6aW5HdWlsZCI6ZmFsc2V9",
    },
    { link: "#s=1.herblore.eyJoYzpmYXJtaW5nIjo4MCwiaGM6cGFzdGUiOiJ4In0" },
    { link: "s=1.smithing.e30" },
    { link: "s=1.fletching.e30" },
    { link: "#s=2.woodcutting.e30" },
  ],
  "settings.writeBackup": [
    { stored: { "woodcutting:v1:axe": '"rune"', "hc:paste": '""', theme: "light", other: "x" }, date: "2026-01-31" },
  ],
  "settings.readBackup": [
    {
      text: JSON.stringify({
        app: "com.harthwick.app",
        format: 1,
        version: "0.1.5",
        date: "2026-01-31",
        values: { "woodcutting:v1:level": "150", "hc:paste": '""', theme: "light", "old:key": "1" },
      }),
    },
    { text: JSON.stringify({ app: "com.harthwick.app", format: 2, values: {} }) },
  ],
};
