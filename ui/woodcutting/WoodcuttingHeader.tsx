import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { usePrefetchWhenIdle } from "../shell/prefetch";
import { SettingsButton, SkillHeader } from "../shell/skill/SkillHeader";
import { registerWoodcuttingSettingsModalOpener, type WoodcuttingSettingsTab } from "./settings-opener";

const loadDialog = () => import("./WoodcuttingSettingsDialog");
const WoodcuttingSettingsDialog = lazy(loadDialog);

export function WoodcuttingHeader() {
  const [tab, setTab] = useState<WoodcuttingSettingsTab>("levels");
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  usePrefetchWhenIdle(loadDialog);
  useEffect(
    () =>
      registerWoodcuttingSettingsModalOpener((requested) => {
        setTab(requested);
        setOpen(true);
      }),
    [],
  );
  return (
    <SkillHeader
      skillName="Woodcutting"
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
              <WoodcuttingSettingsDialog tab={tab} onTabChange={setTab} close={() => setOpen(false)} returnFocusTo={button} />
            </Suspense>
          )}
        </>
      }
    />
  );
}
