import { Sprout } from "lucide-react";
import { formatInteger, formatNumber } from "../shell/format";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { useBank } from "./BankProvider";

/** With the limit on: each secondary and base the potions may use, and what the short ones hold back. */
export function SecondariesCard() {
  const { secondaries } = useBank().result;
  // Most XP first; a stable sort keeps equal ones in category order.
  const short = secondaries.filter((use) => use.xpIfUnlimited > 0).sort((a, b) => b.xpIfUnlimited - a.xpIfUnlimited);

  return (
    <Card data-testid="secondaries">
      <CardHeader
        icon={<Sprout aria-hidden />}
        title="Secondaries"
        description="What your bank holds of each secondary and base your enabled potions use, and what it lets you make."
      />
      <CardContent className="flex flex-col gap-3">
        {secondaries.length === 0 ? (
          <p className="text-sm text-muted-foreground">No potions to make yet, so no secondaries are needed.</p>
        ) : (
          <table className="w-full table-fixed text-sm" data-testid="secondaries-table">
            <thead>
              <tr className="border-b text-xs text-muted-foreground">
                <th className="pb-2 text-left font-normal">Secondary</th>
                <th className="w-24 pb-2 text-right font-normal">In bank</th>
                <th className="w-24 pb-2 text-right font-normal">Used</th>
              </tr>
            </thead>
            <tbody className="tabular-nums">
              {secondaries.map((use) => (
                <tr key={use.category}>
                  <td className="truncate py-1 pr-2">{use.category}</td>
                  <td className="py-1 text-right">{formatNumber(use.inBank)}</td>
                  <td className="py-1 text-right">{formatNumber(use.used)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
        {short.length > 0 && (
          <div className="flex flex-col gap-1 border-t pt-3 text-sm" data-testid="shortfalls">
            <span className="text-xs text-muted-foreground">Short of</span>
            {short.map((use) => (
              <div key={use.category} className="flex items-baseline justify-between gap-3">
                <span>
                  {formatNumber(use.shortBy)} more {use.category}
                </span>
                <span className="font-medium text-primary tabular-nums">+{formatInteger(use.xpIfUnlimited)} XP</span>
              </div>
            ))}
          </div>
        )}
      </CardContent>
    </Card>
  );
}
