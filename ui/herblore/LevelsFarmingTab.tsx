import { Leaf, Sprout, Target, TrendingUp } from "lucide-react";
import { LevelField } from "../shell/settings/LevelField";
import { herbloreTables } from "./herblore-data";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { boundsOf } from "../shell/settings/description";
import { Select } from "../shell/ui/select";
import { SwitchRow } from "../shell/ui/switch-row";
import { YieldBonusControls } from "./YieldBonusControls";

/** Levels, the level gate, the target, and the farming setup of the seed yield model. */
export function LevelsFarmingTab() {
  const { state: settings, actions, fields } = useHerbloreSettings();
  const { compostKeys, compostLabels } = herbloreTables();
  return (
    <div className="flex flex-col gap-5">
      <LevelField
        label="Farming level"
        icon={Sprout}
        id="farming-level"
        value={settings.farmingLevel}
        onChange={actions.setFarmingLevel}
        bounds={boundsOf(fields.farmingLevel)}
      />
      <div className="flex flex-col gap-4 rounded-lg border bg-muted/40 p-4">
        <LevelField
          label="Herblore level"
          icon={TrendingUp}
          id="herblore-level"
          value={settings.herbloreLevel}
          onChange={actions.setHerbloreLevel}
          bounds={boundsOf(fields.herbloreLevel)}
        />
        <SwitchRow
          id="herblore-gate"
          title="Only count what I can make now"
          description="Gate potions & Mixology by your Herblore level. Off = full potential."
          checked={settings.gateByLevel}
          onCheckedChange={actions.setGateByLevel}
        />
      </div>
      <LevelField
        label="Target level"
        icon={Target}
        id="target-level"
        value={settings.targetLevel}
        onChange={actions.setTargetLevel}
        bounds={boundsOf(fields.targetLevel)}
      />
      <div className="flex items-center justify-between gap-3">
        <label htmlFor="herblore-compost" className="flex items-center gap-1.5 text-sm font-medium">
          <Leaf className="size-4 text-muted-foreground" aria-hidden />
          Compost
        </label>
        <Select
          id="herblore-compost"
          value={settings.compost}
          onValueChange={actions.setCompost}
          options={compostKeys.map((key) => ({ value: key, label: compostLabels[key] }))}
        />
      </div>
      <YieldBonusControls />
    </div>
  );
}
