import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { FletchingHeader } from "./FletchingHeader";
import { FletchingSettingsProvider } from "./FletchingSettingsProvider";

/** Wraps every Fletching page; stays mounted while moving between its tools. */
export function FletchingLayout() {
  return (
    <FletchingSettingsProvider>
      <SkillColumn>
        <FletchingHeader />
        <Outlet />
      </SkillColumn>
    </FletchingSettingsProvider>
  );
}
