// How a number box's text reads as a number.

/**
 * Reads a number box's text as a decimal number: an emptied box reads as 0,
 * anything that is not a decimal number (or text the browser flagged as bad
 * input) reads as NaN, which callers ignore.
 */
export function readNumberBox(
  input: Pick<HTMLInputElement, "value"> & { validity?: Pick<ValidityState, "badInput"> },
): number {
  if (input.validity?.badInput) return Number.NaN;
  const text = input.value.trim();
  if (text === "") return 0;
  if (!/^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i.test(text)) return Number.NaN;
  return Number(text);
}
