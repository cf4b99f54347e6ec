// What the Giants' Foundry page reads and writes of the Smithing settings: it
// reads every field and writes only the band picks and the sort order.
import type { BandKey, SmithingSettings, SortId } from "../../lib/calc/ops/smithing";
import { useSmithingSettings } from "../SmithingSettingsProvider";

export interface FoundrySettings {
  state: SmithingSettings;
  setSelection(key: BandKey, alloyId: string): void;
  setSortBy(sortBy: SortId): void;
}

export function useFoundrySettings(): FoundrySettings {
  const { state, actions } = useSmithingSettings();
  return { state, setSelection: actions.setSelection, setSortBy: actions.setSortBy };
}
