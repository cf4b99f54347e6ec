import { Sprout } from "lucide-react";
import { cn } from "../shell/cn";
import { formatNumber } from "../shell/format";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { CELL_X, COMPACT_NAME_CELL, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../shell/ui/table-classes";
import { TableScroll } from "../shell/ui/table-scroll";
import { useBank } from "./BankProvider";
import { shortfallLines, supplyName } from "./shortfall-text";

/** With the limit on: each secondary and base the potions may use, and what the short ones hold back. */
export function SecondariesCard() {
  const { secondaries, secondaryPairs } = useBank().result;
  // A secondary neither banked nor used says nothing.
  const rows = secondaries.filter((use) => use.inBank > 0 || use.used > 0);
  const short = shortfallLines(secondaries, secondaryPairs);

  return (
    <Card data-testid="secondaries">
      <CardHeader
        icon={<Sprout aria-hidden />}
        title="Secondaries"
        description="What your bank holds of each secondary and base your enabled potions use, and what it lets you make."
      />
      <CardContent className="flex flex-col gap-3">
        {rows.length === 0 && (
          <p className="text-sm text-muted-foreground">
            {secondaries.length === 0
              ? "No potions to make yet, so no secondaries are needed."
              : "Your bank holds none of the secondaries your enabled potions use."}
          </p>
        )}
        {rows.length > 0 && (
          <TableScroll label="Secondaries">
            <table className={cn("w-full", TABLE_TEXT)} data-testid="secondaries-table">
              <thead>
                <tr className="border-b text-xs text-muted-foreground">
                  <th className={cn(CELL_X, "pb-2 text-left align-bottom font-normal")}>Secondary</th>
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>In bank</th>
                  <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>Used</th>
                </tr>
              </thead>
              <tbody className="tabular-nums">
                {rows.map((use) => (
                  <tr key={use.category}>
                    <td className={COMPACT_NAME_CELL}>{supplyName(use.category)}</td>
                    <td className={cn(FIGURE_CELL, "py-1.5")}>{formatNumber(use.inBank)}</td>
                    <td className={cn(FIGURE_CELL, "py-1.5")}>{formatNumber(use.used)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </TableScroll>
        )}
        {short.length > 0 && (
          <div className={cn("flex flex-col gap-2 border-t pt-3", TABLE_TEXT)} data-testid="shortfalls">
            <span className="text-xs text-muted-foreground">Short of</span>
            <ul className="flex flex-col gap-2">
              {short.map((line) => (
                <li key={line.key} className="flex flex-wrap items-baseline justify-between gap-x-3">
                  <span>{line.what}</span>
                  <span className="text-right text-muted-foreground">
                    <span className="font-medium whitespace-nowrap text-primary tabular-nums" data-figure>
                      {line.potionXp}
                    </span>
                    ,{" "}
                    <span className="whitespace-nowrap tabular-nums" data-figure>
                      {line.total}
                    </span>
                    {line.why}
                  </span>
                </li>
              ))}
            </ul>
          </div>
        )}
      </CardContent>
    </Card>
  );
}
