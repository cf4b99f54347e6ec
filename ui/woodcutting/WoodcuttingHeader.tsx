import { SettingsDialogControl } from "../shell/settings/SettingsDialogControl";
import { SkillHeader } from "../shell/skill/SkillHeader";
import { woodcuttingSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./WoodcuttingSettingsDialog");

export function WoodcuttingHeader() {
  return (
    <SkillHeader
      skillName="Woodcutting"
      settings={<SettingsDialogControl load={loadDialog} initialTab="levels" opener={woodcuttingSettingsOpener} />}
    />
  );
}
