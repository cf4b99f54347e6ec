// What the one chart component draws: x values shared by every series, each
// series drawn as a line, a dotted reference line, steps or bars, in a colour of
// the theme. The same figures make the table that stands in for the chart.

export type ChartStyle = "line" | "dotted" | "step" | "bars";

export interface ChartSeries {
  label: string;
  /** One value per x; null leaves a gap. */
  values: readonly (number | null)[];
  style: ChartStyle;
  /** A colour token of the theme, such as "--primary": read when drawing, so a theme change redraws it. */
  colour: string;
  /** Left out of the table (a reference line the table's caption states). */
  notInTable?: boolean;
}

export interface ChartMark {
  value: number;
  label: string;
}

export interface ChartAxis {
  label: string;
  /** Writes a value on the axis and in the table. */
  format: (value: number) => string;
  /** Ticks at these values with these labels in place of evenly spaced ones (thinned where they would touch). */
  marks?: readonly ChartMark[];
}

export interface ChartData {
  /** Ascending; a value may repeat (a jump drawn upright, as from a bank at hour 0). */
  x: readonly number[];
  series: readonly ChartSeries[];
  xAxis: ChartAxis;
  yAxis: ChartAxis;
}

/**
 * The marks far enough apart to be read: the first and the last always, a mark
 * between them only when it lies `minGap` or more from the last one kept and
 * from the last mark. `toPixels` places a value on the axis.
 */
export function readableMarks(
  marks: readonly ChartMark[],
  toPixels: (value: number) => number,
  minGap: number,
): ChartMark[] {
  if (marks.length <= 2) return [...marks];
  const last = marks[marks.length - 1];
  const kept: ChartMark[] = [marks[0]];
  for (const mark of marks.slice(1, -1)) {
    const gapBefore = Math.abs(toPixels(mark.value) - toPixels(kept[kept.length - 1].value));
    const gapAfter = Math.abs(toPixels(last.value) - toPixels(mark.value));
    if (gapBefore >= minGap && gapAfter >= minGap) kept.push(mark);
  }
  kept.push(last);
  return kept;
}
