import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { SmithingHeader } from "./SmithingHeader";
import { SmithingSettingsProvider } from "./SmithingSettingsProvider";

/** Wraps every Smithing page; stays mounted while moving between its tools. */
export function SmithingLayout() {
  return (
    <SmithingSettingsProvider>
      <SkillColumn>
        <SmithingHeader />
        <Outlet />
      </SkillColumn>
    </SmithingSettingsProvider>
  );
}
