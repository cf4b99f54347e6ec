import { SettingsDialogControl } from "../shell/settings/SettingsDialogControl";
import { SkillHeader } from "../shell/skill/SkillHeader";
import type { HerbloreSettingsTab } from "./HerbloreSettingsDialog";
import { herbloreSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./HerbloreSettingsDialog");

export function HerbloreHeader() {
  // Lives as long as the Herblore section frame: the dialog reopens on the last tab.
  return (
    <SkillHeader
      skillName="Herblore"
      settings={
        <SettingsDialogControl<HerbloreSettingsTab>
          load={loadDialog}
          initialTab="bank"
          keepLastTab
          opener={herbloreSettingsOpener}
        />
      }
    />
  );
}
