// The Smithing settings shared by the Blast Furnace and Giants' Foundry pages,
// described by the core's rows (keys, defaults, load rules); a corrected
// stored value is written back.
import { calc } from "../lib/calc";
import type { BandKey, MetalId, SmithingSettings, UnlockId } from "../lib/calc/ops/smithing";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";
import { describeFromCore } from "../shell/settings/description";
import type { FieldSetter } from "../shell/settings/use-settings-record";

function smithingActions(set: FieldSetter<SmithingSettings>) {
  const setUnlocks = set("unlocks");
  const setOwnedBars = set("ownedBars");
  const setSelections = set("selections");
  return {
    setCurrentLevel: set("currentLevel"),
    setCurrentXp: set("currentXp"),
    setXpMode: set("xpMode"),
    setTargetLevel: set("targetLevel"),
    setMouldPreset: set("mouldPreset"),
    setCustomMouldScore: set("customMouldScore"),
    setMistakes: set("mistakes"),
    setGrog: set("grog"),
    setUnlocks,
    setIncludeTierC: set("includeTierC"),
    setOwnedBars,
    setSelections,
    setSortBy: set("sortBy"),
    setSecondsPerVisit: set("secondsPerVisit"),
    setBlastFurnacePenalty: set("blastFurnacePenalty"),
    setBlastFurnaceCoalBag: set("blastFurnaceCoalBag"),
    setBlastFurnaceGauntlets: set("blastFurnaceGauntlets"),
    setBlastFurnaceCharos: set("blastFurnaceCharos"),
    setBlastFurnaceBar: set("blastFurnaceBar"),
    toggleUnlock: (unlock: UnlockId) =>
      setUnlocks((unlocks) =>
        unlocks.includes(unlock) ? unlocks.filter((id) => id !== unlock) : [...unlocks, unlock],
      ),
    setOwnedBarCount: (metal: MetalId, count: number) => setOwnedBars((owned) => ({ ...owned, [metal]: count })),
    setSelection: (band: BandKey, alloyId: string) => setSelections((picks) => ({ ...picks, [band]: alloyId })),
    clearSelection: (band: BandKey) =>
      setSelections((picks) => {
        if (!(band in picks)) return picks;
        const { [band]: _dropped, ...rest } = picks;
        return rest;
      }),
  };
}

export type SmithingSettingsHolder = SkillSettings<SmithingSettings, ReturnType<typeof smithingActions>>;

const holder = createSettingsHolder({
  holder: "SmithingSettingsProvider",
  access: "useSmithingSettings",
  section: "smithing",
  describe: () =>
    describeFromCore<SmithingSettings>({
      fields: calc("smithing.settingsFields", {}),
      defaults: calc("smithing.defaultSettings", {}),
      revive: (stored) => calc("smithing.reviveSettings", stored),
    }),
  actions: smithingActions,
});

export const SmithingSettingsProvider = holder.Provider;
export const useSmithingSettings = holder.useSettings;
