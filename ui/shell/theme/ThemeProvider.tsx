import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { DEFAULT_THEME, THEME_STORAGE_KEY } from "./theme-script";

export type Theme = "light" | "dark";

interface ThemeContextValue {
  /** Undefined until the page is live and has read the stored choice. */
  theme: Theme | undefined;
  resolvedTheme: Theme | undefined;
  setTheme: (theme: Theme) => void;
}

const ThemeContext = createContext<ThemeContextValue | null>(null);

function asTheme(value: string | null): Theme {
  return value === "light" ? "light" : value === "dark" ? "dark" : DEFAULT_THEME;
}

/** Puts the theme on the root element at once, with every transition switched off meanwhile. */
function applyTheme(theme: Theme): void {
  const root = document.documentElement;
  const freeze = document.createElement("style");
  freeze.appendChild(document.createTextNode("*,*::before,*::after{transition:none!important}"));
  document.head.appendChild(freeze);
  root.classList.remove("light", "dark");
  root.classList.add(theme);
  root.style.colorScheme = theme;
  void window.getComputedStyle(document.body).opacity;
  window.setTimeout(() => freeze.remove(), 1);
}

function storeTheme(theme: Theme): void {
  try {
    window.localStorage.setItem(THEME_STORAGE_KEY, theme);
  } catch {
    // Storage unavailable: the theme lasts for this page only.
  }
}

function readTheme(): Theme {
  try {
    return asTheme(window.localStorage.getItem(THEME_STORAGE_KEY));
  } catch {
    return DEFAULT_THEME;
  }
}

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setThemeState] = useState<Theme | undefined>(undefined);

  useEffect(() => {
    // The stored theme is read once the page is live, so the pre-rendered page and its hydration agree.
    // eslint-disable-next-line react-hooks/set-state-in-effect -- storage is outside React; this reads it once
    setThemeState(readTheme());
    const onStorage = (event: StorageEvent) => {
      if (event.key !== THEME_STORAGE_KEY && event.key !== null) return;
      if (event.newValue === null) {
        storeTheme(DEFAULT_THEME);
        applyTheme(DEFAULT_THEME);
        setThemeState(DEFAULT_THEME);
        return;
      }
      const next = asTheme(event.newValue);
      applyTheme(next);
      setThemeState(next);
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);

  const setTheme = useCallback((next: Theme) => {
    storeTheme(next);
    applyTheme(next);
    setThemeState(next);
  }, []);

  const value = useMemo(() => ({ theme, resolvedTheme: theme, setTheme }), [theme, setTheme]);
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  const context = useContext(ThemeContext);
  if (!context) throw new Error("useTheme must be used within a ThemeProvider");
  return context;
}

/** The theme the toggle should switch to: light from dark, dark from anything else. */
export function nextTheme(resolved: Theme | undefined): Theme {
  return resolved === "dark" ? "light" : "dark";
}
