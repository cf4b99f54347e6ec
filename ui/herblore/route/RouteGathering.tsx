import type { SupplyToGather } from "../../lib/calc/ops/route";
import { cn } from "../../shell/cn";
import { TABLE_TEXT } from "../../shell/ui/table-classes";
import { gatherLines } from "./route-text";

/** The secondaries and bases the farm's potions need beyond what the bank has left, with what each is worth. */
export function RouteGathering({ gather }: { gather: readonly SupplyToGather[] }) {
  const lines = gatherLines(gather);
  return (
    <div className={cn("flex flex-col gap-2 border-t pt-3", TABLE_TEXT)} data-testid="route-gather">
      <span className="text-xs text-muted-foreground">To gather for this farm</span>
      {lines.length === 0 ? (
        <p className="text-muted-foreground">Your bank has every secondary this farm's potions use.</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {lines.map((line) => (
            <li key={line.key} className="flex flex-wrap items-baseline justify-between gap-x-3">
              <span>{line.what}</span>
              <span className="text-right text-muted-foreground">
                <span className="font-medium whitespace-nowrap text-primary tabular-nums">{line.potionXp}</span>,{" "}
                <span className="whitespace-nowrap tabular-nums">{line.total}</span>
                {line.why}
              </span>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
