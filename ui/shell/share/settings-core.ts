// The core's settings module (share links and backups), loaded on use only:
// when a shared link is opened, a link is copied or a backup is written or read.
import { calcUnchecked, isCalcModuleReady, loadedOperations, type CalcModuleName } from "../../lib/calc";
import { loadCalc } from "../../lib/calc/browser";
import { SECTIONS } from "../../app/registry";
import type { SettingField } from "../../lib/calc/ops/settings";

export type LinkSection = "herblore" | "smithing" | "woodcutting" | "fletching";

export type DecodedLink =
  { ok: true; section: LinkSection; settings: Record<string, unknown>; keys: string[] } | { ok: false; reason: string };

export interface BackupSummary {
  ok: true;
  version: string;
  date: string;
  sections: { section: string; count: number }[];
  valueCount: number;
  hasBankPaste: boolean;
  skipped: string[];
  store: Record<string, string>;
}

export type ReadBackup = BackupSummary | { ok: false; reason: string };

const SETTINGS_MODULE = "settings" as CalcModuleName;

let loading: Promise<void> | null = null;

/** Loads the settings module once; a failed load is tried again on the next use. */
export function loadSettingsCore(): Promise<void> {
  if (isCalcModuleReady(SETTINGS_MODULE)) return Promise.resolve();
  loading ??= loadCalc(SETTINGS_MODULE).catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}

export async function encodeLink(section: LinkSection, settings: object): Promise<string> {
  await loadSettingsCore();
  return (calcUnchecked("settings.encodeLink", { section, settings }) as { fragment: string }).fragment;
}

export async function decodeLink(link: string): Promise<DecodedLink> {
  await loadSettingsCore();
  return calcUnchecked("settings.decodeLink", { link }) as DecodedLink;
}

export async function writeBackup(
  stored: Record<string, string>,
  date: string,
): Promise<{ fileName: string; text: string }> {
  await loadSettingsCore();
  return calcUnchecked("settings.writeBackup", { stored, date }) as { fileName: string; text: string };
}

export async function readBackup(text: string): Promise<ReadBackup> {
  await loadSettingsCore();
  return calcUnchecked("settings.readBackup", { text }) as ReadBackup;
}

/**
 * Every skill's settings rows. Each skill's rows come from whichever loaded
 * module answers them; a skill none answers has its own module loaded.
 */
export async function allSettingsRows(): Promise<SettingField[]> {
  await loadSettingsCore();
  const rows: SettingField[] = [];
  for (const section of SECTIONS) {
    const operation = `${section.id}.settingsFields`;
    if (!loadedOperations().includes(operation)) await loadCalc(section.tools[0].core);
    rows.push(...(calcUnchecked(operation, {}) as SettingField[]));
  }
  return rows;
}
