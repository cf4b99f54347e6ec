import { useCurrentPath } from "../shell/path";
import { SettingsDialogControl } from "../shell/settings/SettingsDialogControl";
import { SkillHeader } from "../shell/skill/SkillHeader";
import { smithingSettingsOpener, type SmithingSettingsTab } from "./settings-opener";

const loadDialog = () => import("./SmithingSettingsDialog");

export function SmithingHeader() {
  const initialTab: SmithingSettingsTab = useCurrentPath().endsWith("/blast-furnace") ? "blastFurnace" : "levels";
  return (
    <SkillHeader
      skillName="Smithing"
      settings={<SettingsDialogControl load={loadDialog} initialTab={initialTab} opener={smithingSettingsOpener} />}
    />
  );
}
