import { SkillHeader } from "../shell/skill/SkillHeader";

export function HerbloreHeader() {
  return <SkillHeader skillName="Herblore" />;
}
