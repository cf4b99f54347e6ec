import type { FletchingSettings as FletchingSettingsState } from "../lib/calc/ops/fletching";
import {
  bankingCalibrationLine,
  decorationBasisLine,
  DOWNTIME_CAVEAT_LINE,
  knifeRunSecondsLabel,
} from "./vale-totems-text";

/** What the figures assume and leave out, in small print under the table. */
export function ValeTotemsFootnotes({ state }: { state: FletchingSettingsState }) {
  const lines = [
    state.fletchingKnife &&
      `Fletching knife: ${knifeRunSecondsLabel(state.logBasket)}. It speeds the fletching actions in both modes; chopping speed never changes.`,
    decorationBasisLine(state.supplyMode, state.fletchDecorations),
    DOWNTIME_CAVEAT_LINE,
    bankingCalibrationLine(),
    "Not modeled: ent trails (+15% XP), wrong-spirit penalties (assumed zero), and Construction side XP (≈ 1 × your Construction level per totem).",
    "The wiki's XP/h ranges apply to the decorations-off banked default; fletching decorations en route intentionally exceeds them.",
  ].filter((line): line is string => typeof line === "string");
  return (
    <div className="flex flex-col gap-1 text-xs text-muted-foreground" data-testid="vale-totems-footnotes">
      {lines.map((line) => (
        <p key={line}>{line}</p>
      ))}
    </div>
  );
}
