import { createSettingsOpener } from "../shell/settings/opener";

export type SmithingSettingsTab = "levels" | "assumptions" | "unlocks" | "blastFurnace";

const opener = createSettingsOpener<SmithingSettingsTab>("levels");

/** The Smithing dialog's opener slot, registered by the header. */
export const smithingSettingsOpener = opener;
export const registerSettingsModalOpener = opener.register;
export const openSmithingSettings = opener.open;
