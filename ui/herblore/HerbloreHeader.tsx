import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { SettingsButton, SkillHeader } from "../shell/skill/SkillHeader";
import type { HerbloreSettingsTab } from "./HerbloreSettingsDialog";

const loadDialog = () => import("./HerbloreSettingsDialog");
const HerbloreSettingsDialog = lazy(loadDialog);

export function HerbloreHeader() {
  // Lives as long as the Herblore section frame: the dialog reopens on the last tab.
  const [tab, setTab] = useState<HerbloreSettingsTab>("bank");
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    // The dialog's code arrives once the page is idle, so that opening it is instant.
    const idle = window.setTimeout(() => void loadDialog(), 1500);
    return () => window.clearTimeout(idle);
  }, []);
  return (
    <SkillHeader
      skillName="Herblore"
      settings={
        <>
          <SettingsButton ref={button} aria-haspopup="dialog" aria-expanded={open} onClick={() => setOpen(true)} />
          {open && (
            <Suspense fallback={null}>
              <HerbloreSettingsDialog tab={tab} onTabChange={setTab} close={() => setOpen(false)} returnFocusTo={button} />
            </Suspense>
          )}
        </>
      }
    />
  );
}
