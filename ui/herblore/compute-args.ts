// Which Herblore settings the bank pipeline and the Monster XP operations take.
import type { HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import type { ArgsPick } from "../shell/settings/plan-holder";

/** What raises a seed's yield: the farming settings alone. */
export const YIELD_FIELDS = [
  "farmingLevel",
  "compost",
  "magicSecateurs",
  "farmingCape",
  "attasPlant",
  "kandarinDiary",
  "kourendHardDiary",
  "herbPatches",
] as const satisfies ArgsPick<HerbloreSettingsRecord, "herblore.expectedYieldPerSeed">;

/** Which potion each herb goes to: the enabled potions, the pins and the level gate. */
export const ALLOCATION_FIELDS = [
  "enabledPotionIds",
  "overrides",
  "herbloreLevel",
  "gateByLevel",
] as const satisfies ArgsPick<HerbloreSettingsRecord, "herblore.bestPotions">;

/** The farming and potion settings: everything a monster's figures and the ranking depend on. */
export const MONSTER_SETTINGS_FIELDS = [...YIELD_FIELDS, ...ALLOCATION_FIELDS] as const satisfies ArgsPick<
  HerbloreSettingsRecord,
  "herblore.rankFarmableMonsters"
>;

/** The arguments of `herblore.compute`: the bank, the secondaries limit and the farming and potion settings. */
export const COMPUTE_FIELDS = [
  "bankText",
  "limitToSecondaries",
  ...MONSTER_SETTINGS_FIELDS,
] as const satisfies ArgsPick<HerbloreSettingsRecord, "herblore.compute">;

/** The arguments of `herblore.route`: every Herblore setting (the target, monster and kill rate too). */
export const ROUTE_FIELDS = [...COMPUTE_FIELDS, "targetLevel", "monsterId", "killsPerHour"] as const satisfies ArgsPick<
  HerbloreSettingsRecord,
  "herblore.route"
>;

/** The arguments of `herblore.seedRange`: the bank and what raises a seed's yield. */
export const SEED_RANGE_FIELDS = ["bankText", ...YIELD_FIELDS] as const satisfies ArgsPick<
  HerbloreSettingsRecord,
  "herblore.seedRange"
>;

/** The arguments of `herblore.sessionRange` besides the monster: the kill rate, the session and the yield. */
export const SESSION_RANGE_FIELDS = ["killsPerHour", "sessionHours", ...YIELD_FIELDS] as const satisfies ArgsPick<
  HerbloreSettingsRecord,
  "herblore.sessionRange"
>;
