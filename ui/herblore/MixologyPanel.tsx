import { Lock, TestTubes } from "lucide-react";
import type { ReactNode } from "react";
import type { PasteColour } from "../lib/calc/ops/herblore";
import { cn } from "../shell/cn";
import { formatInteger, formatNumber } from "../shell/format";
import { useBank } from "./BankProvider";
import { herbloreTables } from "./herblore-data";
import { Card, CardContent, CardHeader } from "../shell/ui/card";

const PASTE_TILES: readonly { colour: PasteColour; label: string; tint: string }[] = [
  { colour: "mox", label: "Mox", tint: "border-mox/30 bg-mox/10 text-mox" },
  { colour: "aga", label: "Aga", tint: "border-aga/30 bg-aga/10 text-aga" },
  { colour: "lye", label: "Lye", tint: "border-lye/30 bg-lye/10 text-lye" },
];

function XpLine({
  label,
  detail,
  xp,
  className,
}: {
  label: ReactNode;
  detail?: string;
  xp: number;
  className?: string;
}) {
  return (
    <div className={cn("flex items-baseline justify-between gap-3", className)}>
      <span>
        {label}
        {detail && <span className="text-xs text-muted-foreground"> · {detail}</span>}
      </span>
      <span className="tabular-nums">{formatInteger(xp)}</span>
    </div>
  );
}

/** Leftover herbs and banked paste, spent on the best mix of Mastering Mixology rewards. */
export function MixologyPanel() {
  const { mixology } = useBank().result;
  const { recipeById, mixologyMinLevel, speedupXpPerPotion } = herbloreTables();
  const pool = mixology.paste;
  const empty = pool.mox === 0 && pool.aga === 0 && pool.lye === 0;
  const mix = [...mixology.recipeUsage].sort((a, b) => b.count - a.count);

  return (
    <Card>
      <CardHeader
        icon={<TestTubes aria-hidden />}
        title="Mastering Mixology"
        description="Leftover herbs ground into reagents, spent on the optimal reward potions (plus any paste already in your bank)."
      />
      <CardContent className="flex flex-col gap-4">
        {mixology.locked && (
          <div
            className="flex items-start gap-2 rounded-lg border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive"
            role="note"
          >
            <Lock className="mt-0.5 size-4 shrink-0" aria-hidden />
            Mixology is locked below Herblore {mixologyMinLevel}, so these reagents aren't counted while level-gating is
            on.
          </div>
        )}
        {/* Three tiles across once each has room for a six-digit pool; before that one under another, each a row
            with its pool on the right. */}
        <div className="@container">
          <div className="grid grid-cols-1 gap-2 @md:grid-cols-3">
            {PASTE_TILES.map(({ colour, label, tint }) => (
              <div
                key={colour}
                className={cn(
                  "grid grid-cols-[minmax(0,1fr)_auto] items-center gap-x-3 gap-y-0.5 rounded-lg border px-3 py-2",
                  "@md:flex @md:flex-col @md:items-stretch",
                  tint,
                )}
                data-testid={`paste-${colour}`}
              >
                <span className="text-xs font-medium">{label}</span>
                <span className="col-start-2 row-span-2 row-start-1 text-xl font-bold tabular-nums">
                  {formatInteger(pool[colour])}
                </span>
                <span className="text-[11px] text-muted-foreground">
                  {formatInteger(mixology.pasteFromHerbs[colour])} herbs · {formatInteger(mixology.pasteOnHand[colour])}{" "}
                  bank
                </span>
              </div>
            ))}
          </div>
        </div>
        {empty && (
          <p className="text-sm text-muted-foreground">
            No leftover herbs or bank paste yet. Disable potions you don't want to make and their herbs will flow here.
          </p>
        )}
        {!mixology.locked && !empty && (
          <div className="flex flex-col gap-1.5 border-t pt-3 text-sm" data-testid="mixology-xp">
            <XpLine
              label={<span className="text-muted-foreground">Refining</span>}
              detail={`${formatNumber(mixology.leftoverHerbUnits)} leftover herbs`}
              xp={mixology.refiningXp}
            />
            <XpLine
              label={<span className="text-muted-foreground">Reward potions</span>}
              detail="optimal delivery"
              xp={mixology.deliveryXp}
            />
            <XpLine
              label={<span className="text-muted-foreground">Processing bonus</span>}
              detail={`+${speedupXpPerPotion} per potion`}
              xp={mixology.speedupXp}
            />
            <XpLine
              label="Mixology XP"
              xp={mixology.totalXp}
              className="border-t pt-1.5 font-semibold [&>span:last-child]:text-lye"
            />
          </div>
        )}
        {!mixology.locked && !empty && mix.length > 0 && (
          <div className="flex flex-col gap-1 border-t pt-3 text-sm" data-testid="recipe-mix">
            <span className="text-xs text-muted-foreground">Optimal recipe mix</span>
            {mix.map((use) => (
              <div key={use.recipeId} className="flex justify-between gap-3">
                <span>{recipeById.get(use.recipeId)?.name ?? use.recipeId}</span>
                <span className="text-muted-foreground tabular-nums">×{formatInteger(use.count)}</span>
              </div>
            ))}
          </div>
        )}
      </CardContent>
    </Card>
  );
}
