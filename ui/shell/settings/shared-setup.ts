// What a skill's settings holder offers the header for a shared setup: the
// record on show, and showing, keeping or dropping a shared one.
import { createContext, useContext } from "react";
import type { SettingField } from "../../lib/calc/ops/settings";
import type { SettingsSection } from "../../lib/calc/ops/settings";

export interface SharedSetupControl {
  /** The section a link of this holder's settings names. */
  section: SettingsSection;
  /** The record the pages read now (shared or stored), by field. */
  shown: object;
  defaults: object;
  rows: readonly SettingField[];
  showing: boolean;
  /** Shows a decoded record; `local` fields (never in a link) stay the visitor's own. */
  show: (settings: object, local: ReadonlySet<string>) => void;
  keep: () => void;
  drop: () => void;
}

export const SharedSetupContext = createContext<SharedSetupControl | null>(null);

/** The shared-setup control of the holder around, if any. */
export function useSharedSetup(): SharedSetupControl | null {
  return useContext(SharedSetupContext);
}
