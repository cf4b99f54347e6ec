import { Package, Slice, Sparkles, TreePine } from "lucide-react";
import { LevelField } from "../shell/settings/LevelField";
import { boundsOf } from "../shell/settings/description";
import { cn } from "../shell/cn";
import { SwitchRow } from "../shell/ui/switch-row";
import { AxeCaption, AxeSelect } from "../skill-parts/axes/AxeSelect";
import { useFletchingSettings } from "./FletchingSettingsProvider";
import { FLETCHING_AXE_LABEL_TEXTS, knifeRunSecondsLabel } from "./vale-totems-text";

/** The Vale Totems assumptions: run shape, knife, decorations, and the tool's own Woodcutting level and axe. */
export function ValeTotemsTab() {
  const { state, actions, fields } = useFletchingSettings();
  const chopDuring = state.supplyMode === "selfSufficient";
  return (
    <div className="flex flex-col gap-5">
      <SwitchRow
        id="fletching-log-basket"
        icon={Package}
        title="Log basket"
        description="Carries 28 extra logs, so a full run builds all 8 totems (40 logs); without one, inventory space only covers a partial run of 5 totems (25 logs)."
        checked={state.logBasket}
        onCheckedChange={actions.setLogBasket}
      />
      <SwitchRow
        id="fletching-knife"
        icon={Slice}
        title="Fletching knife"
        description={`Speeds the fletching actions only: ${knifeRunSecondsLabel(state.logBasket)}. Chopping speed never changes.`}
        checked={state.fletchingKnife}
        onCheckedChange={actions.setFletchingKnife}
      />
      <SwitchRow
        id="fletching-decorations"
        icon={Sparkles}
        title="Fletch decorations en route"
        description={
          chopDuring
            ? "Decorations are always included in chop-during mode."
            : "Adds 4 × shortbow (u) XP per totem. Off matches the wiki's headline banked rates (pre-fletched decorations withdrawn from the bank)."
        }
        checked={state.fletchDecorations}
        onCheckedChange={actions.setFletchDecorations}
        disabled={chopDuring}
      />
      {/* Only chop-during mode uses these; they stay editable in banked mode, drawn dimmed. */}
      <div className={cn("flex flex-col gap-3", !chopDuring && "dimmed")}>
        <AxeCaption>Woodcutting</AxeCaption>
        <LevelField
          label="Woodcutting level"
          icon={TreePine}
          id="fletching-woodcutting-level"
          value={state.woodcuttingLevel}
          onChange={actions.setWoodcuttingLevel}
          bounds={boundsOf(fields.woodcuttingLevel)}
        />
        <AxeSelect
          id="fletching-axe"
          value={state.axe}
          onChange={actions.setAxe}
          level={state.woodcuttingLevel}
          texts={FLETCHING_AXE_LABEL_TEXTS}
        >
          <p className="text-xs text-muted-foreground">Crystal is slightly faster if you own one.</p>
          {!chopDuring && <p className="text-xs text-muted-foreground">Used in chop-during mode only.</p>}
        </AxeSelect>
      </div>
    </div>
  );
}
