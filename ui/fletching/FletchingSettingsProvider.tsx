// The Fletching settings shared by the Fletching page, described by the
// core (keys, defaults, load rules); a corrected stored value is written back.
import { calc } from "../lib/calc";
import type { FletchingSettings } from "../lib/calc/ops/fletching";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";

export type FletchingSettingsHolder = SkillSettings<FletchingSettings, Record<never, never>>;

const holder = createSettingsHolder<FletchingSettings>({
  holder: "FletchingSettingsProvider",
  access: "useFletchingSettings",
  describe: () =>
    describeFromCore({
      fields: calc("fletching.settingsFields", {}),
      defaults: calc("fletching.defaultSettings", {}),
      revive: (stored) => calc("fletching.reviveSettings", stored),
    }),
});

export const FletchingSettingsProvider = holder.Provider;
export const useFletchingSettings = holder.useSettings;
