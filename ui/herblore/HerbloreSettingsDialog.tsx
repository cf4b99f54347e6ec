import { cn } from "../shell/cn";
import type { RefObject } from "react";
import { BankExportTab } from "./BankExportTab";
import { LevelsFarmingTab } from "./LevelsFarmingTab";
import { PotionsTab } from "./PotionsTab";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "./ui/dialog";

export type HerbloreSettingsTab = "bank" | "account" | "potions";

const TABS: readonly { id: HerbloreSettingsTab; label: string }[] = [
  { id: "bank", label: "Bank export" },
  { id: "account", label: "Levels & farming" },
  { id: "potions", label: "Potions" },
];

export interface HerbloreSettingsDialogProps {
  /** Held by the section frame, so the dialog reopens on the tab chosen last. */
  tab: HerbloreSettingsTab;
  onTabChange: (tab: HerbloreSettingsTab) => void;
  close: () => void;
  /** The "Settings" button, focused again when the dialog closes. */
  returnFocusTo: RefObject<HTMLButtonElement | null>;
}

/** The Herblore settings dialog behind the header's "Settings" button. Loaded on first use. */
export default function HerbloreSettingsDialog({ tab, onTabChange, close, returnFocusTo }: HerbloreSettingsDialogProps) {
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
          <DialogTitle>Herblore settings</DialogTitle>
          <DialogDescription>Shared across all herblore tools: your levels, farming setup, and which potions you make.</DialogDescription>
        </div>
        <div role="tablist" aria-label="Settings sections" className="flex rounded-lg bg-muted p-1">
          {TABS.map(({ id, label }) => (
            <button
              key={id}
              type="button"
              role="tab"
              id={`herblore-tab-${id}`}
              aria-selected={tab === id}
              aria-controls="herblore-settings-panel"
              onClick={() => onTabChange(id)}
              className={cn(
                "flex-1 rounded-md px-3 py-1.5 text-sm transition-colors",
                tab === id ? "bg-background font-medium text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground",
              )}
            >
              {label}
            </button>
          ))}
        </div>
        <div
          role="tabpanel"
          id="herblore-settings-panel"
          aria-labelledby={`herblore-tab-${tab}`}
          className="-mx-1 max-h-[60vh] overflow-y-auto px-1"
        >
          {tab === "bank" && <BankExportTab />}
          {tab === "account" && <LevelsFarmingTab />}
          {tab === "potions" && <PotionsTab />}
        </div>
      </DialogContent>
    </Dialog>
  );
}
