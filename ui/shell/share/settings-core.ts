// The core's settings module (share links and backups), loaded on use only:
// when a shared link is opened, a link is copied or a backup is written or read.
import { calc, isCalcModuleReady } from "../../lib/calc";
import { loadCalc } from "../../lib/calc/browser";
import type { DecodedLink, ReadBackupResult, SettingsSection } from "../../lib/calc/ops/settings";

export type { DecodedLink, ReadBackupResult, SettingsSection };
export type BackupSummary = Extract<ReadBackupResult, { ok: true }>;

let loading: Promise<void> | null = null;

/** Loads the settings module once; a failed load is tried again on the next use. */
export function loadSettingsCore(): Promise<void> {
  if (isCalcModuleReady("settings")) return Promise.resolve();
  loading ??= loadCalc("settings").catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}

export async function encodeLink(section: SettingsSection, settings: object): Promise<string> {
  await loadSettingsCore();
  // The holder's record is the section's own: the core checks every field against its rows.
  return calc("settings.encodeLink", { section, settings } as never).fragment;
}

export async function decodeLink(link: string): Promise<DecodedLink> {
  await loadSettingsCore();
  return calc("settings.decodeLink", { link });
}

/** `stored`: local storage's texts by key; the core keeps those of its rows and the theme. */
export async function writeBackup(
  stored: Record<string, string>,
  date: string,
): Promise<{ fileName: string; text: string }> {
  await loadSettingsCore();
  return calc("settings.writeBackup", { stored, date });
}

export async function readBackup(text: string): Promise<ReadBackupResult> {
  await loadSettingsCore();
  return calc("settings.readBackup", { text });
}
