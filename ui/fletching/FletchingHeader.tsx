import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { usePrefetchWhenIdle } from "../shell/prefetch";
import { SettingsButton, SkillHeader } from "../shell/skill/SkillHeader";
import { registerFletchingSettingsModalOpener, type FletchingSettingsTab } from "./settings-opener";

const loadDialog = () => import("./FletchingSettingsDialog");
const FletchingSettingsDialog = lazy(loadDialog);

export function FletchingHeader() {
  const [tab, setTab] = useState<FletchingSettingsTab>("levels");
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  usePrefetchWhenIdle(loadDialog);
  useEffect(
    () =>
      registerFletchingSettingsModalOpener((requested) => {
        setTab(requested);
        setOpen(true);
      }),
    [],
  );
  return (
    <SkillHeader
      skillName="Fletching"
      settings={
        <>
          <SettingsButton
            ref={button}
            aria-haspopup="dialog"
            aria-expanded={open}
            onClick={() => {
              setTab("levels");
              setOpen(true);
            }}
          />
          {open && (
            <Suspense fallback={null}>
              <FletchingSettingsDialog tab={tab} onTabChange={setTab} close={() => setOpen(false)} returnFocusTo={button} />
            </Suspense>
          )}
        </>
      }
    />
  );
}
