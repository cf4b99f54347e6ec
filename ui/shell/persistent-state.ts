// One piece of page state mirrored to local storage under a fixed key, as JSON.
// The first drawing uses the initial value; the stored value is read right
// after it (once the page is live, see startup-gate), and saving starts only
// once the value differs from what storage already holds, so the initial value
// is never written over a stored one.
import { useEffect, useRef, useState, type Dispatch, type SetStateAction } from "react";
import { whenLive } from "./startup-gate";

export interface PersistentStateOptions<T> {
  /** Turns the parsed JSON back into a state value (rebuild sets and maps, validate). */
  reviver?: (stored: unknown) => T;
  /** Turns the state value into something JSON can encode. */
  replacer?: (value: T) => unknown;
  /** Holds a loaded value without saving it back: storage keeps exactly what it holds until the value changes. */
  keepStored?: boolean;
}

function readStored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function encode<T>(value: T, replacer: ((value: T) => unknown) | undefined): string | undefined {
  try {
    return JSON.stringify(replacer ? replacer(value) : value);
  } catch {
    return undefined;
  }
}

function store(key: string, text: string | undefined): void {
  if (text === undefined) return;
  try {
    window.localStorage.setItem(key, text);
  } catch {
    // Quota or storage unavailable: the value lives on in memory only.
  }
}

export function usePersistentState<T>(
  key: string,
  initial: T | (() => T),
  options?: PersistentStateOptions<T>,
): [T, Dispatch<SetStateAction<T>>] {
  const [value, setValue] = useState<T>(initial);
  const optionsRef = useRef(options);
  useEffect(() => {
    optionsRef.current = options;
  });
  // The value storage is known to agree with (or must not be overwritten by).
  const inSync = useRef<{ key: string; value: T }>({ key, value });
  // A value loaded with `keepStored`: storage already holds it, so adopting it saves nothing.
  const adopted = useRef<{ value: T } | null>(null);

  useEffect(
    () =>
      whenLive(() => {
        const text = readStored(key);
        if (text === null) return;
        const { reviver, replacer, keepStored } = optionsRef.current ?? {};
        let loaded: T;
        try {
          const parsed: unknown = JSON.parse(text);
          loaded = reviver ? reviver(parsed) : (parsed as T);
        } catch {
          return;
        }
        if (keepStored) adopted.current = { value: loaded };
        setValue((held) => {
          // A corrected value equal to the one held is written back here; a
          // different one is written by the save below.
          if (Object.is(held, loaded) && !keepStored) {
            const corrected = encode(loaded, replacer);
            if (corrected !== undefined && corrected !== text) store(key, corrected);
          }
          return loaded;
        });
      }),
    // Only the key decides when to read again.
    [key],
  );

  useEffect(() => {
    const last = inSync.current;
    if (last.key !== key) {
      // A new key: read it before writing anything under it.
      inSync.current = { key, value };
      return;
    }
    if (adopted.current && Object.is(adopted.current.value, value)) {
      adopted.current = null;
      inSync.current = { key, value };
      return;
    }
    if (Object.is(last.value, value)) return;
    inSync.current = { key, value };
    store(key, encode(value, optionsRef.current?.replacer));
  }, [key, value]);

  return [value, setValue];
}
