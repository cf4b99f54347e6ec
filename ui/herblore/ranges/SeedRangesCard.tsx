import { Sprout } from "lucide-react";
import type { SeedRanges } from "../../lib/calc/ops/ranges";
import { cn } from "../../shell/cn";
import { formatInteger } from "../../shell/format";
import { usePickedSettings } from "../../shell/settings/plan-holder";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { FiguresStatus, PendingFigures } from "../../shell/ui/pending";
import {
  COMPACT_CELL,
  COMPACT_HEADER_FIGURE,
  COMPACT_HEADER_LEFT,
  COMPACT_NAME_CELL,
  TABLE_TEXT,
} from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { useBank } from "../BankProvider";
import { SEED_RANGE_FIELDS } from "../compute-args";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rangeText } from "./range-text";
import { useLiveAnswer } from "./use-live-answer";

function RangesTable({ ranges }: { ranges: SeedRanges }) {
  return (
    <TableScroll label="Herbs from your seeds">
      <table className={cn("w-full", TABLE_TEXT)} data-testid="seed-ranges">
        <thead>
          <tr className="border-b text-xs text-muted-foreground">
            <th className={COMPACT_HEADER_LEFT}>Herb</th>
            <th className={COMPACT_HEADER_FIGURE}>Seeds</th>
            <th className={COMPACT_HEADER_FIGURE}>Expected</th>
            <th className={COMPACT_HEADER_FIGURE}>8 of 10 runs</th>
          </tr>
        </thead>
        <tbody className="tabular-nums">
          {ranges.herbs.map((herb) => (
            <tr key={herb.herbId}>
              <td className={COMPACT_NAME_CELL}>{herb.herbName}</td>
              <td className={COMPACT_CELL}>{formatInteger(herb.seeds)}</td>
              <td className={COMPACT_CELL}>{formatInteger(herb.expected)}</td>
              <td className={COMPACT_CELL}>{rangeText(herb)}</td>
            </tr>
          ))}
        </tbody>
        {ranges.herbs.length > 1 && (
          <tfoot className="tabular-nums">
            <tr className="border-t font-medium" data-testid="seed-ranges-total">
              <td className={COMPACT_NAME_CELL}>All seeds</td>
              <td className={COMPACT_CELL}>{formatInteger(ranges.seeds)}</td>
              <td className={COMPACT_CELL}>{formatInteger(ranges.total.expected)}</td>
              <td className={cn(COMPACT_CELL, "text-primary")}>{rangeText(ranges.total)}</td>
            </tr>
          </tfoot>
        )}
      </table>
    </TableScroll>
  );
}

/** The herbs the banked seeds grow into: the expected count and the range 8 runs in 10 fall within. */
export function SeedRangesCard() {
  const { result } = useBank();
  const { state } = useHerbloreSettings();
  const args = usePickedSettings(state, SEED_RANGE_FIELDS);
  const { answer, pending, failed } = useLiveAnswer("herblore.seedRange", args);
  if (!result.herbAggregate.herbs.some((herb) => herb.seedCount > 0)) return null;
  const ranges = answer?.value;
  let body;
  if (ranges && ranges.herbs.length > 0) body = <RangesTable ranges={ranges} />;
  else body = <FiguresStatus what="ranges" failed={failed} />;
  return (
    <Card data-testid="seed-ranges-card">
      <CardHeader
        icon={<Sprout aria-hidden />}
        title="Herbs from your seeds"
        description="What your banked seeds grow into: the expected herbs, and the range 8 of 10 harvests land in."
      />
      <CardContent>
        <PendingFigures pending={pending} data-testid="seed-ranges-figures">
          {body}
        </PendingFigures>
      </CardContent>
    </Card>
  );
}
