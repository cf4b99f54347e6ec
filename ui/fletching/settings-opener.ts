import { createSettingsOpener } from "../shell/settings/opener";

export type FletchingSettingsTab = "levels" | "valeTotems";

const opener = createSettingsOpener<FletchingSettingsTab>("levels");

/** The Fletching dialog's opener slot, registered by the header. */
export const fletchingSettingsOpener = opener;
export const registerFletchingSettingsModalOpener = opener.register;
export const openFletchingSettings = opener.open;
