import { LevelsAndTargetTab } from "../shell/settings/LevelsAndTargetTab";
import { SettingsDialogFrame, type SettingsDialogProps } from "../shell/settings/SettingsDialogFrame";
import { currentWoodcuttingLevel } from "./current-level";
import type { WoodcuttingSettingsTab } from "./settings-opener";
import { WoodcuttingAxeTab } from "./WoodcuttingAxeTab";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

const TABS: readonly { value: WoodcuttingSettingsTab; label: string }[] = [
  { value: "levels", label: "Levels & target" },
  { value: "woodcutting", label: "Axe & modifiers" },
];

/** The Woodcutting settings dialog behind the header's "Settings" button. Loaded on first use. */
export default function WoodcuttingSettingsDialog(props: SettingsDialogProps<WoodcuttingSettingsTab>) {
  const { state, actions, fields } = useWoodcuttingSettings();
  return (
    <SettingsDialogFrame
      {...props}
      idPrefix="woodcutting-settings"
      title="Woodcutting settings"
      description="Shared across both Woodcutting tools: your levels, axe, and modifiers."
      tabs={TABS}
    >
      {props.tab === "levels" && (
        <LevelsAndTargetTab
          skillName="Woodcutting"
          idPrefix="woodcutting"
          state={state}
          actions={actions}
          fields={fields}
        />
      )}
      {props.tab === "woodcutting" && <WoodcuttingAxeTab level={currentWoodcuttingLevel(state)} />}
    </SettingsDialogFrame>
  );
}
