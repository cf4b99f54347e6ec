import { createSettingsOpener } from "../shell/settings/opener";
import type { HerbloreSettingsTab } from "./HerbloreSettingsDialog";

/** The Herblore dialog's opener slot, registered by the header. */
export const herbloreSettingsOpener = createSettingsOpener<HerbloreSettingsTab>("bank");
export const openHerbloreSettings = herbloreSettingsOpener.open;
