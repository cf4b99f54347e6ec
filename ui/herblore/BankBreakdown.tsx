import { ArrowRight, FlaskConical } from "lucide-react";
import { formatInteger, formatNumber } from "../shell/format";
import { useBank } from "./BankProvider";
import { herbloreTables } from "./herblore-data";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { cn } from "../shell/cn";
import { CELL_X, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../shell/ui/table-classes";
import { TableScroll } from "../shell/ui/table-scroll";

const plural = (count: number) => (count === 1 ? "" : "s");

/** Banked XP per potion being made, highest first, and the herbs sent to Mixology. */
export function BankBreakdown() {
  const { result } = useBank();
  const { potionById, herbById } = herbloreTables();
  // A stable sort keeps potions of equal XP in table order.
  const rows = result.potions.results.filter((row) => row.chosen && row.units > 0).sort((a, b) => b.xp - a.xp);
  const leftovers = result.allocation.leftoverUnitsByHerb.filter((herb) => herb.units > 0);
  const leftoverNames = leftovers.slice(0, 4).map((herb) => herbById.get(herb.herbId)?.name ?? herb.herbId);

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
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>Units</th>
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>XP</th>
                </tr>
              </thead>
              <tbody className="tabular-nums">
                {rows.map((row) => {
                  const potion = potionById.get(row.potionId);
                  return (
                    <tr key={row.potionId}>
                      <td className={cn(CELL_X, "py-1.5")}>
                        {potion?.name ?? row.potionId}{" "}
                        <span className="text-xs text-muted-foreground">
                          {potion && herbById.get(potion.herbId)?.name}
                        </span>
                      </td>
                      <td className={cn(FIGURE_CELL, "py-1.5")}>{formatNumber(row.units)}</td>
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
      </CardContent>
    </Card>
  );
}
