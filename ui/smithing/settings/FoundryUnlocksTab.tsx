import { TriangleAlert } from "lucide-react";
import { smithingTables } from "../smithing-data";
import { useSmithingSettings } from "../SmithingSettingsProvider";
import { SwitchRow } from "../../shell/ui/switch-row";

/** The quests and areas that open foundry shops, and whether slow-banking shops count. */
export function FoundryUnlocksTab() {
  const { state, actions } = useSmithingSettings();
  const { unlocks: UNLOCKS } = smithingTables();
  return (
    <div className="flex flex-col gap-4">
      {UNLOCKS.map((unlock) => (
        <SwitchRow
          key={unlock.id}
          id={`gf-unlock-${unlock.id}`}
          title={unlock.label}
          description={unlock.line}
          checked={state.unlocks.includes(unlock.id)}
          onCheckedChange={() => actions.toggleUnlock(unlock.id)}
        />
      ))}
      <div className="border-t pt-4">
        <SwitchRow
          id="gf-tier-c"
          title="Include tier-C shops"
          description={
            <span className="flex items-start gap-1 text-destructive">
              <TriangleAlert className="mt-0.5 size-3.5 shrink-0" aria-hidden />
              No nearby bank: Gaius' (Taverley) and Scavvo's (Champions' Guild) mean slow banking between visits.
            </span>
          }
          checked={state.includeTierC}
          onCheckedChange={actions.setIncludeTierC}
        />
      </div>
    </div>
  );
}
