import { Lock } from "lucide-react";
import type { ReactNode } from "react";
import type { WoodcuttingPlanContext } from "../lib/calc/ops/woodcutting";
import { Badge } from "../shell/ui/badge";
import { Banner } from "../shell/ui/banner";
import { AxeChip } from "../skill-parts/axes/AxeChip";
import { woodcuttingData } from "../skill-parts/axes/axe-table";
import { GuildControl } from "./GuildControl";
import {
  FELLING_AXE_RATIONS_CHIP_LABEL,
  guildBoostChipLabel,
  LUMBERJACK_OUTFIT_CHIP_LABEL,
  woodcuttingFootnotes,
} from "./texts";
import { openWoodcuttingSettings } from "./settings-opener";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export interface WoodcuttingTableFrameProps {
  plan: WoodcuttingPlanContext;
  /** Beside the guild switch (the Gather Time quantity box). */
  control?: ReactNode;
  /** The page's own banner, above the lock banners. */
  banner?: ReactNode;
  /** The table's own footnote while rations are on. */
  rationsLine: string;
  children: ReactNode;
}

/** What frames both Woodcutting tables: controls, chips, banners above; footnotes below. */
export function WoodcuttingTableFrame({ plan, control, banner, rationsLine, children }: WoodcuttingTableFrameProps) {
  const { state } = useWoodcuttingSettings();
  const { logsToLevelMinimumTreeLevel: minimumTreeLevel, guildWoodcuttingRequirement: guildLevel } =
    woodcuttingData().constants;
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-end gap-3">
        <GuildControl />
        {control}
      </div>
      <div className="flex flex-wrap items-center gap-2" data-testid="woodcutting-chips">
        <AxeChip
          level={plan.currentLevel}
          axe={state.axe}
          effectiveAxe={plan.effectiveAxe}
          onOpen={() => openWoodcuttingSettings("woodcutting")}
        />
        {state.lumberjackOutfit && <Badge>{LUMBERJACK_OUTFIT_CHIP_LABEL}</Badge>}
        {state.fellingAxeRations && <Badge>{FELLING_AXE_RATIONS_CHIP_LABEL}</Badge>}
        {state.inGuild && <Badge>{guildBoostChipLabel()}</Badge>}
      </div>
      {banner}
      {plan.currentLevel < minimumTreeLevel && (
        <Banner icon={Lock}>
          Everything here unlocks at Woodcutting {minimumTreeLevel}+. Levels 1 to {minimumTreeLevel} take minutes on any
          regular tree near a bank.
        </Banner>
      )}
      {state.inGuild && plan.currentLevel < guildLevel && (
        <Banner icon={Lock}>
          The Woodcutting Guild needs {guildLevel} Woodcutting (boostable). Every number below is live, so you can
          already see what each tree will pay once you get in.
        </Banner>
      )}
      {children}
      <ul className="flex flex-col gap-1 text-xs text-muted-foreground" data-testid="woodcutting-footnotes">
        {woodcuttingFootnotes(state.fellingAxeRations ? rationsLine : undefined).map((line) => (
          <li key={line}>{line}</li>
        ))}
      </ul>
    </div>
  );
}
