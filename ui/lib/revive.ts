// Validators for settings read back from local storage: a stored value of the
// wrong type never reaches a tool. A string holding a number is not a number.

/** A finite number floored and clamped to [min, max]; anything else gives the fallback. */
export function clampInteger(value: unknown, min: number, max: number, fallback: number): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return fallback;
  return Math.min(max, Math.max(min, Math.floor(value)));
}

/** Exact XP: a finite number clamped to 0..200,000,000; anything else (null included) is null, "no XP entered". */
export function reviveNullableXp(value: unknown): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  return clampInteger(value, 0, 200_000_000, 0);
}

export function asBoolean(value: unknown, fallback: boolean): boolean {
  return typeof value === "boolean" ? value : fallback;
}

/** The value when it is one of the allowed strings, else the fallback. */
export function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return typeof value === "string" && (allowed as readonly string[]).includes(value) ? (value as T) : fallback;
}
