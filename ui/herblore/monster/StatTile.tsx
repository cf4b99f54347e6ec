import type { ReactNode } from "react";
import { cn } from "../../shell/cn";

const ACCENTS = { lye: "text-lye", primary: "text-primary", none: "" } as const;

export interface StatTileProps {
  label: string;
  value: string;
  icon: ReactNode;
  accent?: keyof typeof ACCENTS;
  highlighted?: boolean;
  hint?: string;
}

/** One labelled figure in a rounded box. */
export function StatTile({ label, value, icon, accent = "none", highlighted = false, hint }: StatTileProps) {
  return (
    <div
      className={cn(
        "flex flex-col gap-1 rounded-lg border px-4 py-3",
        highlighted ? "border-primary/40 bg-primary/10" : "bg-card/60",
      )}
      data-testid={`stat-${label}`}
    >
      <span className="flex items-center gap-1.5 text-xs text-muted-foreground [&_svg]:size-3.5">
        {icon}
        {label}
      </span>
      <span className={cn("text-2xl font-semibold tabular-nums", ACCENTS[accent])} data-testid="stat-value">
        {value}
      </span>
      {hint && (
        <span className="text-[11px] text-muted-foreground" data-testid="stat-hint">
          {hint}
        </span>
      )}
    </div>
  );
}
