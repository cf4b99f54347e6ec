import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { SmithingHeader } from "./SmithingHeader";

/** Wraps every Smithing page; stays mounted while moving between its tools. */
export function SmithingLayout() {
  return (
    <SkillColumn>
      <SmithingHeader />
      <Outlet />
    </SkillColumn>
  );
}
