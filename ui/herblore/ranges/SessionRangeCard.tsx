import { Hourglass } from "lucide-react";
import { useMemo } from "react";
import type { SessionRange } from "../../lib/calc/ops/ranges";
import { cn } from "../../shell/cn";
import { formatNumber } from "../../shell/format";
import { usePickedSettings } from "../../shell/settings/plan-holder";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { Chart } from "../../shell/ui/chart/Chart";
import { FiguresStatus, PendingFigures } from "../../shell/ui/pending";
import {
  COMPACT_CELL,
  COMPACT_HEADER_FIGURE,
  COMPACT_HEADER_LEFT,
  COMPACT_NAME_CELL,
  TABLE_TEXT,
} from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { SESSION_RANGE_FIELDS } from "../compute-args";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rangeText } from "./range-text";
import { sessionChart } from "./session-chart";
import { useLiveAnswer } from "./use-live-answer";

function SessionTable({ session }: { session: SessionRange }) {
  return (
    <TableScroll label="Herbs in the session">
      <table className={cn("w-full", TABLE_TEXT)} data-testid="session-ranges">
        <thead>
          <tr className="border-b text-xs text-muted-foreground">
            <th className={COMPACT_HEADER_LEFT}>Herb</th>
            <th className={COMPACT_HEADER_FIGURE}>Expected</th>
            <th className={COMPACT_HEADER_FIGURE}>8 of 10 sessions</th>
          </tr>
        </thead>
        <tbody className="tabular-nums">
          {session.rows.map((row) => (
            <tr key={row.herbId}>
              <td className={COMPACT_NAME_CELL}>{row.herbName}</td>
              <td className={COMPACT_CELL}>{formatNumber(row.expected)}</td>
              <td className={COMPACT_CELL}>{rangeText(row)}</td>
            </tr>
          ))}
        </tbody>
        <tfoot className="tabular-nums">
          <tr className="border-t font-medium" data-testid="session-ranges-total">
            <td className={COMPACT_NAME_CELL}>All herbs</td>
            <td className={COMPACT_CELL}>{formatNumber(session.total.expected)}</td>
            <td className={cn(COMPACT_CELL, "text-primary")}>{rangeText(session.total)}</td>
          </tr>
        </tfoot>
      </table>
    </TableScroll>
  );
}

function SessionFigures({ session, monsterName }: { session: SessionRange; monsterName: string }) {
  const chart = useMemo(() => sessionChart(session), [session]);
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-muted-foreground" data-testid="session-kills">
        {formatNumber(session.kills)} kills of {monsterName}.
      </p>
      <SessionTable session={session} />
      {chart && (
        <Chart
          data={chart}
          height={180}
          caption={`The chance of each count of herbs in the session at ${monsterName}`}
          data-testid="session-chart"
        />
      )}
    </div>
  );
}

/** A farming session at the selected monster: each herb's expected count and the range 8 sessions in 10 land in. */
export function SessionRangeCard({ monsterId, monsterName }: { monsterId: number; monsterName: string }) {
  const { state } = useHerbloreSettings();
  const settings = usePickedSettings(state, SESSION_RANGE_FIELDS);
  const args = useMemo(() => ({ monsterId, ...settings }), [monsterId, settings]);
  const { answer, pending, failed } = useLiveAnswer("herblore.sessionRange", args);
  const session = answer?.value;
  let body;
  if (session) body = <SessionFigures session={session} monsterName={monsterName} />;
  else body = <FiguresStatus what="ranges" failed={failed} />;
  const hours = formatNumber(state.sessionHours);
  return (
    <Card data-testid="session-card">
      <CardHeader
        icon={<Hourglass aria-hidden />}
        title={`Herbs in ${hours} hour${hours === "1" ? "" : "s"}`}
        description="Your session's expected herbs, and the range 8 of 10 sessions land in. Set the hours beside the kill rate."
      />
      <CardContent>
        <PendingFigures pending={pending} data-testid="session-figures">
          {body}
        </PendingFigures>
      </CardContent>
    </Card>
  );
}
