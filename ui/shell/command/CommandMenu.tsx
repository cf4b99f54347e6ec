import { Search } from "lucide-react";
import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { isEditableTarget } from "../keyboard";
import { usePrefetchWhenIdle } from "../prefetch";
import { SettingsPanels } from "../share/SettingsPanels";
import { Button } from "../ui/button";
import { Hint } from "../ui/tooltip";

type Palette = typeof import("./CommandPalette").default;
/** Set once the palette's code is in: drawn directly then, since a lazy component shows its fallback on its first draw even when its code is in, and the first open would show an empty frame. */
let loadedPalette: Palette | null = null;
const loadPalette = () =>
  import("./CommandPalette").then((module) => {
    loadedPalette = module.default;
    return module;
  });
const LazyPalette = lazy(loadPalette);

/** The header's magnifier button and the palette it opens (also Ctrl/Cmd+K). */
export function CommandMenu() {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      // Some synthetic key events (autofill) carry no key at all.
      if (event.key?.toLowerCase() !== "k" || !(event.ctrlKey || event.metaKey)) return;
      if (isEditableTarget(event.target)) return;
      event.preventDefault();
      setOpen((wasOpen) => !wasOpen);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);
  usePrefetchWhenIdle(loadPalette);

  const CommandPalette = loadedPalette ?? LazyPalette;
  return (
    <>
      <Hint label="Command menu (Ctrl+K)">
        <Button ref={button} variant="ghost" size="icon" aria-label="Open command menu" onClick={() => setOpen(true)}>
          <Search aria-hidden />
        </Button>
      </Hint>
      {open && (
        <Suspense fallback={null}>
          <CommandPalette close={() => setOpen(false)} opener={button} />
        </Suspense>
      )}
      <SettingsPanels />
    </>
  );
}
