import type { RefObject } from "react";
import { LevelsAndTargetTab } from "../lib/LevelsAndTargetTab";
import { cn } from "../shell/cn";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../herblore/ui/dialog";
import { useFletchingSettings } from "./FletchingSettingsProvider";
import type { FletchingSettingsTab } from "./settings-opener";
import { ValeTotemsTab } from "./ValeTotemsTab";

const TABS: readonly { id: FletchingSettingsTab; label: string }[] = [
  { id: "levels", label: "Levels & target" },
  { id: "valeTotems", label: "Vale Totems" },
];

export interface FletchingSettingsDialogProps {
  tab: FletchingSettingsTab;
  onTabChange: (tab: FletchingSettingsTab) => void;
  close: () => void;
  returnFocusTo: RefObject<HTMLButtonElement | null>;
}

/** The Fletching settings dialog behind the header's "Settings" button and the page's chips. */
export default function FletchingSettingsDialog({ tab, onTabChange, close, returnFocusTo }: FletchingSettingsDialogProps) {
  const { state, actions } = useFletchingSettings();
  return (
    <Dialog open onOpenChange={(open) => open || close()}>
      <DialogContent
        className="sm:max-w-[42rem]"
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          returnFocusTo.current?.focus();
        }}
      >
        <div className="flex flex-col gap-2 pr-6">
          <DialogTitle>Fletching settings</DialogTitle>
          <DialogDescription>Shared across all fletching tools: your levels and Vale Totems assumptions.</DialogDescription>
        </div>
        <div role="tablist" aria-label="Settings sections" className="flex rounded-lg bg-muted p-1">
          {TABS.map(({ id, label }) => (
            <button
              key={id}
              type="button"
              role="tab"
              id={`fletching-tab-${id}`}
              aria-selected={tab === id}
              aria-controls="fletching-settings-panel"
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
          id="fletching-settings-panel"
          aria-labelledby={`fletching-tab-${tab}`}
          className="-mx-1 max-h-[60vh] overflow-y-auto px-1"
        >
          {tab === "levels" && <LevelsAndTargetTab skillName="Fletching" idPrefix="fletching" state={state} actions={actions} />}
          {tab === "valeTotems" && <ValeTotemsTab />}
        </div>
      </DialogContent>
    </Dialog>
  );
}
