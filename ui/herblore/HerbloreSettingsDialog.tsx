import { SettingsDialogFrame, type SettingsDialogProps } from "../shell/settings/SettingsDialogFrame";
import { BankExportTab } from "./BankExportTab";
import { LevelsFarmingTab } from "./LevelsFarmingTab";
import { PotionsTab } from "./PotionsTab";

export type HerbloreSettingsTab = "bank" | "account" | "potions";

const TABS = [
  { value: "bank", label: "Bank export" },
  { value: "account", label: "Levels & farming" },
  { value: "potions", label: "Potions" },
] as const;

/** The Herblore settings dialog behind the header's "Settings" button. Loaded on first use. */
export default function HerbloreSettingsDialog(props: SettingsDialogProps<HerbloreSettingsTab>) {
  return (
    <SettingsDialogFrame
      {...props}
      idPrefix="herblore"
      title="Herblore settings"
      description="Shared across all herblore tools: your levels, farming setup, and which potions you make."
      tabs={TABS}
    >
      {props.tab === "bank" && <BankExportTab />}
      {props.tab === "account" && <LevelsFarmingTab />}
      {props.tab === "potions" && <PotionsTab />}
    </SettingsDialogFrame>
  );
}
