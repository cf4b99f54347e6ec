// Stand-ins for the Smithing section's display helpers, until they land.
import type { Alloy } from "../../lib/calc/ops/smithing";
import { formatInteger, formatNumber } from "../../shell/format";

export const capitalize = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

export function alloyLabel(alloy: Alloy): string {
  return alloy.b ? `${capitalize(alloy.a)} + ${capitalize(alloy.b)} ${alloy.barsA}:${alloy.barsB}` : `${capitalize(alloy.a)} (pure)`;
}

const sign = (x: number) => (x < 0 ? "\u2212" : "+");
export const formatSignedGp = (x: number) => sign(x) + formatInteger(Math.abs(x));
export const formatSignedNumber = (x: number, digits: number) => sign(x) + formatNumber(Math.abs(x), digits);

export function formatDuration(seconds: number): string {
  const t = Math.max(0, Math.round(seconds));
  if (t < 60) return `${t}s`;
  const m = Math.floor(t / 60);
  if (m < 60) return t % 60 ? `${m}m ${t % 60}s` : `${m}m`;
  const h = Math.floor(m / 60);
  return m % 60 ? `${h}h ${m % 60}m` : `${h}h`;
}
