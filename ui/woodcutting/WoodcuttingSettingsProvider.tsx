// The Woodcutting settings shared by both Woodcutting pages, described by the
// core's rows (keys, defaults, load rules); a corrected stored value is written back.
import { calc } from "../lib/calc";
import type { WoodcuttingSettings } from "../lib/calc/ops/woodcutting";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";
import type { FieldSetter } from "../shell/settings/use-settings-record";

const woodcuttingActions = (set: FieldSetter<WoodcuttingSettings>) => ({
  setCurrentLevel: set("currentLevel"),
  setCurrentXp: set("currentXp"),
  setXpMode: set("xpMode"),
  setTargetLevel: set("targetLevel"),
  setAxe: set("axe"),
  setInGuild: set("inGuild"),
  setLumberjackOutfit: set("lumberjackOutfit"),
  setFellingAxeRations: set("fellingAxeRations"),
  setGatherQuantity: set("gatherQuantity"),
});

export type WoodcuttingSettingsHolder = SkillSettings<WoodcuttingSettings, ReturnType<typeof woodcuttingActions>>;

const holder = createSettingsHolder({
  holder: "WoodcuttingSettingsProvider",
  access: "useWoodcuttingSettings",
  section: "woodcutting",
  describe: () =>
    describeFromCore<WoodcuttingSettings>({
      fields: calc("woodcutting.settingsFields", {}),
      defaults: calc("woodcutting.defaultSettings", {}),
      revive: (stored) => calc("woodcutting.reviveSettings", stored),
    }),
  actions: woodcuttingActions,
});

export const WoodcuttingSettingsProvider = holder.Provider;
export const useWoodcuttingSettings = holder.useSettings;
