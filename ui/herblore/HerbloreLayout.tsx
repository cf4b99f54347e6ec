import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { HerbloreHeader } from "./HerbloreHeader";

/** Wraps every Herblore page; stays mounted while moving between its tools. */
export function HerbloreLayout() {
  return (
    <SkillColumn>
      <HerbloreHeader />
      <Outlet />
    </SkillColumn>
  );
}
