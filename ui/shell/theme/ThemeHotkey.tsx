import { useEffect } from "react";
import { isEditableTarget } from "../keyboard";
import { nextTheme, useTheme } from "./ThemeProvider";

/** Lower-case "d" anywhere outside a text field toggles the theme. Draws nothing. */
export function ThemeHotkey() {
  const { resolvedTheme, setTheme } = useTheme();
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "d" || event.ctrlKey || event.altKey || event.metaKey) return;
      if (isEditableTarget(event.target)) return;
      event.preventDefault();
      setTheme(nextTheme(resolvedTheme));
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [resolvedTheme, setTheme]);
  return null;
}
