import { createContext, useContext, useMemo, useState, type ReactNode } from "react";
import type { SettingsSection } from "../../lib/calc/ops/settings";
import type { SettingFields, SettingsDescription } from "./description";
import { SharedSetupContext, type SharedSetupControl } from "./shared-setup";
import { useSettingsRecord, type FieldSetter } from "./use-settings-record";

export interface SkillSettings<S, A> {
  /** The settings as the load rules make them: what every component and calculation reads. */
  state: S;
  /** The skill's named setters and updates. */
  actions: A;
  /** Each field's row from the core: its storage key, rule and input bounds. */
  fields: SettingFields<S>;
}

export interface SettingsHolderConfig<S extends object, A extends object> {
  /** The provider's name, as the error of a use outside it names it: "WoodcuttingSettingsProvider". */
  holder: string;
  /** The access hook's name: "useWoodcuttingSettings". */
  access: string;
  /** The section a shared link of these settings names. */
  section: SettingsSection;
  /** Builds the description once per mounted holder (the skill's core module is loaded by then). */
  describe: () => SettingsDescription<S>;
  /** The skill's setters, each spelled out (`setTargetLevel: set("targetLevel")`), and its other updates. */
  actions: (set: FieldSetter<S>) => A;
}

/**
 * A skill's settings holder: a provider that owns one persisted value per
 * field and the hook that reads it. The provider stays mounted while the user
 * moves between the skill's tools.
 */
export function createSettingsHolder<S extends object, A extends object>(config: SettingsHolderConfig<S, A>) {
  const Context = createContext<SkillSettings<S, A> | null>(null);

  function Provider({ children }: { children: ReactNode }) {
    const [description] = useState(config.describe);
    const { state, set, showingShared, shared } = useSettingsRecord(description);
    const actions = useMemo(() => config.actions(set), [set]);
    const value = useMemo(() => ({ state, actions, fields: description.fields }), [state, actions, description]);
    const control = useMemo<SharedSetupControl>(
      () => ({
        section: config.section,
        shown: state,
        defaults: description.defaults,
        rows: Object.values(description.fields),
        showing: showingShared,
        show: (settings, local) => shared.show(settings as Partial<S>, local as ReadonlySet<keyof S>),
        keep: shared.keep,
        drop: shared.drop,
      }),
      [state, description, showingShared, shared],
    );
    return (
      <Context.Provider value={value}>
        <SharedSetupContext.Provider value={control}>{children}</SharedSetupContext.Provider>
      </Context.Provider>
    );
  }
  Provider.displayName = config.holder;

  function useSettings(): SkillSettings<S, A> {
    const settings = useContext(Context);
    if (!settings) throw new Error(`${config.access} must be used within a ${config.holder}`);
    return settings;
  }

  return { Provider, useSettings };
}
