import { useState } from "react";
import { SkillHeader } from "../shell/skill/SkillHeader";
import { HerbloreSettingsDialog, type HerbloreSettingsTab } from "./HerbloreSettingsDialog";

export function HerbloreHeader() {
  // Lives as long as the Herblore section frame: the dialog reopens on the last tab.
  const [tab, setTab] = useState<HerbloreSettingsTab>("bank");
  return <SkillHeader skillName="Herblore" settings={<HerbloreSettingsDialog tab={tab} onTabChange={setTab} />} />;
}
