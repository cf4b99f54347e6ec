import { SkillHeader } from "../shell/skill/SkillHeader";
import { smithingSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./SmithingSettingsDialog");

export function SmithingHeader() {
  return <SkillHeader dialog={{ load: loadDialog, fallbackTab: "levels", opener: smithingSettingsOpener }} />;
}
