import { Package } from "lucide-react";
import type { ValeTotemsPlan } from "../lib/calc/ops/fletching";
import { Badge } from "../shell/ui/badge";
import { Button } from "../shell/ui/button";
import { AxeChip } from "../skill-parts/axes/AxeChip";
import type { FletchingSettings as FletchingSettingsState } from "../lib/calc/ops/fletching";
import { openFletchingSettings } from "./settings-opener";
import { bankingChipLabel, runShapeChipLabel } from "./vale-totems-text";

/** The run shape, the switches that are on, and banking or the axe swung, each chip opening its settings. */
export function ValeTotemsChips({ state, plan }: { state: FletchingSettingsState; plan: ValeTotemsPlan }) {
  const banked = state.supplyMode === "banked";
  return (
    <div className="flex flex-wrap items-center gap-2" data-testid="vale-totems-chips">
      <Button variant="outline" size="sm" className="h-7 text-xs" onClick={() => openFletchingSettings("valeTotems")}>
        <Package aria-hidden />
        {runShapeChipLabel(state.logBasket)}
      </Button>
      {state.fletchingKnife && <Badge>fletching knife: on</Badge>}
      {banked && state.fletchDecorations && <Badge>decorations en route: on</Badge>}
      {banked ? (
        <Badge>{bankingChipLabel()}</Badge>
      ) : (
        <AxeChip
          level={state.woodcuttingLevel}
          axe={state.axe}
          effectiveAxe={plan.effectiveAxe}
          onOpen={() => openFletchingSettings("valeTotems")}
        />
      )}
    </div>
  );
}
