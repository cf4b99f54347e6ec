// Notices ("Bank input cleared" with an Undo): the toast library loads with the
// first one, and the toaster in the page frame appears then.
import { useSyncExternalStore } from "react";

export interface ToastOptions {
  action?: { label: string; onClick: () => void };
}

export type ToastLibrary = typeof import("sonner");

let library: ToastLibrary | null = null;
let loading: Promise<ToastLibrary> | null = null;
const listeners = new Set<() => void>();

function loadLibrary(): Promise<ToastLibrary> {
  loading ??= import("sonner").then(
    (loaded) => {
      library = loaded;
      for (const listener of listeners) listener();
      return loaded;
    },
    (error: unknown) => {
      loading = null; // the next notice tries again
      throw error;
    },
  );
  return loading;
}

/** The toast library, loaded on first use (for notices that change after they show). */
export function toastLibrary(): Promise<ToastLibrary> {
  return library ? Promise.resolve(library) : loadLibrary();
}

/** Shows a notice; the toaster replays notices raised before it mounted. */
export async function showToast(message: string, options?: ToastOptions): Promise<void> {
  const { toast } = library ?? (await loadLibrary());
  toast(message, options);
}

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

/** The toast library once a notice has asked for it; null before. */
export function useToastLibrary(): ToastLibrary | null {
  return useSyncExternalStore(
    subscribe,
    () => library,
    () => null,
  );
}
