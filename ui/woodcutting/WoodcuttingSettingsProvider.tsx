// The Woodcutting settings shared by both Woodcutting pages, described by the
// core (keys, defaults, load rules); a corrected stored value is written back.
import { calc } from "../lib/calc";
import type { WoodcuttingSettings } from "../lib/calc/ops/woodcutting";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";

export type WoodcuttingSettingsHolder = SkillSettings<WoodcuttingSettings, Record<never, never>>;

const holder = createSettingsHolder<WoodcuttingSettings>({
  holder: "WoodcuttingSettingsProvider",
  access: "useWoodcuttingSettings",
  describe: () =>
    describeFromCore({
      fields: calc("woodcutting.settingsFields", {}),
      defaults: calc("woodcutting.defaultSettings", {}),
      revive: (stored) => calc("woodcutting.reviveSettings", stored),
    }),
});

export const WoodcuttingSettingsProvider = holder.Provider;
export const useWoodcuttingSettings = holder.useSettings;
