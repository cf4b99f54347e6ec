// The summary every timing benchmark prints: the spread of its samples, in ms.

export interface Stats {
  min: number;
  median: number;
  p90: number;
  max: number;
  /** "median    1.23 ms, p90    2.34 ms", as `statsText` writes it with the options given. */
  text: string;
}

export interface StatsTextOptions {
  /** The minimum first. */
  withMin?: boolean;
  /** Each figure padded to this many characters. */
  width?: number;
}

/** "median  1.23 ms, p90  2.34 ms", with the minimum first when asked. */
export function statsText(s: Omit<Stats, "text">, { withMin = false, width = 7 }: StatsTextOptions = {}): string {
  const ms = (value: number) => `${value.toFixed(2).padStart(width)} ms`;
  return `${withMin ? `min ${ms(s.min)}, ` : ""}median ${ms(s.median)}, p90 ${ms(s.p90)}`;
}

/** Quantiles by the nearest lower rank (the median of an even count is the upper middle sample). */
export function stats(values: readonly number[], text?: StatsTextOptions): Stats {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const figures = { min: sorted[0], median: at(0.5), p90: at(0.9), max: sorted[sorted.length - 1] };
  return { ...figures, text: statsText(figures, text) };
}
