import { ArrowRight, FlaskConical, Info } from "lucide-react";
import { formatInteger, formatNumber } from "../shell/format";
import { useBank } from "./BankProvider";
import { herbloreTables } from "./herblore-data";
import { useHerbloreFigureSettings } from "./figure-settings";
import { portionLabels, unmadeUnfNote, unusedUnfNote } from "./portion-text";
import { supplyWords } from "./shortfall-text";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { cn } from "../shell/cn";
import { CELL_X, COMPACT_NAME_CELL, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../shell/ui/table-classes";
import { TableScroll } from "../shell/ui/table-scroll";

const plural = (count: number) => (count === 1 ? "" : "s");

/** Banked XP per potion being made, highest first, the herbs sent to Mixology, and unfinished potions left unused. */
export function BankBreakdown() {
  const { result } = useBank();
  const { state } = useHerbloreFigureSettings();
  const limited = state.limitToSecondaries;
  const { potionById, herbById } = herbloreTables();
  // A stable sort keeps potions of equal XP in table order. A herb's choice stays
  // listed when its secondaries let none be made.
  const rows = result.potions.results
    .filter((row) => row.made > 0 || (row.chosen && row.units > 0))
    .sort((a, b) => b.xp - a.xp);
  const forms = portionLabels(result.allocation.portions);
  const leftovers = result.allocation.leftoverUnitsByHerb.filter((herb) => herb.units > 0);
  const leftoverNames = leftovers.slice(0, 4).map((herb) => herbById.get(herb.herbId)?.name ?? herb.herbId);
  const { unusedUnf: unused, unmadeUnf: unmade } = result.allocation;

  return (
    <Card>
      <CardHeader
        icon={<FlaskConical aria-hidden />}
        title="Potion XP breakdown"
        description="Banked XP for each potion you're making. Choose which potions in Settings."
      />
      <CardContent>
        {rows.length === 0 ? (
          <p className="text-sm text-muted-foreground">No potions yet. Add your bank in Settings → Bank export.</p>
        ) : (
          <TableScroll label="Potion XP breakdown">
            <table className={cn("w-full", TABLE_TEXT)} data-testid="breakdown">
              <thead>
                <tr className="border-b text-xs text-muted-foreground">
                  <th className={cn(CELL_X, "pb-2 text-left align-bottom font-normal")}>Potion</th>
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>{limited ? "Made / possible" : "Units"}</th>
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>XP</th>
                </tr>
              </thead>
              <tbody className="tabular-nums">
                {rows.map((row) => {
                  const potion = potionById.get(row.potionId);
                  const herb = potion && herbById.get(potion.herbId)?.name;
                  const from = forms.get(row.potionId);
                  return (
                    <tr key={row.potionId}>
                      <td className={COMPACT_NAME_CELL}>
                        {potion?.name ?? row.potionId}{" "}
                        <span className="text-xs text-muted-foreground">
                          {/* A herb's name never breaks across lines. */}
                          <span className="whitespace-nowrap">{herb}</span>
                          {from && ` · ${from}`}
                        </span>
                      </td>
                      <td className={cn(FIGURE_CELL, "py-1.5")}>
                        {limited ? `${formatNumber(row.made)} / ${formatNumber(row.units)}` : formatNumber(row.units)}
                      </td>
                      <td className={cn(FIGURE_CELL, "py-1.5 font-medium text-primary")}>{formatInteger(row.xp)}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </TableScroll>
        )}
        {leftovers.length > 0 && (
          <p
            className="mt-3 flex items-center gap-1.5 border-t pt-3 text-xs text-muted-foreground"
            data-testid="to-mixology"
          >
            <ArrowRight className="size-3.5 shrink-0 text-lye" aria-hidden />
            {`${leftovers.length} herb${plural(leftovers.length)} → Mixology (${leftoverNames.join(", ")}${leftovers.length > 4 ? "…" : ""})`}
          </p>
        )}
        {unused.length + unmade.length > 0 && (
          <ul className="mt-3 flex flex-col gap-1 border-t pt-3 text-xs text-muted-foreground" data-testid="unused-unf">
            {unused.map((entry) => (
              <li key={entry.itemId} className="flex items-center gap-1.5">
                <Info className="size-3.5 shrink-0" aria-hidden />
                {unusedUnfNote(entry)}
              </li>
            ))}
            {unmade.map((entry) => (
              <li key={`unmade-${entry.itemId}`} className="flex items-center gap-1.5">
                <Info className="size-3.5 shrink-0" aria-hidden />
                {unmadeUnfNote(entry, supplyWords)}
              </li>
            ))}
          </ul>
        )}
      </CardContent>
    </Card>
  );
}
