import { SessionRangeCard } from "../ranges/SessionRangeCard";
import { BestToFarmCard } from "./BestToFarmCard";
import { PendingFigures } from "../../shell/ui/pending";
import { EmptyState, PendingResult } from "./EmptyState";
import { MonsterPickerCard } from "./MonsterPickerCard";
import { MonsterResultCards } from "./MonsterResultCards";
import { useMonster } from "./MonsterProvider";

/** The picker and the ranking on the left (kept in view on wide screens), the chosen monster's figures on the right. */
export function MonsterTool() {
  const { core, monster, monsterId, result, resultKillsPerHour, resultPending } = useMonster();
  let figures;
  if (result) {
    // Figures for earlier inputs stay in place, at full contrast and marked busy, until the new ones are drawn.
    figures = (
      <PendingFigures pending={resultPending} data-testid="monster-result">
        <MonsterResultCards result={result} killsPerHour={resultKillsPerHour} />
      </PendingFigures>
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
      <div className="flex min-w-0 flex-col gap-6">
        {figures}
        {monster && <SessionRangeCard monsterId={monster.id} monsterName={monster.name} />}
      </div>
    </div>
  );
}
