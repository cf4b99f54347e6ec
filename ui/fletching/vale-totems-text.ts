// The texts the Vale Totems page prints about its model, with every number
// taken from the core's run constants.
import { calc } from "../lib/calc";
import type { FletchingData, SupplyMode } from "../lib/calc/ops/fletching";
import { formatNumber } from "../shell/format";
import type { AxeLabelTexts } from "../skill-parts/axes/axe-labels";

let data: FletchingData | undefined;

/** The Vale Totems logs and run constants (read from the core once). */
export function fletchingData(): FletchingData {
  return (data ??= calc("fletching.data", {}));
}

const constants = () => fletchingData().constants;

export const formatHours = (hours: number) => formatNumber(hours, 1);
export const formatSeconds = (seconds: number) => `${formatNumber(seconds, 0)} s`;

/** "full run: 8 totems · 40 logs", or the partial run without a log basket. */
export function runShapeChipLabel(logBasket: boolean): string {
  const c = constants();
  const totems = logBasket ? c.totemsPerRunFull : c.totemsPerRunPartial;
  return `${logBasket ? "full run" : "partial run"}: ${totems} totems · ${totems * c.logsPerTotem} logs`;
}

/** "the full run drops 270 s → 250 s", or the partial run's times without a log basket. */
export function knifeRunSecondsLabel(logBasket: boolean): string {
  const c = constants();
  return logBasket
    ? `the full run drops ${c.runSecondsFull} s → ${c.runSecondsFullWithKnife} s`
    : `the partial run drops ${c.runSecondsPartial} s → ${c.runSecondsPartialWithKnife} s`;
}

export const bankingChipLabel = () => `+${constants().bankingSecondsPerRun} s banking/run`;

const DECORATION_TAIL =
  "modeled as 4 × the wood's shortbow (u) per totem (hiking staff for redwood); longbows give slightly more XP at +5 levels — not modeled";

/** Where decoration XP comes from in the shown mode. */
export function decorationBasisLine(mode: SupplyMode, fletchDecorations: boolean): string {
  if (mode === "selfSufficient") return `Decorations are mandatory in chop-during mode — ${DECORATION_TAIL}.`;
  if (fletchDecorations) return `Decorations fletched en route are ${DECORATION_TAIL}.`;
  return `Decorations arrive pre-fletched from the bank (no decoration XP counted); toggled on they are ${DECORATION_TAIL}.`;
}

export function bankingCalibrationLine(): string {
  const c = constants();
  return (
    `Banked runs add ${c.bankingSecondsPerRun} s of banking per run — calibrated so the ${c.runSecondsFull} s full run ` +
    "reproduces the wiki's observed 90 totems/h (its Strategies page elsewhere assumes 115/h — a wiki inconsistency)."
  );
}

export const DOWNTIME_CAVEAT_LINE =
  "Chop rates assume ideal continuous rolling — real rates lose ~5% (yew) to ~18% (magic) to tree falls and respawns, and " +
  "from yew up runs also wait on totem degradation. The valley has 2 oaks · 15 willows · many maples · 2 yews · 4 magic trees.";

export function lockBannerText(): string {
  const c = constants();
  return (
    `Vale Totems needs ${c.valeTotemsFletchingRequirement} Fletching, so rows unlock at ${c.valeTotemsUnlockLevelsLabel}. ` +
    "Every number below is live, so you can already see what each log will pay once you get there."
  );
}

/** The Fletching section's punctuation of the shared axe labels. */
export const FLETCHING_AXE_LABEL_TEXTS: AxeLabelTexts = {
  crystalRequirement: " — needs Song of the Elves + 50 Agility",
  fallbackJoin: " — ",
};
