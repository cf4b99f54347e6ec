// Backups of every setting as one JSON file, written and read by the core's
// settings module; saved and opened through the desktop program's own file
// chooser or, on the web, a download and a file box.
import { SETTINGS_BACKUP_MAX_BYTES } from "../../lib/calc/ops/settings";
import { isDesktopHost } from "../desktop-host";
import { THEME_STORAGE_KEY } from "../theme/theme-script";
import { SETTINGS_REPLACED_EVENT } from "../settings/use-settings-record";
import { readBackup, writeBackup, type ReadBackupResult } from "./settings-core";

/** The largest backup file read; a larger one is refused before it is read. */
export const MAX_BACKUP_BYTES = SETTINGS_BACKUP_MAX_BYTES;
export const TOO_LARGE = "The file is larger than 4 MB, too large for a settings backup";

/** A local date as the file name carries it: "2025-03-09". */
export function dateText(date: Date): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** Every stored key's raw text (the core keeps its settings' keys and the theme). */
function storedTexts(storage: Storage): Record<string, string> {
  const stored: Record<string, string> = {};
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    const text = key === null ? null : storage.getItem(key);
    if (key !== null && text !== null) stored[key] = text;
  }
  return stored;
}

/** Writes every key or, when one write fails, puts every key back as it was and throws. */
export function applyStore(store: Record<string, string>, storage: Storage): void {
  const before = new Map<string, string | null>();
  try {
    for (const [key, text] of Object.entries(store)) {
      before.set(key, storage.getItem(key));
      storage.setItem(key, text);
    }
  } catch (error) {
    for (const [key, text] of before) {
      try {
        if (text === null) storage.removeItem(key);
        else storage.setItem(key, text);
      } catch {
        // Putting back a value that was there before frees no room it needs.
      }
    }
    throw error;
  }
}

/** Tells the live pages that stored settings changed under them. */
export function announceReplaced(store: Record<string, string>): void {
  window.dispatchEvent(new Event(SETTINGS_REPLACED_EVENT));
  if (THEME_STORAGE_KEY in store) {
    window.dispatchEvent(new StorageEvent("storage", { key: THEME_STORAGE_KEY, newValue: store[THEME_STORAGE_KEY] }));
  }
}

interface DesktopBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

function desktopBridge(): DesktopBridge | null {
  return isDesktopHost() ? ((globalThis as { __HARTHWICK__?: DesktopBridge }).__HARTHWICK__ ?? null) : null;
}

export const EXPORT_FILE_COMMAND = "plugin:settings|export_file";
export const IMPORT_FILE_COMMAND = "plugin:settings|import_file";

/** Saves the backup; false when the person cancelled the desktop file chooser. */
async function saveFile(fileName: string, text: string): Promise<boolean> {
  const host = desktopBridge();
  if (host) {
    const answer = (await host.invoke(EXPORT_FILE_COMMAND, { fileName, text })) as {
      path?: string;
      cancelled?: boolean;
    };
    return !answer.cancelled;
  }
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), 1000);
  return true;
}

/** Writes the backup of every stored setting and saves it; the file name, or null when cancelled. */
export async function exportSettings(now = new Date()): Promise<string | null> {
  const { fileName, text } = await writeBackup(storedTexts(window.localStorage), dateText(now));
  return (await saveFile(fileName, text)) ? fileName : null;
}

/** A backup's text read from the desktop program's file chooser; null when cancelled. */
export async function openDesktopFile(): Promise<string | null> {
  const host = desktopBridge();
  if (!host) throw new Error("No desktop host");
  const answer = (await host.invoke(IMPORT_FILE_COMMAND, {})) as { text?: string; cancelled?: boolean };
  return answer.cancelled || typeof answer.text !== "string" ? null : answer.text;
}

/** Reads a chosen file, refusing one over the size limit before reading it. */
export async function readChosenFile(file: Blob): Promise<string> {
  if (file.size > MAX_BACKUP_BYTES) throw new Error(TOO_LARGE);
  return file.text();
}

export { readBackup, type ReadBackupResult };
