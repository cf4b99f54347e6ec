import { Anvil, Clock, Coins, HandCoins, PartyPopper, Swords, TrendingUp, TriangleAlert, Wallet } from "lucide-react";
import type { ReactNode } from "react";
import { Card } from "../../shell/ui/card";
import { cn } from "../../shell/cn";
import { formatInteger, formatNumber } from "../../shell/format";
import { bandRange } from "./display";
import { smithingTables } from "../smithing-data";
import { formatSignedGp } from "../format";
import { usePlan } from "./FoundryPlanProvider";

const CARD = "border-primary/25 bg-gradient-to-br from-primary/10 via-card to-card px-5";

function Tile({
  icon,
  label,
  value,
  hint,
  className,
}: {
  icon: ReactNode;
  label: string;
  value: string;
  hint?: string;
  className?: string;
}) {
  return (
    <div className="flex flex-col gap-1 rounded-lg border bg-background/60 px-3 py-2.5" data-testid={`tile-${label}`}>
      <span className="flex items-center gap-1.5 text-xs text-muted-foreground [&_svg]:size-3.5">
        {icon}
        {label}
      </span>
      <span className={cn("text-xl font-semibold tabular-nums", className)}>{value}</span>
      {hint && <span className="text-[11px] text-muted-foreground">{hint}</span>}
    </div>
  );
}

function Note({ id, className, children }: { id: string; className?: string; children: ReactNode }) {
  return (
    <div
      className={cn(
        "border-t pt-3 text-sm text-muted-foreground [&_em]:font-medium [&_em]:text-foreground [&_em]:not-italic",
        className,
      )}
      data-testid={`note-${id}`}
    >
      {children}
    </div>
  );
}

function Notes() {
  const { result, invalidSelections, journey } = usePlan();
  const minLevel = smithingTables().foundryMinLevel;
  const invalid = result.bands.filter((band) => invalidSelections.has(band.key));
  return (
    <>
      {journey.currentLevel < minLevel && (
        <Note id="quest">
          <em>Giants&apos; Foundry requires the Sleeping Giants quest</em> ({minLevel} Smithing), and the quest itself
          awards 6,000 Smithing XP, which takes you past the requirement.
        </Note>
      )}
      {invalid.length > 0 && (
        <Note id="invalid" className="text-destructive [&_em]:text-destructive">
          <p className="flex items-start gap-2">
            <TriangleAlert className="mt-0.5 size-4 shrink-0" aria-hidden />
            <span>
              <em>A selected strategy needs re-selection</em> because its unlock was removed; totals and the shopping
              list exclude {invalid.length > 1 ? "these bands" : "this band"}: {invalid.map(bandRange).join(", ")}.
            </span>
          </p>
        </Note>
      )}
      {result.bands.every((band) => !band.suggestion) && (
        <Note id="pick">
          Totals appear once you <em>pick a strategy for each level band</em> below; the tool never auto-selects an
          alloy.
        </Note>
      )}
    </>
  );
}

/** The plan's totals: XP, swords, hours, gp both ways and reputation, with the notes that qualify them. */
export function PlanSummary() {
  const { result, journey } = usePlan();
  const { currentLevel: level, targetLevel: target } = journey;
  if (result.bands.length === 0) {
    return (
      <Card className={cn(CARD, "flex-row items-start gap-3")} data-testid="plan-summary">
        <PartyPopper className="mt-0.5 size-5 shrink-0 text-primary" aria-hidden />
        <div className="flex flex-col gap-1">
          <p className="font-bold">
            You&apos;re already there: level {level} meets a target of {target}.
          </p>
          <p className="text-sm text-muted-foreground">
            Raise the target level in Settings → Levels &amp; target to plan your next Giants&apos; Foundry push.
          </p>
        </div>
      </Card>
    );
  }
  const t = result.totals;
  return (
    <Card className={CARD} data-testid="plan-summary">
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex flex-col gap-1">
          <span className="flex items-center gap-1.5 text-sm text-muted-foreground">
            <Anvil className="size-4 text-primary" aria-hidden />
            Giants&apos; Foundry plan · level {level} → {target}
          </span>
          <span className="text-4xl font-bold tracking-tight text-primary tabular-nums" data-testid="plan-xp">
            {formatInteger(t.xp)}
          </span>
          <span className="text-xs text-muted-foreground">
            Smithing XP from selected strategies · {formatInteger(journey.neededXp)} XP needed
          </span>
        </div>
        <div className="grid w-full grid-cols-2 gap-2 sm:w-auto sm:grid-cols-3">
          <Tile icon={<Swords aria-hidden />} label="Swords" value={formatInteger(t.swords)} />
          <Tile
            icon={<Clock aria-hidden />}
            label="Hours"
            value={formatNumber(t.totalHours)}
            hint={`${formatNumber(t.hours)} play + ${formatNumber(t.shoppingHours)} shopping`}
          />
          <Tile
            icon={<Wallet aria-hidden />}
            label="To spend"
            value={formatInteger(t.materialGp)}
            hint="gp · after owned bars"
          />
          <Tile
            icon={<HandCoins aria-hidden />}
            label="Gp back"
            value={formatInteger(t.commissionGp)}
            hint="commissions, auto-banked"
          />
          <Tile
            icon={<Coins aria-hidden />}
            label="Net gp"
            value={formatSignedGp(t.netGp)}
            className={t.netGp < 0 ? "text-destructive" : "text-primary"}
          />
          <Tile
            icon={<TrendingUp aria-hidden />}
            label="Reputation"
            value={formatInteger(t.reputation)}
            hint="free by-product"
          />
        </div>
      </div>
      <Notes />
    </Card>
  );
}
