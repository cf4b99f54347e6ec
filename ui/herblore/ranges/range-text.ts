// How a herb range reads on the pages: the counts 8 runs in 10 fall between.
import type { HerbRange } from "../../lib/calc/ops/ranges";
import { formatInteger } from "../../shell/format";

/** "530–574" (one count when both ends meet). */
export function rangeText(range: HerbRange): string {
  return range.p10 === range.p90 ? formatInteger(range.p10) : `${formatInteger(range.p10)}–${formatInteger(range.p90)}`;
}
