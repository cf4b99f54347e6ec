import { Shirt, Utensils } from "lucide-react";
import { SwitchRow } from "../shell/ui/switch-row";
import { AxeCaption, AxeSelect } from "../skill-parts/axes/AxeSelect";
import { WOODCUTTING_AXE_LABEL_TEXTS } from "../skill-parts/axes/axe-labels";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

/** The "Axe & modifiers" tab: the axe, the outfit and the rations. */
export function WoodcuttingAxeTab({ level }: { level: number }) {
  const { state, actions } = useWoodcuttingSettings();
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-2">
        <AxeCaption>Axe</AxeCaption>
        <AxeSelect
          id="woodcutting-axe"
          value={state.axe}
          onChange={actions.setAxe}
          level={level}
          texts={WOODCUTTING_AXE_LABEL_TEXTS}
        />
      </div>
      <SwitchRow
        id="woodcutting-lumberjack-outfit"
        icon={Shirt}
        title="Lumberjack or forestry outfit"
        description="+2.5% Woodcutting XP, needs 44 Woodcutting to equip"
        checked={state.lumberjackOutfit}
        onCheckedChange={actions.setLumberjackOutfit}
      />
      <SwitchRow
        id="woodcutting-felling-axe-rations"
        icon={Utensils}
        title="Felling axe + forester's rations"
        description="+10% XP per successful chop, 20% chance of no log; one ration per chop"
        checked={state.fellingAxeRations}
        onCheckedChange={actions.setFellingAxeRations}
      />
    </div>
  );
}
