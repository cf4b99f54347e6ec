// The Fletching settings shared by the Fletching page, described by the core's
// rows (keys, defaults, load rules); a corrected stored value is written back.
import { calc } from "../lib/calc";
import type { FletchingSettings } from "../lib/calc/ops/fletching";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";
import type { FieldSetter } from "../shell/settings/use-settings-record";

const fletchingActions = (set: FieldSetter<FletchingSettings>) => ({
  setCurrentLevel: set("currentLevel"),
  setCurrentXp: set("currentXp"),
  setXpMode: set("xpMode"),
  setTargetLevel: set("targetLevel"),
  setSupplyMode: set("supplyMode"),
  setWoodcuttingLevel: set("woodcuttingLevel"),
  setAxe: set("axe"),
  setLogBasket: set("logBasket"),
  setFletchingKnife: set("fletchingKnife"),
  setFletchDecorations: set("fletchDecorations"),
});

export type FletchingSettingsHolder = SkillSettings<FletchingSettings, ReturnType<typeof fletchingActions>>;

const holder = createSettingsHolder({
  holder: "FletchingSettingsProvider",
  access: "useFletchingSettings",
  section: "fletching",
  describe: () =>
    describeFromCore<FletchingSettings>({
      fields: calc("fletching.settingsFields", {}),
      defaults: calc("fletching.defaultSettings", {}),
      revive: (stored) => calc("fletching.reviveSettings", stored),
    }),
  actions: fletchingActions,
});

export const FletchingSettingsProvider = holder.Provider;
export const useFletchingSettings = holder.useSettings;
