import { ChevronLeft, ChevronRight, Zap } from "lucide-react";
import { useEffect, useState } from "react";
import { cn } from "../../shell/cn";
import { formatInteger } from "../../shell/format";
import { Button } from "../../shell/ui/button";
import { Badge } from "../../shell/ui/badge";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import type { RankingEntry } from "./farmable-ranking";
import { useMonster } from "./MonsterProvider";
import { useRanking } from "./use-ranking";

const PAGE_SIZE = 10;

const HEADER = (
  <CardHeader
    icon={<Zap aria-hidden />}
    title="Best to farm"
    description="Farmable monsters by XP per kill with your Bank setup (bosses & superiors excluded). Actual XP/hr depends on your kill speed."
  />
);

function Placeholder() {
  return (
    <Card aria-busy="true" data-testid="best-to-farm-placeholder">
      {HEADER}
      <CardContent className="flex flex-col gap-1">
        <ul className="flex flex-col gap-1" aria-hidden>
          {Array.from({ length: PAGE_SIZE }, (_, i) => (
            <li key={i} className="flex h-8 animate-pulse items-center gap-3 px-2">
              <span className="h-3 w-4 rounded bg-muted" />
              <span className="h-3 flex-1 rounded bg-muted" />
              <span className="h-5 w-16 rounded-full bg-muted" />
            </li>
          ))}
        </ul>
        <p className="mt-2 border-t pt-3 text-xs text-muted-foreground">Finding the best monsters to farm…</p>
      </CardContent>
    </Card>
  );
}

/** A ranking the core could not finish: said quietly, the reason left to the developer console. */
function Unavailable({ reason }: { reason: string }) {
  useEffect(() => console.error(`Monster ranking failed: ${reason}`), [reason]);
  return (
    <Card data-testid="best-to-farm">
      {HEADER}
      <CardContent>
        <p className="text-sm text-muted-foreground">The ranking is not available right now.</p>
      </CardContent>
    </Card>
  );
}

interface RankingListProps {
  entries: readonly RankingEntry[];
  page: number;
  onPageChange: (page: number) => void;
}

function RankingList({ entries, page: wanted, onPageChange }: RankingListProps) {
  const { monsterId, setMonsterId } = useMonster();
  const pages = Math.max(1, Math.ceil(entries.length / PAGE_SIZE));
  // The index outlives rankings of other lengths: keep it in range wherever it is used.
  const page = Math.min(Math.max(0, wanted), pages - 1);
  const shown = entries.slice(page * PAGE_SIZE, (page + 1) * PAGE_SIZE);
  return (
    <Card data-testid="best-to-farm">
      {HEADER}
      <CardContent className="flex flex-col gap-1">
        <ol className="flex flex-col gap-0.5">
          {shown.map(({ monster, xpPerKill }, position) => {
            const selected = monster.id === monsterId;
            return (
              <li key={monster.id}>
                <button
                  type="button"
                  aria-pressed={selected}
                  onClick={() => setMonsterId(monster.id)}
                  className={cn(
                    "flex w-full items-center gap-3 rounded-md px-2 py-1.5 text-left text-sm transition-colors outline-none",
                    "focus-visible:ring-[3px] focus-visible:ring-ring",
                    selected ? "bg-primary/15 text-foreground" : "hover:bg-accent",
                  )}
                >
                  <span
                    className={cn(
                      "w-6 shrink-0 text-right text-xs tabular-nums",
                      selected ? "text-foreground" : "text-muted-foreground",
                    )}
                  >
                    {page * PAGE_SIZE + position + 1}
                  </span>
                  <span className="min-w-0 flex-1 truncate">{monster.name}</span>
                  <Badge>{formatInteger(xpPerKill)} xp/kill</Badge>
                </button>
              </li>
            );
          })}
        </ol>
        <div className="mt-2 flex items-center justify-between gap-2 border-t pt-3 text-xs text-muted-foreground">
          <span>{entries.length} farmable monsters</span>
          <span className="flex items-center gap-1">
            <Button
              variant="ghost"
              size="icon"
              className="size-7"
              aria-label="Previous page"
              disabled={page === 0}
              onClick={() => onPageChange(page - 1)}
            >
              <ChevronLeft aria-hidden />
            </Button>
            <span className="tabular-nums" data-testid="ranking-page">
              {page + 1} / {pages}
            </span>
            <Button
              variant="ghost"
              size="icon"
              className="size-7"
              aria-label="Next page"
              disabled={page >= pages - 1}
              onClick={() => onPageChange(page + 1)}
            >
              <ChevronRight aria-hidden />
            </Button>
          </span>
        </div>
      </CardContent>
    </Card>
  );
}

/** The farmable monsters ranked by XP per kill, ten to a page; a placeholder while they are ranked. */
export function BestToFarmCard() {
  const { rankedPromise } = useMonster();
  const ranking = useRanking(rankedPromise);
  // Not stored; kept while rankings change, so it lives above the placeholder.
  const [page, setPage] = useState(0);
  if (ranking.status === "running") return <Placeholder />;
  if (ranking.status === "failed") return <Unavailable reason={ranking.reason} />;
  return <RankingList entries={ranking.entries} page={page} onPageChange={setPage} />;
}
