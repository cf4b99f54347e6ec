import { Gauge, PartyPopper, Percent } from "lucide-react";
import { cn } from "../../shell/cn";
import { formatInteger, formatNumber } from "../../shell/format";
import { Badge } from "../../shell/ui/badge";
import { Button } from "../../shell/ui/button";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { CELL_X, FIGURE_CELL, TABLE_TEXT } from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import type { BlastFurnaceRow } from "../../lib/calc/ops/smithing";
import { formatGpPerXp } from "../format";
import { openSmithingSettings } from "../settings-opener";
import { useFigureSettings } from "../figure-settings";
import { useSmithingSettings } from "../SmithingSettingsProvider";
import { useBlastFurnacePlan } from "./BlastFurnacePlanProvider";

const DASH = "—";

function BarCell({ row, picked, gauntlets }: { row: BlastFurnaceRow; picked: boolean; gauntlets: boolean }) {
  const { bar } = row;
  return (
    <td className={cn(CELL_X, "py-2")}>
      <div className="font-medium">{bar.name}</div>
      <div className="text-xs text-muted-foreground">{formatNumber(row.rates.xpPerBar, 2)} xp/bar</div>
      {(bar.xpWithGauntlets !== null || !row.eligible) && (
        <div className="mt-1 flex flex-wrap gap-1">
          {bar.xpWithGauntlets !== null && <Badge>{gauntlets ? "gauntlets" : "no gauntlets"}</Badge>}
          {!row.eligible && <Badge variant="outline">level {bar.level}</Badge>}
          {picked && !row.eligible && <Badge variant="destructive">needs re-selection</Badge>}
        </div>
      )}
    </td>
  );
}

/** Every bar's hourly rates and its run to the target level; an eligible row picks its bar. */
export function RateTable() {
  const { result } = useBlastFurnacePlan();
  const { state, actions } = useSmithingSettings();
  const figures = useFigureSettings().state;
  const reached = result.rows[0]?.plan.neededXp === 0;
  return (
    <Card>
      <CardHeader
        icon={<Gauge aria-hidden />}
        title="Rate table"
        description="One row per bar Ordan can supply, in fixed XP/h order, with hours and total gp run to your target level. The Giant Dwarf is required to use the Blast Furnace."
      />
      <CardContent className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center gap-x-3 gap-y-1">
          <Button variant="outline" size="sm" onClick={() => openSmithingSettings("blastFurnace")}>
            <Percent aria-hidden />
            Ironman penalty: {formatInteger(result.penaltyPercent)}% · edit
          </Button>
          <span className="text-xs text-muted-foreground">
            the model's one load-bearing assumption: it slows both the ore-buy and smelt rates
          </span>
        </div>
        {reached && (
          <p
            className="flex items-start gap-2 rounded-lg border border-primary/30 bg-primary/10 p-3 text-sm"
            data-testid="bf-reached"
          >
            <PartyPopper className="mt-0.5 size-4 shrink-0 text-primary" aria-hidden />
            <span>
              You're already there: level {result.currentLevel} meets a target of {result.targetLevel}. The per-hour
              columns still apply; raise the target in Settings → Levels & target to plan a push.
            </span>
          </p>
        )}
        <TableScroll label="Blast Furnace rates by bar" stickyColumns={2}>
          <table className={cn("w-full", TABLE_TEXT)} data-testid="bf-rates">
            <thead>
              <tr className="border-b text-left text-xs text-muted-foreground">
                <th className={cn(CELL_X, "w-8 pb-2 font-normal")} aria-label="Select" />
                <th className={cn(CELL_X, "pb-2 align-bottom font-normal")}>Bar</th>
                <th className={cn(CELL_X, "hidden pb-2 text-right align-bottom font-normal md:table-cell")}>Bars/h</th>
                <th className={cn(CELL_X, "pb-2 text-right align-bottom font-normal")}>XP/h</th>
                <th className={cn(CELL_X, "hidden pb-2 text-right align-bottom font-normal lg:table-cell")}>
                  Total gp/h
                </th>
                <th className={cn(CELL_X, "hidden pb-2 text-right align-bottom font-normal sm:table-cell")}>gp/XP</th>
                <th className={cn(CELL_X, "hidden pb-2 text-right align-bottom font-normal md:table-cell")}>Hours</th>
                <th className={cn(CELL_X, "pb-2 text-right align-bottom font-normal")}>Total gp</th>
              </tr>
            </thead>
            <tbody className="tabular-nums">
              {result.rows.map((row) => {
                const picked = row.bar.id === state.blastFurnaceBar;
                const pick = () => row.eligible && actions.setBlastFurnaceBar(row.bar.id);
                const planned = row.plan.neededXp > 0;
                return (
                  <tr
                    key={row.bar.id}
                    data-bar={row.bar.id}
                    onClick={pick}
                    className={cn(
                      "border-b last:border-b-0",
                      row.eligible ? "cursor-pointer hover:bg-muted/50" : "dimmed",
                      picked && "bg-primary/5",
                      picked && !row.eligible && "shadow-[inset_3px_0_0_var(--destructive)]",
                    )}
                  >
                    <td className={cn(CELL_X, "py-2")}>
                      <input
                        type="radio"
                        name="bf-bar"
                        aria-label={`Smelt ${row.bar.name}`}
                        checked={picked}
                        disabled={!row.eligible}
                        onChange={pick}
                        className="radio-mark"
                      />
                    </td>
                    <BarCell row={row} picked={picked} gauntlets={figures.blastFurnaceGauntlets} />
                    <td className={cn(FIGURE_CELL, "hidden md:table-cell")}>{formatInteger(row.rates.barsPerHour)}</td>
                    <td className={cn(FIGURE_CELL, "font-medium")}>{formatNumber(row.rates.xpPerHour, 1)}</td>
                    <td className={cn(FIGURE_CELL, "hidden lg:table-cell")}>{formatInteger(row.totalGpPerHour)}</td>
                    <td className={cn(FIGURE_CELL, "hidden sm:table-cell")}>
                      {row.gpPerXp === null ? DASH : formatGpPerXp(row.gpPerXp)}
                    </td>
                    <td className={cn(FIGURE_CELL, "hidden md:table-cell")}>
                      {planned ? formatNumber(row.plan.hours, 1) : DASH}
                    </td>
                    <td className={FIGURE_CELL}>{planned ? formatInteger(row.plan.totalGp) : DASH}</td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </TableScroll>
      </CardContent>
    </Card>
  );
}
