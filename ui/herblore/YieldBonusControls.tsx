// The farming tab's yield bonuses: gear, diaries and the patches of the run,
// with the Ranarr weed yield they give, from the core.
import { BookOpen, Flower2, Scissors, Shirt, Sprout } from "lucide-react";
import { useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { HerbPatchId } from "../lib/calc/ops/herblore";
import { formatNumber } from "../shell/format";
import { Select } from "../shell/ui/select";
import { SwitchRow } from "../shell/ui/switch-row";
import { usePickedSettings } from "../shell/settings/plan-holder";
import { YIELD_FIELDS } from "./compute-args";
import { herbloreTables } from "./herblore-data";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";

function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <fieldset className="flex flex-col gap-3">
      <legend className="mb-2 text-xs font-medium tracking-wide text-muted-foreground uppercase">{title}</legend>
      {children}
    </fieldset>
  );
}

export function YieldBonusControls() {
  const { state, actions } = useHerbloreSettings();
  const settings = state;
  const { herbPatches, kandarinDiaryKeys, kandarinDiaryLabels, saveBonusPercent: bonus } = herbloreTables();
  const chosen = new Set(settings.herbPatches);
  const { medium, hard, elite } = bonus.kandarinDiary;

  const togglePatch = (id: HerbPatchId, on: boolean) =>
    actions.setHerbPatches(herbPatches.map((patch) => patch.id).filter((p) => (p === id ? on : chosen.has(p))));

  const yieldArgs = usePickedSettings(settings, YIELD_FIELDS);
  const ranarrYield = useMemo(
    () => calc("herblore.expectedYieldPerSeed", { herbId: "ranarr", ...yieldArgs }),
    [yieldArgs],
  );
  const patchCount = settings.herbPatches.length;

  return (
    <div className="flex flex-col gap-5">
      <Group title="Gear">
        <SwitchRow
          id="herblore-secateurs"
          icon={Scissors}
          title="Magic secateurs"
          description={`+${bonus.magicSecateurs}% chance to save a life on every herb patch.`}
          checked={settings.magicSecateurs}
          onCheckedChange={actions.setMagicSecateurs}
        />
        <SwitchRow
          id="herblore-farming-cape"
          icon={Shirt}
          title="Farming cape"
          description={`+${bonus.farmingCape}% on every herb patch, on top of the secateurs.`}
          checked={settings.farmingCape}
          onCheckedChange={actions.setFarmingCape}
        />
        <SwitchRow
          id="herblore-attas"
          icon={Flower2}
          title="Attas plant"
          description={`Growing in the anima patch: +${bonus.attasPlant}% on every herb patch.`}
          checked={settings.attasPlant}
          onCheckedChange={actions.setAttasPlant}
        />
      </Group>

      <Group title="Diaries">
        <div className="flex items-center justify-between gap-3">
          <label htmlFor="herblore-kandarin" className="flex flex-col gap-0.5">
            <span className="flex items-center gap-1.5 text-sm font-medium">
              <BookOpen className="size-4 text-muted-foreground" aria-hidden />
              Kandarin Diary
            </span>
            <span className="text-xs text-muted-foreground">
              At Catherby: medium +{medium}%, hard +{hard}%, elite +{elite}%.
            </span>
          </label>
          <Select
            id="herblore-kandarin"
            value={settings.kandarinDiary}
            onValueChange={actions.setKandarinDiary}
            options={kandarinDiaryKeys.map((key) => ({ value: key, label: kandarinDiaryLabels[key] }))}
          />
        </div>
        <SwitchRow
          id="herblore-kourend"
          icon={BookOpen}
          title="Kourend & Kebos Diary (hard)"
          description={`+${bonus.kourendHardDiary}% at Hosidius and the Farming Guild.`}
          checked={settings.kourendHardDiary}
          onCheckedChange={actions.setKourendHardDiary}
        />
      </Group>

      <Group title="Patches in your run">
        <div className="grid grid-cols-2 gap-x-4 gap-y-2">
          {herbPatches.map((patch) => {
            const on = chosen.has(patch.id);
            // A run has at least one patch: the last one stays ticked.
            const last = on && patchCount === 1;
            return (
              <label
                key={patch.id}
                className={last ? "flex items-center gap-2 text-sm opacity-60" : "flex items-center gap-2 text-sm"}
              >
                <input
                  type="checkbox"
                  className="size-4 accent-primary"
                  checked={on}
                  disabled={last}
                  onChange={(event) => togglePatch(patch.id, event.currentTarget.checked)}
                />
                {patch.name}
              </label>
            );
          })}
        </div>
      </Group>

      <p className="flex items-center gap-1.5 rounded-lg bg-muted/40 px-3 py-2 text-sm" aria-live="polite">
        <Sprout className="size-4 shrink-0 text-muted-foreground" aria-hidden />
        <span>
          Ranarr weed: <span className="font-semibold text-primary tabular-nums">{formatNumber(ranarrYield, 2)}</span>{" "}
          herbs per seed, averaged over {patchCount} patch{patchCount === 1 ? "" : "es"}.
        </span>
      </p>
    </div>
  );
}
