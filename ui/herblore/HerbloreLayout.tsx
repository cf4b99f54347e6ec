import { Outlet } from "react-router";
import { SkillColumn } from "../shell/skill/SkillColumn";
import { HerbloreHeader } from "./HerbloreHeader";
import { HerbloreSettingsProvider } from "./HerbloreSettingsProvider";

/** Wraps every Herblore page; stays mounted while moving between its tools. */
export function HerbloreLayout() {
  return (
    <HerbloreSettingsProvider>
      <SkillColumn>
        <HerbloreHeader />
        <Outlet />
      </SkillColumn>
    </HerbloreSettingsProvider>
  );
}
