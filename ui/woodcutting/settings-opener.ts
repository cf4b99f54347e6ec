// The one slot through which a chip opens the Woodcutting settings dialog on a tab.
export type WoodcuttingSettingsTab = "levels" | "woodcutting";

type Opener = (tab: WoodcuttingSettingsTab) => void;
let slot: Opener | null = null;

export function registerWoodcuttingSettingsModalOpener(opener: Opener): () => void {
  slot = opener;
  return () => {
    if (slot === opener) slot = null;
  };
}

export function openWoodcuttingSettings(tab: WoodcuttingSettingsTab = "levels"): void {
  slot?.(tab);
}
