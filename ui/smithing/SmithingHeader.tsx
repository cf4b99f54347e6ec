import { SkillHeader } from "../shell/skill/SkillHeader";

export function SmithingHeader() {
  return <SkillHeader skillName="Smithing" />;
}
