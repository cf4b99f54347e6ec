import { Gauge } from "lucide-react";
import type { LogsToLevelRow } from "../lib/calc/ops/woodcutting";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { TargetReachedBanner } from "../shell/skill/TargetReachedBanner";
import { cn } from "../shell/cn";
import { CELL_X } from "../shell/ui/table-classes";
import { useLogsToLevelPlan } from "./LogsToLevelPlanProvider";
import { formatHours, HeaderCell, NumberCell, shown, TableBox, TreeCell } from "./table-cells";
import { WoodcuttingTableFrame } from "./WoodcuttingTableFrame";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export const RATIONS_WRINKLE_LINE =
  "Logs counts successful chops; with rations you keep 0.8 times that many logs and use one ration per chop.";

type Cells = LogsToLevelRow["cells"];

/** "802.7 logs/h · 67.5 xp/log", or dashes when the row has no rate. */
export function treeRowMetricsSubLineLabel(cells: Cells): string {
  return cells.chopRatePerHour === null
    ? "— logs/h · — xp/log"
    : `${shown(cells.chopRatePerHour, 1)} logs/h · ${shown(cells.xpPerLog, 1)} xp/log`;
}

/** The Logs to Level card: XP per hour, and logs and hours to the target, on every tree. */
export function LogsToLevelRateTable() {
  const { result: plan } = useLogsToLevelPlan();
  const { targetLevel } = useWoodcuttingSettings().state;
  const toTarget = (value: number | null, format: (v: number) => string) =>
    plan.targetReached || value === null ? "—" : format(value);
  return (
    <Card>
      <CardHeader
        icon={<Gauge aria-hidden />}
        title="Rate table"
        description="One row per tree in fixed oak to redwood order, with the logs chopped and hours run to reach your target Woodcutting level, at ideal continuous chop rates; the footnote lists real-world losses."
      />
      <CardContent>
        <WoodcuttingTableFrame
          plan={plan}
          rationsLine={RATIONS_WRINKLE_LINE}
          banner={
            plan.targetReached && <TargetReachedBanner currentLevel={plan.currentLevel} targetLevel={targetLevel} />
          }
        >
          <TableBox label="Logs to level by tree">
            <thead className="border-b text-muted-foreground">
              <tr>
                <th className={cn(CELL_X, "py-2 text-left align-bottom font-medium")}>Tree</th>
                <HeaderCell className="hidden md:table-cell">XP/log</HeaderCell>
                <HeaderCell className="hidden md:table-cell">Logs/h</HeaderCell>
                <HeaderCell className="font-semibold text-foreground">XP/h</HeaderCell>
                <HeaderCell>Logs</HeaderCell>
                <HeaderCell>Hours</HeaderCell>
              </tr>
            </thead>
            <tbody>
              {plan.rows.map(({ tree, rates, blanked, cells }) => (
                <tr
                  key={tree.id}
                  data-tree={tree.id}
                  className={cn("border-b last:border-0", !rates.eligible && "dimmed")}
                >
                  <TreeCell
                    tree={tree}
                    eligible={rates.eligible}
                    blanked={blanked}
                    narrowLine={treeRowMetricsSubLineLabel(cells)}
                  />
                  <NumberCell className="hidden md:table-cell">{shown(cells.xpPerLog, 1)}</NumberCell>
                  <NumberCell className="hidden md:table-cell">{shown(cells.chopRatePerHour, 1)}</NumberCell>
                  <NumberCell className="font-semibold">{shown(cells.xpPerHour, 1)}</NumberCell>
                  <NumberCell>{toTarget(cells.logsToTarget, (v) => shown(v, 0))}</NumberCell>
                  <NumberCell>{toTarget(cells.hoursToTarget, formatHours)}</NumberCell>
                </tr>
              ))}
            </tbody>
          </TableBox>
        </WoodcuttingTableFrame>
      </CardContent>
    </Card>
  );
}
