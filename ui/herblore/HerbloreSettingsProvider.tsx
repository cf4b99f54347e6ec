// The Herblore settings shared by both Herblore pages (the Monster XP page's
// monster and kill rate included), each mirrored to its own "hc:" key. Stored
// values are kept as they are and never written back on load; what the pages
// read is the core's load rule applied to them, so a value of the wrong type
// reads as its default. Keys, defaults and rules come from the core's rows.
import { calc } from "../lib/calc";
import type { HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";
import type { FieldSetter } from "../shell/settings/use-settings-record";

function herbloreActions(set: FieldSetter<HerbloreSettingsRecord>) {
  const setEnabledPotionIds = set("enabledPotionIds");
  const setOverrides = set("overrides");
  return {
    setBankText: set("bankText"),
    setFarmingLevel: set("farmingLevel"),
    setHerbloreLevel: set("herbloreLevel"),
    setTargetLevel: set("targetLevel"),
    setGateByLevel: set("gateByLevel"),
    setCompost: set("compost"),
    setMagicSecateurs: set("magicSecateurs"),
    setEnabledPotionIds,
    setOverrides,
    setMonsterId: set("monsterId"),
    setKillsPerHour: set("killsPerHour"),
    setSessionHours: set("sessionHours"),
    setLimitToSecondaries: set("limitToSecondaries"),
    setFarmingCape: set("farmingCape"),
    setAttasPlant: set("attasPlant"),
    setKandarinDiary: set("kandarinDiary"),
    setKourendHardDiary: set("kourendHardDiary"),
    setHerbPatches: set("herbPatches"),
    togglePotion: (potionId: string) =>
      setEnabledPotionIds((enabled) =>
        enabled.includes(potionId) ? enabled.filter((id) => id !== potionId) : [...enabled, potionId],
      ),
    bulkToggleCategory: (category: string) =>
      setEnabledPotionIds((enabled) => calc("herblore.bulkToggleCategory", { enabledPotionIds: enabled, category })),
    /** Pins a herb's potion; a herb already pinned keeps its place in the list. */
    setOverride: (herbId: string, potionId: string) =>
      setOverrides((pins) =>
        pins.some(([herb]) => herb === herbId)
          ? pins.map((pin): [string, string] => (pin[0] === herbId ? [herbId, potionId] : pin))
          : [...pins, [herbId, potionId]],
      ),
    clearOverride: (herbId: string) =>
      setOverrides((pins) =>
        pins.some(([herb]) => herb === herbId) ? pins.filter(([herb]) => herb !== herbId) : pins,
      ),
  };
}

export type HerbloreSettingsActions = ReturnType<typeof herbloreActions>;
export type HerbloreSettings = SkillSettings<HerbloreSettingsRecord, HerbloreSettingsActions>;

const holder = createSettingsHolder({
  holder: "HerbloreSettingsProvider",
  access: "useHerbloreSettings",
  section: "herblore",
  describe: () =>
    describeFromCore<HerbloreSettingsRecord>({
      fields: calc("herblore.settingsFields", {}),
      defaults: calc("herblore.defaultSettings", {}),
      revive: (stored) => calc("herblore.reviveSettings", stored),
    }),
  actions: herbloreActions,
});

export const HerbloreSettingsProvider = holder.Provider;
export const useHerbloreSettings = holder.useSettings;
