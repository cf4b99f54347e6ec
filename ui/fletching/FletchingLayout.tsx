import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { FletchingHeader } from "./FletchingHeader";

/** Wraps every Fletching page; stays mounted while moving between its tools. */
export function FletchingLayout() {
  return (
    <SkillColumn>
      <FletchingHeader />
      <Outlet />
    </SkillColumn>
  );
}
