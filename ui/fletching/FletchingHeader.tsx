import { SkillHeader } from "../shell/skill/SkillHeader";

export function FletchingHeader() {
  return <SkillHeader skillName="Fletching" />;
}
