import { createContext, useContext, useMemo, type ReactNode } from "react";
import type { SettingsDescription } from "./description";
import { useSettingsRecord, type FieldSetters } from "./use-settings-record";

export type SettingsActions<S, A> = Omit<FieldSetters<S>, keyof A> & A;

export interface SkillSettings<S, A> {
  state: S;
  /** A plain setter per field (`setCurrentLevel`, …) and the skill's own updates, which win on a shared name. */
  actions: SettingsActions<S, A>;
}

export interface SettingsHolderConfig<S extends object, A extends object> {
  /** The provider's name, as the error of a use outside it names it: "WoodcuttingSettingsProvider". */
  holder: string;
  /** The access hook's name: "useWoodcuttingSettings". */
  access: string;
  /** Builds the description once per mounted holder (the skill's core module is loaded by then). */
  describe: () => SettingsDescription<S>;
  /** The skill's own updates beyond the plain setters (toggles, map entries), built on those setters. */
  actions?: (set: FieldSetters<S>) => A;
}

/**
 * A skill's settings holder: a provider that owns one persisted value per field
 * and the hook that reads it. The provider stays mounted while the user moves
 * between the skill's tools.
 */
export function createSettingsHolder<S extends object, A extends object = Record<never, never>>(
  config: SettingsHolderConfig<S, A>,
) {
  const Context = createContext<SkillSettings<S, A> | null>(null);

  function Provider({ children }: { children: ReactNode }) {
    const description = useMemo(config.describe, []);
    const { state, set } = useSettingsRecord(description);
    const actions = useMemo(() => ({ ...set, ...config.actions?.(set) }) as SettingsActions<S, A>, [set]);
    const value = useMemo(() => ({ state, actions }), [state, actions]);
    return <Context.Provider value={value}>{children}</Context.Provider>;
  }
  Provider.displayName = config.holder;

  function useSettings(): SkillSettings<S, A> {
    const settings = useContext(Context);
    if (!settings) throw new Error(`${config.access} must be used within a ${config.holder}`);
    return settings;
  }

  return { Provider, useSettings };
}
