// A session's total herbs as bars: the chance of each span of herb counts.
import type { SessionRange } from "../../lib/calc/ops/ranges";
import { formatInteger, formatNumber } from "../../shell/format";
import type { ChartData } from "../../shell/ui/chart/chart-data";

export function sessionChart(session: SessionRange): ChartData | null {
  if (session.bars.length < 2) return null;
  const spans = new Map(session.bars.map((bar) => [bar.from, bar]));
  const herbs = (value: number) => {
    const bar = spans.get(value);
    return bar && bar.to > bar.from
      ? `${formatInteger(bar.from)}–${formatInteger(bar.to)} herbs`
      : `${formatInteger(value)} herbs`;
  };
  return {
    x: session.bars.map((bar) => bar.from),
    series: [
      {
        label: "Chance",
        values: session.bars.map((bar) => bar.probability * 100),
        style: "bars",
        colour: "--primary",
      },
    ],
    xAxis: { label: "Herbs in the session", format: herbs },
    yAxis: { label: "Chance", format: (value) => `${formatNumber(value)}%` },
  };
}
