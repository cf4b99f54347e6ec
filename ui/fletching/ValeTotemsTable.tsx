import type { SupplyMode, ValeTotemCellValues, ValeTotemsPlanRow } from "../lib/calc/ops/fletching";
import { cn } from "../shell/cn";
import { formatNumber } from "../shell/format";
import { Badge } from "../shell/ui/badge";
import { CELL_X, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../shell/ui/table-classes";
import { TableScroll } from "../shell/ui/table-scroll";
import { formatHours, formatSeconds } from "./vale-totems-text";

const DASH = "—";
const shown = (value: number | null, format: (value: number) => string) => (value === null ? DASH : format(value));
const oneDecimal = (value: number) => formatNumber(value, 1);
const whole = (value: number) => formatNumber(value, 0);

const NUMBER = FIGURE_CELL;
/**
 * Column visibility by viewport width. The run figures show from 768 px in banked mode; in chop-during mode, whose
 * two extra columns leave them no room beside the sidebar, from 1024 px. The line under the log's name stands in
 * for them wherever they are hidden (with the cycle too where the table is wide enough to show it).
 */
const runColumns = (mode: SupplyMode) => (mode === "selfSufficient" ? "hidden lg:table-cell" : "hidden md:table-cell");
const runLine = (mode: SupplyMode) => (mode === "selfSufficient" ? "lg:hidden" : "md:hidden");
const FROM_SM = "hidden sm:table-cell";
const FROM_LG = "hidden lg:table-cell";

function LogCell({ row, cells, mode }: { row: ValeTotemsPlanRow; cells: ValeTotemCellValues; mode: SupplyMode }) {
  const { totemLog: log } = row;
  const chop = row.rates.selfSufficient;
  const chopDuring = mode === "selfSufficient";
  const compact =
    cells.runsPerHour === null || cells.xpPerRun === null
      ? "— runs/h · — xp/run"
      : `${oneDecimal(cells.runsPerHour)} runs/h · ${oneDecimal(cells.xpPerRun)} xp/run`;
  const badges = [
    !row.fletchingEligible && (
      <Badge key="fletching" variant="outline">
        Fletching {log.fletchingLevel}
      </Badge>
    ),
    chopDuring && chop === null && (
      <Badge key="banked-only">
        <span className="hidden sm:inline">no choppable redwoods in the valley, banked only</span>
        <span className="sm:hidden">banked only</span>
      </Badge>
    ),
    chopDuring && chop !== null && !chop.woodcuttingEligible && (
      <Badge key="woodcutting" variant="outline">
        Woodcutting {log.woodcuttingLevel}
      </Badge>
    ),
  ].filter(Boolean);
  return (
    <td className={cn(CELL_X, "py-2")}>
      <div className="font-medium">{log.name}</div>
      <div className="text-xs text-muted-foreground">
        Fletching {log.fletchingLevel}
        <span className={runLine(mode)}> · {compact}</span>
        {/* Between 768 and 1024 px chop-during mode hides the run columns, the cycle among them. */}
        {chopDuring && (
          <span className="hidden md:inline lg:hidden"> · {shown(cells.cycleSeconds, formatSeconds)} cycle</span>
        )}
      </div>
      {badges.length > 0 && (
        <div className="mt-1 flex flex-wrap gap-1" data-testid="badges">
          {badges}
        </div>
      )}
    </td>
  );
}

function RateRow({ row, mode, targetReached }: { row: ValeTotemsPlanRow; mode: SupplyMode; targetReached: boolean }) {
  const cells = row.cells[mode];
  const chopDuring = mode === "selfSufficient";
  const woodcuttingShort = chopDuring && row.rates.selfSufficient?.woodcuttingEligible === false;
  const usable = row.fletchingEligible && !woodcuttingShort;
  return (
    <tr className={cn("border-b last:border-0", !usable && "dimmed")} data-testid={`row-${row.totemLog.id}`}>
      <LogCell row={row} cells={cells} mode={mode} />
      <td className={cn(NUMBER, runColumns(mode))}>{shown(cells.xpPerRun, oneDecimal)}</td>
      <td className={cn(NUMBER, runColumns(mode))}>{shown(cells.cycleSeconds, formatSeconds)}</td>
      <td className={cn(NUMBER, runColumns(mode))}>{shown(cells.runsPerHour, oneDecimal)}</td>
      {chopDuring && <td className={cn(NUMBER, FROM_SM)}>{shown(cells.gatherSecondsPerRun, formatSeconds)}</td>}
      <td className={cn(NUMBER, "font-semibold")}>{shown(cells.fletchingXpPerHour, oneDecimal)}</td>
      {chopDuring && (
        <td className={cn(NUMBER, FROM_LG)}>
          {shown(cells.woodcuttingXpPerHour, oneDecimal)}
          {cells.woodcuttingXpPerHour !== null && (
            <div className="text-xs text-muted-foreground">Woodcutting {row.totemLog.woodcuttingLevel}</div>
          )}
        </td>
      )}
      <td className={NUMBER}>{targetReached ? DASH : shown(cells.logsToTarget, whole)}</td>
      <td className={NUMBER}>{targetReached ? DASH : shown(cells.hoursToTarget, formatHours)}</td>
    </tr>
  );
}

/** One row per log in table order; the cells are the core's for the shown supply mode. */
export function ValeTotemsTable({
  rows,
  mode,
  targetReached,
}: {
  rows: ValeTotemsPlanRow[];
  mode: SupplyMode;
  targetReached: boolean;
}) {
  const chopDuring = mode === "selfSufficient";
  const head = FIGURE_HEADER;
  return (
    <TableScroll label="Vale Totems rates by log">
      <table className={cn("w-full", TABLE_TEXT)} data-testid="vale-totems-table">
        <thead className="border-b text-muted-foreground">
          <tr>
            <th className={cn(CELL_X, "py-2 text-left align-bottom font-medium")}>Log</th>
            <th className={cn(head, runColumns(mode))}>XP/run</th>
            <th className={cn(head, runColumns(mode))}>Cycle</th>
            <th className={cn(head, runColumns(mode))}>Runs/h</th>
            {chopDuring && <th className={cn(head, FROM_SM)}>Gather/run</th>}
            <th className={cn(head, "font-semibold text-foreground")}>Fletching XP/h</th>
            {chopDuring && <th className={cn(head, FROM_LG)}>Woodcutting XP/h</th>}
            <th className={head}>Logs</th>
            <th className={head}>Hours</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <RateRow key={row.totemLog.id} row={row} mode={mode} targetReached={targetReached} />
          ))}
        </tbody>
      </table>
    </TableScroll>
  );
}
