import { SkillHeader } from "../shell/skill/SkillHeader";
import { woodcuttingSettingsOpener } from "./settings-opener";

const loadDialog = () => import("./WoodcuttingSettingsDialog");

export function WoodcuttingHeader() {
  return <SkillHeader dialog={{ load: loadDialog, fallbackTab: "levels", opener: woodcuttingSettingsOpener }} />;
}
