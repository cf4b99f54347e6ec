import { BestToFarmCard } from "./BestToFarmCard";
import { UpdatingMark } from "../../shell/ui/updating-mark";
import { EmptyState, PendingResult } from "./EmptyState";
import { MonsterPickerCard } from "./MonsterPickerCard";
import { MonsterResultCards } from "./MonsterResultCards";
import { useMonster } from "./MonsterProvider";

/** The picker and the ranking on the left (kept in view on wide screens), the chosen monster's figures on the right. */
export function MonsterTool() {
  const { core, monsterId, result, resultKillsPerHour, resultPending } = useMonster();
  let figures;
  if (result) {
    // Figures for earlier inputs stay in place, at full contrast and marked busy, until the new ones are drawn.
    figures = (
      <div
        aria-busy={resultPending}
        data-testid="monster-result"
        data-pending={resultPending || undefined}
        className="relative"
      >
        {resultPending && <UpdatingMark />}
        <MonsterResultCards result={result} killsPerHour={resultKillsPerHour} />
      </div>
    );
  } else if (monsterId !== null && core !== "failed") {
    figures = <PendingResult />;
  } else {
    figures = <EmptyState />;
  }
  return (
    <div className="grid items-start gap-6 lg:grid-cols-[360px_minmax(0,1fr)]">
      <div className="flex flex-col gap-6 lg:sticky lg:top-20">
        <MonsterPickerCard />
        <BestToFarmCard />
      </div>
      {figures}
    </div>
  );
}
