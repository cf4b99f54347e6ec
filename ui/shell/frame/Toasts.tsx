import { useToastLibrary } from "../toast";
import { useTheme } from "../theme/ThemeProvider";

/**
 * Bottom right, at most three at once, four seconds each; Alt+T focuses them.
 * Until the first notice, an empty region like the toaster's own stands in.
 */
export function Toasts() {
  const { resolvedTheme } = useTheme();
  const library = useToastLibrary();
  if (!library) {
    return (
      <section
        aria-label="Notifications alt+T"
        tabIndex={-1}
        aria-live="polite"
        aria-relevant="additions text"
        aria-atomic="false"
        data-react-aria-top-layer="true"
      />
    );
  }
  const { Toaster } = library;
  return (
    <Toaster
      theme={resolvedTheme ?? "dark"}
      position="bottom-right"
      visibleToasts={3}
      duration={4000}
      hotkey={["altKey", "KeyT"]}
      style={
        {
          "--normal-bg": "var(--popover)",
          "--normal-text": "var(--popover-foreground)",
          "--normal-border": "var(--border)",
        } as React.CSSProperties
      }
    />
  );
}
