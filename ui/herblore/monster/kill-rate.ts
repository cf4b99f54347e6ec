export const MAX_KILLS_PER_HOUR = 10000;

/** A typed kill rate limited to 0 … 10000, fractions kept. */
export const clampKillsPerHour = (kills: number) => Math.min(MAX_KILLS_PER_HOUR, Math.max(0, kills));
