import { createSettingsOpener } from "../shell/settings/opener";

export type WoodcuttingSettingsTab = "levels" | "woodcutting";

const opener = createSettingsOpener<WoodcuttingSettingsTab>("levels");

/** The Woodcutting dialog's opener slot, registered by the header. */
export const woodcuttingSettingsOpener = opener;
export const registerWoodcuttingSettingsModalOpener = opener.register;
export const openWoodcuttingSettings = opener.open;
