import { Leaf, Sprout, Target, TrendingUp } from "lucide-react";
import type { CompostKey } from "../lib/calc/ops/herblore";
import { LevelField } from "../lib/LevelField";
import { herbloreTables } from "./herblore-data";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { boundsOf } from "../shell/settings/description";
import { Switch } from "../shell/ui/switch";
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
        <label htmlFor="herblore-gate" className="flex cursor-pointer items-center justify-between gap-4">
          <span className="flex flex-col gap-0.5">
            <span className="text-sm font-medium">Only count what I can make now</span>
            <span className="text-xs text-muted-foreground">
              Gate potions &amp; Mixology by your Herblore level. Off = full potential.
            </span>
          </span>
          <Switch id="herblore-gate" checked={settings.gateByLevel} onCheckedChange={actions.setGateByLevel} />
        </label>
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
        <select
          id="herblore-compost"
          value={settings.compost}
          onChange={(event) => actions.setCompost(event.currentTarget.value as CompostKey)}
          className="h-8 rounded-md border border-input bg-background px-2 text-sm shadow-xs outline-none focus-visible:border-ring focus-visible:ring-[3px] focus-visible:ring-ring/50"
        >
          {compostKeys.map((key) => (
            <option key={key} value={key}>
              {compostLabels[key]}
            </option>
          ))}
        </select>
      </div>
      <YieldBonusControls />
    </div>
  );
}
