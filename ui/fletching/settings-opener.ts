// The one slot through which any card opens the Fletching settings dialog on a given tab.
export type FletchingSettingsTab = "levels" | "valeTotems";
type Opener = (tab: FletchingSettingsTab) => void;

let slot: Opener | null = null;

/** Stores the opener (replacing any other); the returned function clears the slot if it still holds this one. */
export function registerFletchingSettingsModalOpener(opener: Opener): () => void {
  slot = opener;
  return () => {
    if (slot === opener) slot = null;
  };
}

export function openFletchingSettings(tab: FletchingSettingsTab = "levels"): void {
  slot?.(tab);
}
