import { Gauge, Info, Lock } from "lucide-react";
import { Card, CardContent, CardHeader } from "../shell/ui/card";
import { TargetReachedBanner } from "../shell/skill/TargetReachedBanner";
import { Banner } from "../shell/ui/banner";
import { SegmentedControl } from "../shell/ui/segmented";
import type { SupplyMode } from "../lib/calc/ops/fletching";
import { useFletchingSettings } from "./FletchingSettingsProvider";
import { ValeTotemsChips } from "./ValeTotemsChips";
import { ValeTotemsFootnotes } from "./ValeTotemsFootnotes";
import { useValeTotemsPlan } from "./ValeTotemsPlanProvider";
import { ValeTotemsTable } from "./ValeTotemsTable";
import { fletchingData, lockBannerText } from "./vale-totems-text";

const SUPPLY_MODES: readonly { value: SupplyMode; label: string }[] = [
  { value: "banked", label: "Logs already banked" },
  { value: "selfSufficient", label: "Chop during the activity" },
];

/** The Vale Totems card: supply mode, chips, banners, one row per log, and the model's footnotes. */
export function ValeTotemsRateTable() {
  const { state, actions } = useFletchingSettings();
  const { result } = useValeTotemsPlan();
  const chopDuring = state.supplyMode === "selfSufficient";
  const locked = result.currentLevel < fletchingData().constants.valeTotemsFletchingRequirement;
  return (
    <Card>
      <CardHeader
        icon={<Gauge aria-hidden />}
        title="Rate table"
        description="One row per log in fixed oak → redwood order, with the logs consumed and hours run to reach your target level. Building totems requires the Vale Totems miniquest and 20 Fletching."
      />
      <CardContent className="flex flex-col gap-4">
        <SegmentedControl
          label="Log supply mode"
          options={SUPPLY_MODES}
          value={state.supplyMode}
          onChange={actions.setSupplyMode}
          className="w-full sm:w-fit sm:[&>button]:whitespace-nowrap"
        />
        <ValeTotemsChips state={state} plan={result} />
        {chopDuring && (
          <p className="flex items-start gap-1.5 text-xs text-muted-foreground" data-testid="chop-model-note">
            <Info className="mt-0.5 size-3.5 shrink-0" aria-hidden />
            the wiki publishes no XP/h for this mode, so it is modeled from wiki chop mechanics at the ideal continuous
            rate; real rates lose roughly 5 to 20% to tree falls and respawns (worst for magic)
          </p>
        )}
        {result.targetReached && (
          <TargetReachedBanner currentLevel={result.currentLevel} targetLevel={state.targetLevel} />
        )}
        {locked && <Banner icon={Lock}>{lockBannerText()}</Banner>}
        <ValeTotemsTable rows={result.rows} mode={state.supplyMode} targetReached={result.targetReached} />
        <ValeTotemsFootnotes state={state} />
      </CardContent>
    </Card>
  );
}
