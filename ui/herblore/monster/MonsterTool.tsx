import { BestToFarmCard } from "./BestToFarmCard";
import { EmptyState } from "./EmptyState";
import { MonsterPickerCard } from "./MonsterPickerCard";
import { MonsterResultCards } from "./MonsterResultCards";
import { useMonster } from "./MonsterProvider";

/** The picker and the ranking on the left (kept in view on wide screens), the chosen monster's figures on the right. */
export function MonsterTool() {
  const { result, killsPerHour } = useMonster();
  return (
    <div className="grid items-start gap-6 lg:grid-cols-[360px_minmax(0,1fr)]">
      <div className="flex flex-col gap-6 lg:sticky lg:top-20">
        <MonsterPickerCard />
        <BestToFarmCard />
      </div>
      {result ? <MonsterResultCards result={result} killsPerHour={killsPerHour} /> : <EmptyState />}
    </div>
  );
}
