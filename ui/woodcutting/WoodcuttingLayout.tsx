import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { WoodcuttingHeader } from "./WoodcuttingHeader";
import { WoodcuttingSettingsProvider } from "./WoodcuttingSettingsProvider";

/** Wraps every Woodcutting page; stays mounted while moving between its tools. */
export function WoodcuttingLayout() {
  return (
    <WoodcuttingSettingsProvider>
      <SkillColumn>
        <WoodcuttingHeader />
        <Outlet />
      </SkillColumn>
    </WoodcuttingSettingsProvider>
  );
}
