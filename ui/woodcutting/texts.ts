// The fixed texts both Woodcutting tables print around their rows.
import { woodcuttingData } from "../skill-parts/axes/axe-table";

export const LUMBERJACK_OUTFIT_CHIP_LABEL = "lumberjack outfit: on";
export const FELLING_AXE_RATIONS_CHIP_LABEL = "felling axe + rations: on";
export const NOT_IN_GUILD_BADGE_LABEL = "not in the guild";

const guildBoost = () => woodcuttingData().constants.guildInvisibleLevelBoost;

/** "+7 in the guild". */
export const guildBoostChipLabel = () => `+${guildBoost()} in the guild`;

export const IDEAL_RATE_DOWNTIME_LINE =
  "Chop rates assume ideal continuous rolling; the wiki's published guild rates come in about 8% lower on yew, 12% on redwood, and 22% on magic (tree falls, respawns, walking between trees). The guild has 11 regular trees · 4 oaks · 7 willows · 13 maples · 17 yews · 8 magics · 2 redwoods (24 walls).";

export const guildBoostModelLine = () =>
  `Inside the guild an invisible +${guildBoost()} raises the success roll, and the wiki's chart formula extrapolates linearly past level 99 (chart-derived wiki behavior, not a quoted mechanic); the boost never unlocks a tree, and no forestry events or group boost occur inside the guild.`;

export const REDWOOD_CONFIDENCE_LINE =
  "The wiki flags its redwood dragon and crystal success pairs as possibly slightly off (they trace to whole-percent figures), so treat redwood rows as close estimates.";

export const REGULAR_TREES_LINE =
  "Regular trees are not listed: they fall after one log, so the success-roll model does not apply. Levels 1 to 15 take minutes on any regular tree near a bank.";

export const DROP_VERSUS_BANK_LINE =
  "Banking adds trips this model does not count; the wiki recommends dropping logs for maximum XP, and the guild has a bank chest by the magics and redwoods.";

export const NON_GOALS_LINE =
  "Not modeled: tick manipulation, the infernal axe, visible boosts (the dragon axe special, stews), and forestry events with their group boost (they occur outside the guild only).";

/** Both tables' footnotes in order, the table's own rations line (when given) before the last two. */
export function woodcuttingFootnotes(rationsLine: string | undefined): string[] {
  return [
    IDEAL_RATE_DOWNTIME_LINE,
    guildBoostModelLine(),
    REDWOOD_CONFIDENCE_LINE,
    REGULAR_TREES_LINE,
    ...(rationsLine ? [rationsLine] : []),
    DROP_VERSUS_BANK_LINE,
    NON_GOALS_LINE,
  ];
}

export const DATA_VERIFIED_DATE = "2026-07-28";
