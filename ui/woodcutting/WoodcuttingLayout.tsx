import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { WoodcuttingHeader } from "./WoodcuttingHeader";

/** Wraps every Woodcutting page; stays mounted while moving between its tools. */
export function WoodcuttingLayout() {
  return (
    <SkillColumn>
      <WoodcuttingHeader />
      <Outlet />
    </SkillColumn>
  );
}
