import { Filter, FlaskConical, Sparkles, TestTubes } from "lucide-react";
import type { ReactNode } from "react";
import { calc } from "../lib/calc";
import { formatInteger } from "../shell/format";
import { Hint } from "../shell/ui/tooltip";
import { useBank } from "./BankProvider";
import { useHerbloreFigureSettings } from "./figure-settings";
import { openHerbloreSettings } from "./settings-opener";
import { uncoveredNote } from "./shortfall-text";
import { xpShares } from "./summary-figures";
import { Card } from "../shell/ui/card";

function Tile({ icon, label, value, hint }: { icon: ReactNode; label: string; value: number; hint?: string }) {
  return (
    <div className="flex min-w-32 flex-col gap-1 rounded-lg border bg-background/60 px-4 py-3">
      <span className="flex items-center gap-1.5 text-xs text-muted-foreground [&_svg]:size-3.5">
        {icon}
        {label}
      </span>
      <span className="text-xl font-semibold tabular-nums" data-testid={`tile-${label}`}>
        {formatInteger(value)}
      </span>
      {hint && <span className="text-[11px] text-muted-foreground">{hint}</span>}
    </div>
  );
}

function GoalStrip({ current, target, total }: { current: number; target: number; total: number }) {
  const { levelReached, neededXp, xpToGo, towardGoalXp, progressPercent } = calc("goalProgress", {
    currentLevel: current,
    targetLevel: target,
    gainedXp: total,
  });
  return (
    <div className="flex flex-col gap-2 rounded-lg border bg-background/60 px-4 py-3" data-testid="goal">
      <div className="flex flex-wrap items-center justify-between gap-2 text-sm">
        <span className="text-muted-foreground">
          Goal: level <span className="text-foreground">{String(current)}</span> →{" "}
          <span className="text-foreground">{String(target)}</span>
        </span>
        {xpToGo > 0 ? (
          <span className="text-muted-foreground">
            <span className="font-semibold text-primary tabular-nums">{formatInteger(xpToGo)}</span> XP to go
          </span>
        ) : (
          <span className="font-medium text-primary">Target reached! 🎉</span>
        )}
      </div>
      <div
        role="progressbar"
        aria-label="Progress toward the target level"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={progressPercent}
        className="h-2 overflow-hidden rounded-full bg-muted"
      >
        <div className="h-full rounded-full bg-primary transition-[width]" style={{ width: `${progressPercent}%` }} />
      </div>
      <p className="text-xs text-muted-foreground">
        Banked XP takes you to <span className="text-foreground">level {levelReached}</span>, with{" "}
        {formatInteger(towardGoalXp)} of {formatInteger(neededXp)} XP toward the goal.
      </p>
    </div>
  );
}

function ShareBar({ potions, total }: { potions: number; total: number }) {
  const share = xpShares(potions, total);
  return (
    <div className="absolute inset-x-0 bottom-0 flex h-1" data-testid="share-bar">
      <Hint label={`Potions ${share.potionsLabel}%`}>
        <div className="h-full bg-primary" style={{ width: `${share.potions}%` }} />
      </Hint>
      <Hint label={`Mixology ${share.mixologyLabel}%`}>
        <div className="h-full flex-1 bg-lye" />
      </Hint>
    </div>
  );
}

/** The banked XP total, where it comes from, and how far it goes toward the target level. */
export function TotalSummary() {
  const { result } = useBank();
  const { state } = useHerbloreFigureSettings();
  const { herbloreLevel: current, targetLevel: target, limitToSecondaries } = state;
  const total = result.grandTotal;
  return (
    <Card className="relative gap-5 overflow-hidden border-primary/25 bg-gradient-to-br from-primary/10 via-card to-card px-5">
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex flex-col gap-1">
          <span className="flex items-center gap-1.5 text-sm text-muted-foreground">
            <Sparkles className="size-4 text-primary" aria-hidden />
            Total banked Herblore XP
          </span>
          <span className="text-4xl font-bold tracking-tight text-primary tabular-nums" data-testid="total-xp">
            {formatInteger(total)}
          </span>
          <span className="text-xs text-muted-foreground">Expected value · figures rounded for display</span>
          {limitToSecondaries && (
            <button
              type="button"
              onClick={() => openHerbloreSettings("potions")}
              className="mt-1 flex w-fit items-center gap-1 rounded-full border border-primary/40 bg-background px-2.5 py-0.5 text-xs text-primary hover:bg-accent"
            >
              <Filter className="size-3" aria-hidden />
              Limited to your secondaries
            </button>
          )}
          {limitToSecondaries && result.allocation.uncoveredUnits > 0 && (
            <span className="text-xs text-muted-foreground" data-testid="uncovered">
              {uncoveredNote(result.allocation.uncoveredUnits)}
            </span>
          )}
        </div>
        <div className="flex flex-wrap gap-3">
          <Tile icon={<FlaskConical aria-hidden />} label="From potions" value={result.potionXp} />
          <Tile icon={<TestTubes aria-hidden />} label="From Mixology" value={result.mixologyXp} hint="optimal-case" />
        </div>
      </div>
      {target > current ? (
        <GoalStrip current={current} target={target} total={total} />
      ) : (
        <p className="text-sm text-muted-foreground">
          Set a <span className="text-foreground">target level</span> above your current Herblore level (
          {String(current)}) to see XP remaining.
        </p>
      )}
      {total > 0 && <ShareBar potions={result.potionXp} total={total} />}
    </Card>
  );
}
