import { Backpack, Gem, Hand, Percent } from "lucide-react";
import { formatInteger } from "../../shell/format";
import { smithingTables } from "../smithing-data";
import { boundsOf } from "../../shell/settings/description";
import { useSmithingSettings } from "../SmithingSettingsProvider";
import { NumberBox, SETTING_BOX } from "../../shell/ui/NumberBox";
import { RowTitle, SwitchRow } from "../../shell/ui/switch-row";

/** The Blast Furnace assumptions: the ironman penalty and the three gear switches. */
export function BlastFurnaceTab() {
  const { state, actions, fields } = useSmithingSettings();
  const { foremanGpPerHour: FOREMAN_GP_PER_HOUR, foremanGpPerHourCharos: FOREMAN_GP_PER_HOUR_CHAROS } =
    smithingTables();
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-1.5">
        <div className="flex items-center justify-between gap-3">
          <label htmlFor="bf-penalty">
            <RowTitle icon={Percent}>Ironman penalty</RowTitle>
          </label>
          <span className="flex items-center gap-1.5 text-sm">
            <NumberBox
              className={SETTING_BOX}
              id="bf-penalty"
              value={state.blastFurnacePenalty}
              bounds={boundsOf(fields.blastFurnacePenalty)}
              onCommit={actions.setBlastFurnacePenalty}
            />
            %
          </span>
        </div>
        <p className="text-xs text-muted-foreground">
          Slows both the ore-buy and smelt rates. 0 = wiki-efficient with staminas · 20 = default no-stamina ironman.
        </p>
      </div>
      <SwitchRow
        id="bf-coal-bag"
        icon={Backpack}
        title="Coal bag"
        description="Fewer coal trips, which raises the steel and mithril smelt rates (no effect on other bars)."
        checked={state.blastFurnaceCoalBag}
        onCheckedChange={actions.setBlastFurnaceCoalBag}
      />
      <SwitchRow
        id="bf-gauntlets"
        icon={Hand}
        title="Goldsmith gauntlets"
        description="Worn at the XP drop: gold bars give 56.2 XP instead of 22.5 (smelt pace dips slightly)."
        checked={state.blastFurnaceGauntlets}
        onCheckedChange={actions.setBlastFurnaceGauntlets}
      />
      <SwitchRow
        id="bf-charos"
        icon={Gem}
        title="Ring of charos (a)"
        description={`Halves the below-60 foreman fee (${formatInteger(FOREMAN_GP_PER_HOUR)} → ${formatInteger(FOREMAN_GP_PER_HOUR_CHAROS)} gp/hour).`}
        checked={state.blastFurnaceCharos}
        onCheckedChange={actions.setBlastFurnaceCharos}
      />
    </div>
  );
}
