import { SkillHeader } from "../shell/skill/SkillHeader";
import { herbloreSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./HerbloreSettingsDialog");

export function HerbloreHeader() {
  // Lives as long as the Herblore section frame: the dialog reopens on the last tab.
  return (
    <SkillHeader
      dialog={{ load: loadDialog, fallbackTab: "bank", keepLastTab: true, opener: herbloreSettingsOpener }}
    />
  );
}
