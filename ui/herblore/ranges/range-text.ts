// How a herb range reads on the pages: the counts 8 runs in 10 fall between.
import type { HerbRange } from "../../lib/calc/ops/ranges";
import { formatInteger } from "../../shell/format";

/** "530–574" (one count when both ends meet). */
export function rangeText(range: HerbRange): string {
  return range.p10 === range.p90
    ? formatInteger(range.p10)
    : `${formatInteger(range.p10)}–${formatInteger(range.p90)}`;
}

/** "552 herbs expected, 530–574 in 8 of 10 runs" */
export function expectedAndRange(range: HerbRange): string {
  const herbs = formatInteger(range.expected);
  return `${herbs} herb${herbs === "1" ? "" : "s"} expected, ${rangeText(range)} in 8 of 10 runs`;
}
