import type { SupplyMode } from "../lib/calc/ops/fletching";
import { cn } from "../shell/cn";

const OPTIONS: readonly [SupplyMode, string][] = [
  ["banked", "Logs already banked"],
  ["selfSufficient", "Chop during the activity"],
];

/** Chooses which of the two computed supply modes the table shows. */
export function SupplyModeSwitch({ mode, onChange }: { mode: SupplyMode; onChange: (mode: SupplyMode) => void }) {
  return (
    <div role="group" aria-label="Log supply mode" className="flex w-fit rounded-md bg-muted p-1">
      {OPTIONS.map(([value, label]) => (
        <button
          key={value}
          type="button"
          aria-pressed={mode === value}
          onClick={() => onChange(value)}
          className={cn(
            "rounded-sm px-3 py-1 text-sm transition-colors",
            mode === value ? "bg-background font-semibold text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground",
          )}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
