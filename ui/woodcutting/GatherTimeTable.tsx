import { Timer } from "lucide-react";
import type { GatherTimeRow } from "../lib/calc/ops/woodcutting";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { cn } from "../shell/cn";
import { CELL_X } from "../shell/ui/table-classes";
import { formatNumber } from "../shell/format";
import { GatherQuantityBox } from "./GatherQuantityBox";
import { useGatherTimePlan } from "./GatherTimePlanProvider";
import { formatHours, HeaderCell, NumberCell, shown, TableBox, TreeCell } from "./table-cells";
import { WoodcuttingTableFrame } from "./WoodcuttingTableFrame";

/** "To keep 5,000 logs you chop 6,250 times, using 6,250 rations; XP counts every successful chop." */
export function rationsChopsLine(quantity: number, chops: number): string {
  const q = formatNumber(quantity, 0);
  const c = formatNumber(chops, 0);
  return `To keep ${q} logs you chop ${c} times, using ${c} rations; XP counts every successful chop.`;
}

/** "12,345 xp gained · level 74 after", or dashes on a blanked row. */
function gatherSubLine(cells: GatherTimeRow["cells"]): string {
  return cells.xpGained === null || cells.resultingLevel === null
    ? "— xp gained · level —"
    : `${shown(cells.xpGained, 0)} xp gained · level ${cells.resultingLevel} after`;
}

/** The Gather Time card: hours to keep the set number of logs of every wood, and the XP and level that follow. */
export function GatherTimeTable() {
  const { result: plan } = useGatherTimePlan();
  return (
    <Card>
      <CardHeader
        icon={<Timer aria-hidden />}
        title="Gather table"
        description="One row per tree in fixed oak to redwood order, with the hours to gather your set number of logs at your level and axe, at ideal continuous chop rates; the footnote lists real-world losses."
      />
      <CardContent>
        <WoodcuttingTableFrame
          plan={plan}
          control={<GatherQuantityBox />}
          rationsLine={rationsChopsLine(plan.gatherQuantity, plan.rationsChops)}
        >
          <TableBox label="Gather time by tree">
            <thead className="border-b text-muted-foreground">
              <tr>
                <th className={cn(CELL_X, "py-2 text-left align-bottom font-medium")}>Tree</th>
                <HeaderCell className="hidden md:table-cell">Logs/h</HeaderCell>
                <HeaderCell>Kept logs/h</HeaderCell>
                <HeaderCell className="font-semibold text-foreground">
                  Hours for {formatNumber(plan.gatherQuantity, 0)}
                </HeaderCell>
                <HeaderCell className="hidden md:table-cell">XP gained</HeaderCell>
                <HeaderCell className="hidden lg:table-cell">Level after</HeaderCell>
              </tr>
            </thead>
            <tbody>
              {plan.rows.map(({ tree, rates, blanked, cells }) => (
                <tr
                  key={tree.id}
                  data-tree={tree.id}
                  className={cn("border-b last:border-0", !rates.eligible && "dimmed")}
                >
                  <TreeCell tree={tree} eligible={rates.eligible} blanked={blanked} narrowLine={gatherSubLine(cells)} />
                  <NumberCell className="hidden md:table-cell">{shown(cells.chopRatePerHour, 1)}</NumberCell>
                  <NumberCell>{shown(cells.keptLogsPerHour, 1)}</NumberCell>
                  <NumberCell className="font-semibold">
                    {cells.hoursToGather === null ? "—" : formatHours(cells.hoursToGather)}
                  </NumberCell>
                  <NumberCell className="hidden md:table-cell">{shown(cells.xpGained, 0)}</NumberCell>
                  <NumberCell className="hidden lg:table-cell">{cells.resultingLevel ?? "—"}</NumberCell>
                </tr>
              ))}
            </tbody>
          </TableBox>
        </WoodcuttingTableFrame>
      </CardContent>
    </Card>
  );
}
