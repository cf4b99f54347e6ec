import { SkillHeader } from "../shell/skill/SkillHeader";
import { fletchingSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./FletchingSettingsDialog");

export function FletchingHeader() {
  return <SkillHeader dialog={{ load: loadDialog, fallbackTab: "levels", opener: fletchingSettingsOpener }} />;
}
