// The Smithing settings shared by the Blast Furnace and Giants' Foundry pages,
// described by the core (keys, defaults, load rules); a corrected stored value
// is written back.
import { calc } from "../lib/calc";
import type { BandKey, MetalId, SmithingSettings, UnlockId } from "../lib/calc/ops/smithing";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";

interface SmithingUpdates {
  toggleUnlock: (unlock: UnlockId) => void;
  setOwnedBars: (metal: MetalId, count: number) => void;
  setSelection: (band: BandKey, alloyId: string) => void;
  clearSelection: (band: BandKey) => void;
}

export type SmithingSettingsHolder = SkillSettings<SmithingSettings, SmithingUpdates>;

const holder = createSettingsHolder<SmithingSettings, SmithingUpdates>({
  holder: "SmithingSettingsProvider",
  access: "useSmithingSettings",
  describe: () =>
    describeFromCore({
      fields: calc("smithing.settingsFields", {}),
      defaults: calc("smithing.defaultSettings", {}),
      revive: (stored) => calc("smithing.reviveSettings", stored),
    }),
  actions: ({ setUnlocks, setOwnedBars, setSelections }) => ({
    toggleUnlock: (unlock) =>
      setUnlocks((unlocks) =>
        unlocks.includes(unlock) ? unlocks.filter((id) => id !== unlock) : [...unlocks, unlock],
      ),
    setOwnedBars: (metal, count) => setOwnedBars((owned) => ({ ...owned, [metal]: count })),
    setSelection: (band, alloyId) => setSelections((picks) => ({ ...picks, [band]: alloyId })),
    clearSelection: (band) =>
      setSelections((picks) => {
        if (!(band in picks)) return picks;
        const { [band]: _dropped, ...rest } = picks;
        return rest;
      }),
  }),
});

export const SmithingSettingsProvider = holder.Provider;
export const useSmithingSettings = holder.useSettings;
