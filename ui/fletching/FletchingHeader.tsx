import { SettingsDialogControl } from "../shell/settings/SettingsDialogControl";
import { SkillHeader } from "../shell/skill/SkillHeader";
import { fletchingSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./FletchingSettingsDialog");

export function FletchingHeader() {
  return (
    <SkillHeader
      skillName="Fletching"
      settings={<SettingsDialogControl load={loadDialog} initialTab="levels" opener={fletchingSettingsOpener} />}
    />
  );
}
