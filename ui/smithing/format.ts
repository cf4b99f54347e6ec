// Text helpers shared by the Smithing pages. They format figures that come from
// the core; none of them computes a game figure.
import type { Alloy } from "../lib/calc/ops/smithing";
import { formatInteger, formatNumber } from "../shell/format";

const MINUS = "\u2212";
const twoDecimals = new Intl.NumberFormat("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 });

/** gp per XP with exactly two decimals: 11.33, 4.40, 1,234.50. */
export function formatGpPerXp(x: number): string {
  if (!Number.isFinite(x)) return formatNumber(x, 2);
  return twoDecimals.format(x + 0);
}

export function capitalize(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** "Bronze + Iron 9:19" for a two-metal alloy, "Steel (pure)" for a pure one. */
export function alloyLabel(alloy: Pick<Alloy, "a" | "barsA" | "b" | "barsB">): string {
  if (!alloy.b) return `${capitalize(alloy.a)} (pure)`;
  return `${capitalize(alloy.a)} + ${capitalize(alloy.b)} ${alloy.barsA}:${alloy.barsB}`;
}

/** 45s, 2m 5s, 2m, 1h 5m, 1h: seconds are dropped from one hour on. */
export function formatDuration(seconds: number): string {
  const total = Math.max(0, Math.floor(seconds + 0.5)) || 0;
  if (total < 60) return `${total}s`;
  const minutes = Math.floor(total / 60);
  if (minutes < 60) {
    const rest = total % 60;
    return rest === 0 ? `${minutes}m` : `${minutes}m ${rest}s`;
  }
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  return rest === 0 ? `${hours}h` : `${hours}h ${rest}m`;
}

const sign = (x: number) => (x < 0 ? MINUS : "+");

/** "+" for zero and gains, U+2212 for losses, even one that rounds to 0 ("−0"). */
export function formatSignedGp(x: number): string {
  return sign(x) + formatInteger(Math.abs(x));
}

export function formatSignedNumber(x: number, digits = 1): string {
  return sign(x) + formatNumber(Math.abs(x), digits);
}
