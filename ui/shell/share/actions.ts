// The settings actions of the command menu and the home page: open a shared
// link, export and import a backup. The dialogs and the core's settings
// module load when first used.
import { useSyncExternalStore } from "react";
import { isDesktopHost } from "../desktop-host";
import { showToast } from "../toast";

export type SettingsPanel = { kind: "open-link" } | { kind: "import"; text: string };

export interface Shown {
  panel: SettingsPanel;
  /** Focused again when the panel closes. */
  returnFocus: HTMLElement | null;
}

let shown: Shown | null = null;
const listeners = new Set<() => void>();

function setShown(next: Shown | null) {
  shown = next;
  for (const listener of listeners) listener();
}

function focusedElement(): HTMLElement | null {
  const focused = document.activeElement;
  return focused instanceof HTMLElement && focused !== document.body ? focused : null;
}

function open(panel: SettingsPanel, returnFocus: HTMLElement | null = focusedElement()) {
  setShown({ panel, returnFocus });
}

export function closeSettingsPanel(): void {
  setShown(null);
}

export function useSettingsPanel(): Shown | null {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    () => shown,
    () => null,
  );
}

const loadBackup = () => import("./backup");

function reasonOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function openSharedLinkDialog(returnFocus: HTMLElement | null = focusedElement()): void {
  open({ kind: "open-link" }, returnFocus);
}

export async function exportSettingsFile(): Promise<void> {
  try {
    const { exportSettings } = await loadBackup();
    const fileName = await exportSettings();
    if (fileName) void showToast(`Settings exported to ${fileName}`);
  } catch (error) {
    console.error("Exporting the settings failed", error);
    void showToast(`Settings not exported: ${reasonOf(error)}`);
  }
}

function refuse(error: unknown) {
  void showToast(`Settings not imported: ${reasonOf(error)}`);
}

/** Asks for a backup file (the desktop program's chooser, or the browser's file box), then shows its summary. */
export function importSettingsFile(returnFocus: HTMLElement | null = focusedElement()): void {
  if (isDesktopHost()) {
    loadBackup()
      .then(({ openDesktopFile }) => openDesktopFile())
      .then((text) => text !== null && open({ kind: "import", text }, returnFocus), refuse);
    return;
  }
  // Created and clicked within the person's own gesture, as browsers require of a file box.
  const input = document.createElement("input");
  input.type = "file";
  input.accept = "application/json,.json";
  input.hidden = true;
  const done = () => input.remove();
  input.addEventListener("cancel", done);
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    done();
    if (!file) return;
    loadBackup()
      .then(({ readChosenFile }) => readChosenFile(file))
      .then((text) => open({ kind: "import", text }, returnFocus), refuse);
  });
  document.body.appendChild(input);
  input.click();
}
