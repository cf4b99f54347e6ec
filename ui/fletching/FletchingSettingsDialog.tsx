import { LevelsAndTargetTab } from "../shell/settings/LevelsAndTargetTab";
import { SettingsDialogFrame, type SettingsDialogProps } from "../shell/settings/SettingsDialogFrame";
import type { FletchingSettingsTab } from "./settings-opener";
import { useFletchingSettings } from "./FletchingSettingsProvider";
import { ValeTotemsTab } from "./ValeTotemsTab";

const TABS: readonly { value: FletchingSettingsTab; label: string }[] = [
  { value: "levels", label: "Levels & target" },
  { value: "valeTotems", label: "Vale Totems" },
];

/** The Fletching settings dialog behind the header's "Settings" button and the page's chips. Loaded on first use. */
export default function FletchingSettingsDialog(props: SettingsDialogProps<FletchingSettingsTab>) {
  const { state, actions, fields } = useFletchingSettings();
  return (
    <SettingsDialogFrame
      {...props}
      idPrefix="fletching-settings"
      title="Fletching settings"
      description="Shared across all fletching tools: your levels and Vale Totems assumptions."
      tabs={TABS}
    >
      {props.tab === "levels" && (
        <LevelsAndTargetTab
          skillName="Fletching"
          idPrefix="fletching"
          state={state}
          actions={actions}
          fields={fields}
        />
      )}
      {props.tab === "valeTotems" && <ValeTotemsTab />}
    </SettingsDialogFrame>
  );
}
