import { lazy, Suspense, useRef, useState } from "react";
import { usePrefetchWhenIdle } from "../shell/prefetch";
import { SettingsButton, SkillHeader } from "../shell/skill/SkillHeader";
import type { HerbloreSettingsTab } from "./HerbloreSettingsDialog";

const loadDialog = () => import("./HerbloreSettingsDialog");
const HerbloreSettingsDialog = lazy(loadDialog);

export function HerbloreHeader() {
  // Lives as long as the Herblore section frame: the dialog reopens on the last tab.
  const [tab, setTab] = useState<HerbloreSettingsTab>("bank");
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  usePrefetchWhenIdle(loadDialog);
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
