// The two number formatters every figure on screen goes through. Pinned to
// en-US so the pre-rendered text and the browser's text are identical.
const integerFormat = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });
const decimalFormats = new Map<number, Intl.NumberFormat>();

function decimalFormat(digits: number): Intl.NumberFormat {
  let format = decimalFormats.get(digits);
  if (!format) {
    format = new Intl.NumberFormat("en-US", { maximumFractionDigits: digits });
    decimalFormats.set(digits, format);
  }
  return format;
}

// Rounding can leave a negative zero ("-0"); show it as plain 0.
const withoutNegativeZero = (x: number) => x + 0;

/** Rounds halves up (2.5 → 3, −2.5 → −2) and groups digits: 1,500. */
export function formatInteger(x: number): string {
  if (!Number.isFinite(x)) return integerFormat.format(x);
  return integerFormat.format(withoutNegativeZero(Math.round(x)));
}

/**
 * Rounds the exact binary value to `digits` places, halves away from zero
 * (1.25 → 1.3 but 0.35 → 0.3), then groups digits and drops trailing zeros.
 */
export function formatNumber(x: number, digits = 1): string {
  if (!Number.isFinite(x)) return integerFormat.format(x);
  const places = Math.min(100, Math.max(0, Math.trunc(digits)));
  const rounded = Number(x.toFixed(places));
  return decimalFormat(places).format(withoutNegativeZero(rounded));
}
