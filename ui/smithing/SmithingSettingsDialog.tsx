import { LevelsAndTargetTab } from "../shell/settings/LevelsAndTargetTab";
import { SettingsDialogFrame, type SettingsDialogProps } from "../shell/settings/SettingsDialogFrame";
import { BlastFurnaceTab } from "./settings/BlastFurnaceTab";
import { FoundryTab } from "./settings/FoundryTab";
import { FoundryUnlocksTab } from "./settings/FoundryUnlocksTab";
import type { SmithingSettingsTab } from "./settings-opener";
import { useSmithingSettings } from "./SmithingSettingsProvider";

const TABS: readonly { value: SmithingSettingsTab; label: string }[] = [
  { value: "levels", label: "Levels & target" },
  { value: "assumptions", label: "Foundry" },
  { value: "unlocks", label: "Foundry unlocks" },
  { value: "blastFurnace", label: "Blast Furnace" },
];

/** The Smithing settings dialog behind the header's "Settings" button, for both Smithing tools. Loaded on first use. */
export default function SmithingSettingsDialog(props: SettingsDialogProps<SmithingSettingsTab>) {
  const { state, actions, fields } = useSmithingSettings();
  return (
    <SettingsDialogFrame
      {...props}
      idPrefix="smithing-settings"
      title="Smithing settings"
      description="Shared across all smithing tools: your levels, Giants' Foundry assumptions and unlocks, and Blast Furnace assumptions."
      tabs={TABS}
    >
      {props.tab === "levels" && (
        <LevelsAndTargetTab skillName="Smithing" idPrefix="gf" state={state} actions={actions} fields={fields} />
      )}
      {props.tab === "assumptions" && <FoundryTab />}
      {props.tab === "unlocks" && <FoundryUnlocksTab />}
      {props.tab === "blastFurnace" && <BlastFurnaceTab />}
    </SettingsDialogFrame>
  );
}
