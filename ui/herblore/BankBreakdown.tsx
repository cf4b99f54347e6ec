import { ArrowRight, FlaskConical } from "lucide-react";
import { formatInteger, formatNumber } from "../shell/format";
import { useBank } from "./BankProvider";
import { herbloreTables } from "./herblore-data";
import { Card, CardContent, CardHeader } from "../shell/ui/card";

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
          <table className="w-full table-fixed text-sm" data-testid="breakdown">
            <thead>
              <tr className="border-b text-xs text-muted-foreground">
                <th className="pb-2 text-left font-normal">Potion</th>
                <th className="w-24 pb-2 text-right font-normal">Units</th>
                <th className="w-28 pb-2 text-right font-normal">XP</th>
              </tr>
            </thead>
            <tbody className="tabular-nums">
              {rows.map((row) => {
                const potion = potionById.get(row.potionId);
                return (
                  <tr key={row.potionId}>
                    <td className="truncate py-1.5 pr-2">
                      {potion?.name ?? row.potionId}{" "}
                      <span className="text-xs text-muted-foreground">
                        {potion && herbById.get(potion.herbId)?.name}
                      </span>
                    </td>
                    <td className="py-1.5 text-right">{formatNumber(row.units)}</td>
                    <td className="py-1.5 text-right font-medium text-primary">{formatInteger(row.xp)}</td>
                  </tr>
                );
              })}
            </tbody>
          </table>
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
