import type { RefObject } from "react";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../herblore/ui/dialog";
import { LevelsAndTargetTab } from "../lib/LevelsAndTargetTab";
import { cn } from "../shell/cn";
import { currentWoodcuttingLevel } from "./current-level";
import type { WoodcuttingSettingsTab } from "./settings-opener";
import { WoodcuttingAxeTab } from "./WoodcuttingAxeTab";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

const TABS: readonly { id: WoodcuttingSettingsTab; label: string }[] = [
  { id: "levels", label: "Levels & target" },
  { id: "woodcutting", label: "Axe & modifiers" },
];

export interface WoodcuttingSettingsDialogProps {
  tab: WoodcuttingSettingsTab;
  onTabChange: (tab: WoodcuttingSettingsTab) => void;
  close: () => void;
  returnFocusTo: RefObject<HTMLButtonElement | null>;
}

/** The Woodcutting settings dialog, shared by both Woodcutting tools. Loaded on first use. */
export default function WoodcuttingSettingsDialog({ tab, onTabChange, close, returnFocusTo }: WoodcuttingSettingsDialogProps) {
  const { state, actions } = useWoodcuttingSettings();
  return (
    <Dialog open onOpenChange={(open) => open || close()}>
      <DialogContent
        className="sm:max-w-2xl"
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          returnFocusTo.current?.focus();
        }}
      >
        <div className="flex flex-col gap-2 pr-6">
          <DialogTitle>Woodcutting settings</DialogTitle>
          <DialogDescription>Shared across both Woodcutting tools: your levels, axe, and modifiers.</DialogDescription>
        </div>
        <div role="tablist" aria-label="Settings sections" className="flex rounded-lg bg-muted p-1">
          {TABS.map(({ id, label }) => (
            <button
              key={id}
              type="button"
              role="tab"
              id={`woodcutting-tab-${id}`}
              aria-selected={tab === id}
              aria-controls="woodcutting-settings-panel"
              onClick={() => onTabChange(id)}
              className={cn(
                "flex-1 rounded-md px-3 py-1.5 text-sm transition-colors",
                tab === id ? "bg-background font-semibold text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground",
              )}
            >
              {label}
            </button>
          ))}
        </div>
        <div
          role="tabpanel"
          id="woodcutting-settings-panel"
          aria-labelledby={`woodcutting-tab-${tab}`}
          className="-mx-1 max-h-[60vh] overflow-y-auto px-1"
        >
          {tab === "levels" && <LevelsAndTargetTab skillName="Woodcutting" idPrefix="woodcutting" state={state} actions={actions} />}
          {tab === "woodcutting" && <WoodcuttingAxeTab level={currentWoodcuttingLevel(state)} />}
        </div>
      </DialogContent>
    </Dialog>
  );
}
