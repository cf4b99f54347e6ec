import { SkillHeader } from "../shell/skill/SkillHeader";

export function WoodcuttingHeader() {
  return <SkillHeader skillName="Woodcutting" />;
}
