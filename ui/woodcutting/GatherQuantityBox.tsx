import { Layers } from "lucide-react";
import { calc } from "../lib/calc";
import { NumberBox } from "../shell/ui/NumberBox";
import { woodcuttingData } from "./axe/axe-table";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

/** A typed quantity as stored: floored and held to 1..1,000,000 (the field's own load rule). */
export const clampGatherQuantity = (typed: number) =>
  calc("woodcutting.reviveSettings", { gatherQuantity: typed }).gatherQuantity;

/** "Logs to gather": the number of logs to keep. */
export function GatherQuantityBox() {
  const { state, actions } = useWoodcuttingSettings();
  const { gatherQuantityMin, gatherQuantityMax } = woodcuttingData().constants;
  return (
    <div className="flex items-center gap-2">
      <label htmlFor="woodcutting-gather-quantity" className="flex items-center gap-1.5 text-sm font-medium">
        <Layers className="size-4 text-muted-foreground" aria-hidden />
        Logs to gather
      </label>
      <NumberBox
        id="woodcutting-gather-quantity"
        min={gatherQuantityMin}
        max={gatherQuantityMax}
        value={state.gatherQuantity}
        clamp={clampGatherQuantity}
        onCommit={actions.setGatherQuantity}
        className="h-8 w-28 font-mono tabular-nums"
      />
    </div>
  );
}
