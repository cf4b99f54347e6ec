import { Axe, Package, Slice, Sparkles, TreePine, type LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";
import { LevelField } from "../lib/LevelField";
import { cn } from "../shell/cn";
import { Switch } from "../herblore/ui/switch";
import { axeFallbackNote, woodcuttingAxeOptionLabel } from "./fletching-axes";
import { useFletchingSettings } from "./FletchingSettingsProvider";
import { fletchingData, knifeRunSecondsLabel } from "./vale-totems-text";
import type { WoodcuttingAxeId } from "../lib/calc/ops/woodcutting";
import { calc } from "../lib/calc";

function SwitchRow(props: {
  icon: LucideIcon;
  label: string;
  detail: ReactNode;
  checked: boolean;
  onChange: (on: boolean) => void;
  disabled?: boolean;
}) {
  const { icon: Icon, label, detail, checked, onChange, disabled = false } = props;
  const id = useId();
  return (
    <label
      htmlFor={id}
      className={cn("flex items-start justify-between gap-3 rounded-lg border p-3", disabled ? "pointer-events-none opacity-50" : "cursor-pointer")}
    >
      <span className="flex flex-col gap-1">
        <span className="flex items-center gap-1.5 text-sm font-medium">
          <Icon className="size-4 text-muted-foreground" aria-hidden />
          {label}
        </span>
        <span className="text-xs text-muted-foreground">{detail}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onChange} disabled={disabled} />
    </label>
  );
}

/** The Vale Totems assumptions: run shape, knife, decorations, and the tool's own Woodcutting level and axe. */
export function ValeTotemsTab() {
  const { state, actions } = useFletchingSettings();
  const chopDuring = state.supplyMode === "selfSufficient";
  const effective = calc("fletching.valeTotemsPlan", { woodcuttingLevel: state.woodcuttingLevel, axe: state.axe }).effectiveAxe;
  const fallback = axeFallbackNote(state.axe, effective);
  return (
    <div className="flex flex-col gap-3">
      <SwitchRow
        icon={Package}
        label="Log basket"
        detail="Carries 28 extra logs, so a full run builds all 8 totems (40 logs); without one, inventory space only covers a partial run of 5 totems (25 logs)."
        checked={state.logBasket}
        onChange={actions.setLogBasket}
      />
      <SwitchRow
        icon={Slice}
        label="Fletching knife"
        detail={`Speeds the fletching actions only: ${knifeRunSecondsLabel(state.logBasket)}. Chopping speed never changes.`}
        checked={state.fletchingKnife}
        onChange={actions.setFletchingKnife}
      />
      <SwitchRow
        icon={Sparkles}
        label="Fletch decorations en route"
        detail={
          chopDuring
            ? "Decorations are always included in chop-during mode."
            : "Adds 4 × shortbow (u) XP per totem. Off matches the wiki's headline banked rates (pre-fletched decorations withdrawn from the bank)."
        }
        checked={state.fletchDecorations}
        onChange={actions.setFletchDecorations}
        disabled={chopDuring}
      />
      <div className={cn("flex flex-col gap-3 rounded-lg border p-3", !chopDuring && "opacity-50")} data-testid="woodcutting-group">
        <p className="flex items-center gap-1.5 text-sm font-medium">
          <Axe className="size-4 text-muted-foreground" aria-hidden />
          Woodcutting
        </p>
        <LevelField
          label="Woodcutting level"
          icon={TreePine}
          id="fletching-woodcutting-level"
          value={state.woodcuttingLevel}
          onChange={actions.setWoodcuttingLevel}
        />
        <select
          aria-label="Axe"
          value={state.axe}
          onChange={(event) => actions.setAxe(event.currentTarget.value as WoodcuttingAxeId)}
          className="h-9 w-full rounded-md border bg-background px-3 text-sm"
        >
          {fletchingData().axes.map((axe) => (
            <option key={axe.id} value={axe.id}>
              {woodcuttingAxeOptionLabel(axe)}
            </option>
          ))}
        </select>
        <div className="flex flex-col gap-1 text-xs text-muted-foreground">
          {fallback && <p>{fallback}</p>}
          <p>Crystal is slightly faster if you own one.</p>
          {!chopDuring && <p>Used in chop-during mode only.</p>}
        </div>
      </div>
    </div>
  );
}
