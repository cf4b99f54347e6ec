// A skill's one-slot registry through which any card opens the skill's
// settings dialog on a given tab. The header registers the opener when it is
// first drawn, before the dialog's own code has loaded.

export type SettingsOpenerCallback<Tab extends string> = (tab: Tab) => void;

export interface SettingsOpener<Tab extends string> {
  /** Stores the opener (the last one wins); the returned function clears the slot only if it still holds this opener. */
  register: (opener: SettingsOpenerCallback<Tab>) => () => void;
  /** Calls the stored opener with the tab; does nothing without one. */
  open: (tab?: Tab) => void;
}

export function createSettingsOpener<Tab extends string>(defaultTab: Tab): SettingsOpener<Tab> {
  let slot: SettingsOpenerCallback<Tab> | null = null;
  return {
    register(opener) {
      slot = opener;
      return () => {
        if (slot === opener) slot = null;
      };
    },
    open(tab = defaultTab) {
      slot?.(tab);
    },
  };
}
