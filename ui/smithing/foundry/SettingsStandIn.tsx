// A stand-in for the Smithing section's settings holder, until that holder
// lands: every field under its storage key, revived by the core on load.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import type { BandKey, SmithingSettings, SortId } from "../../lib/calc/ops/smithing";

interface StandIn {
  state: SmithingSettings;
  actions: { setSelection(key: BandKey, alloyId: string): void; setSortBy(sortBy: SortId): void };
}

const StandInContext = createContext<StandIn | null>(null);

const fields = () => calc("smithing.data", {}).SMITHING_SETTINGS_FIELDS;

function readStored(): Partial<Record<keyof SmithingSettings, unknown>> {
  const stored: Partial<Record<keyof SmithingSettings, unknown>> = {};
  for (const { field, storageKey } of fields()) {
    try {
      const text = localStorage.getItem(storageKey);
      if (text !== null) stored[field] = JSON.parse(text);
    } catch {
      // Unreadable: the default stands.
    }
  }
  return stored;
}

function write(field: keyof SmithingSettings, value: unknown) {
  const entry = fields().find((f) => f.field === field);
  try {
    if (entry) localStorage.setItem(entry.storageKey, JSON.stringify(value));
  } catch {
    // Storage unavailable: the value lives on in memory.
  }
}

export function SettingsStandInProvider({ children }: { children: ReactNode }) {
  const [state, setState] = useState<SmithingSettings>(() => calc("smithing.settings", {}));
  useEffect(() => setState(calc("smithing.settings", readStored())), []);
  const value = useMemo<StandIn>(
    () => ({
      state,
      actions: {
        setSelection: (key, alloyId) =>
          setState((held) => {
            const selections = { ...held.selections, [key]: alloyId };
            write("selections", selections);
            return { ...held, selections };
          }),
        setSortBy: (sortBy) =>
          setState((held) => {
            write("sortBy", sortBy);
            return { ...held, sortBy };
          }),
      },
    }),
    [state],
  );
  return <StandInContext.Provider value={value}>{children}</StandInContext.Provider>;
}

export function useSettingsStandIn(): StandIn {
  const value = useContext(StandInContext);
  if (!value) throw new Error("useSettingsStandIn must be used within a SettingsStandInProvider");
  return value;
}
