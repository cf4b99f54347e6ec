import { Layers } from "lucide-react";
import { boundsOf } from "../shell/settings/description";
import { NumberBox } from "../shell/ui/NumberBox";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

/** "Logs to gather": the number of logs to keep. */
export function GatherQuantityBox() {
  const { state, actions, fields } = useWoodcuttingSettings();
  return (
    <div className="flex items-center gap-2">
      <label htmlFor="woodcutting-gather-quantity" className="flex items-center gap-1.5 text-sm font-medium">
        <Layers className="size-4 text-muted-foreground" aria-hidden />
        Logs to gather
      </label>
      <NumberBox
        id="woodcutting-gather-quantity"
        bounds={boundsOf(fields.gatherQuantity)}
        value={state.gatherQuantity}
        onCommit={actions.setGatherQuantity}
        className="h-8 w-28 font-mono tabular-nums"
      />
    </div>
  );
}
