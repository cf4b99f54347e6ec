import { ShoppingCart } from "lucide-react";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import type { ShoppingLine } from "../../lib/calc/ops/smithing";
import { cn } from "../../shell/cn";
import { formatInteger, formatNumber } from "../../shell/format";
import { formatLeftovers, groupByShop } from "./display";
import { smithingTables } from "../smithing-data";
import { useFigureSettings } from "../figure-settings";
import { alloyLabel, formatSignedGp } from "../format";
import { usePlan } from "./FoundryPlanProvider";
import { ShopBox } from "./ShopBox";

function ShopBoxes({ lines }: { lines: readonly ShoppingLine[] }) {
  return (
    <div className="flex flex-col gap-2">
      {groupByShop(lines).map((group) => (
        <ShopBox key={group.shopId} group={group} />
      ))}
    </div>
  );
}

function AmountLine({
  label,
  amount,
  strong,
  className,
}: {
  label: string;
  amount: string;
  strong?: boolean;
  className?: string;
}) {
  return (
    <div className="flex items-baseline justify-between gap-3 text-sm">
      <span className={cn(strong && "font-bold")}>{label}</span>
      <span className={cn("tabular-nums", strong && "font-bold", className)}>{amount}</span>
    </div>
  );
}

/** Exactly what to buy, band by band and shop by shop, and what it all costs and pays back. */
export function ShoppingList() {
  const { result } = usePlan();
  const { secondsPerVisit } = useFigureSettings().state;
  if (result.bands.length === 0) return null;
  const picked = result.bands.filter((band) => band.suggestion);
  const t = result.totals;
  const leftovers = formatLeftovers(result.leftovers, smithingTables().metals);
  return (
    <Card data-testid="shopping-list">
      <CardHeader
        icon={<ShoppingCart aria-hidden />}
        title="Shopping list"
        description="Exactly what to buy, shop by shop, split per band so you can shop in phases as commissions replenish gp. Counts already deduct your owned bars."
      />
      <CardContent className="flex flex-col gap-4">
        {picked.length === 0 ? (
          <p className="text-sm text-muted-foreground">
            No strategies selected yet. Pick one per band above to build the shopping list.
          </p>
        ) : (
          <>
            {picked.map((band) => {
              const lines = result.shoppingByBand[band.key] ?? [];
              return (
                <section key={band.key} className="flex flex-col gap-2" data-testid={`shopping-band-${band.key}`}>
                  <h3 className="flex flex-wrap items-baseline gap-x-2 text-sm font-semibold">
                    Level {band.fromLevel} to {band.toLevel}
                    <span className="font-normal text-muted-foreground">
                      {alloyLabel(band.suggestion!.alloy)} · {formatInteger(band.suggestion!.swords)} swords
                    </span>
                  </h3>
                  {lines.length === 0 ? (
                    <p className="text-sm text-muted-foreground">
                      Nothing to buy; this band is covered by your owned bars.
                    </p>
                  ) : (
                    <ShopBoxes lines={lines} />
                  )}
                </section>
              );
            })}
            {picked.length > 1 && (
              <section className="flex flex-col gap-2 border-t pt-4" data-testid="shopping-aggregate">
                <h3 className="flex flex-wrap items-baseline gap-x-2 text-sm font-semibold">
                  All bands, aggregate
                  <span className="font-normal text-muted-foreground">
                    merged per shop &amp; item, visits recomputed
                  </span>
                </h3>
                <ShopBoxes lines={result.shoppingTotal} />
              </section>
            )}
            {leftovers && (
              <p className="text-sm text-muted-foreground" data-testid="leftovers">
                Leftover bars (purchase overshoot + unused owned): {leftovers}
              </p>
            )}
            <div className="flex flex-col gap-1.5 border-t pt-3" data-testid="shopping-totals">
              <AmountLine label="Total to spend" amount={`${formatInteger(t.materialGp)} gp`} strong />
              <AmountLine
                label="Minigame pays back"
                amount={`+${formatInteger(t.commissionGp)} gp`}
                className="text-primary"
              />
              <AmountLine
                label="Net"
                amount={`${formatSignedGp(t.netGp)} gp`}
                strong
                className={t.netGp < 0 ? "text-destructive" : "text-primary"}
              />
              <AmountLine
                label="Shopping time"
                amount={`≈ ${formatNumber(t.shoppingHours)}h (at ${formatInteger(secondsPerVisit)}s/visit)`}
              />
            </div>
            <p className="text-sm text-muted-foreground" data-testid="world-visits">
              {formatInteger(t.shoppingVisits)} world visits (one per shop hop, and a visit clears every line at that
              shop) · commission gp (2× the XP of each sword) is deposited straight into your bank as you hand in.
            </p>
            <p className="text-xs text-muted-foreground">
              No restock waiting is counted: with about 250 hoppable worlds, a full lap takes over two hours at
              30s/visit, so even 2h-restock shops sustain continuous laps.
            </p>
          </>
        )}
      </CardContent>
    </Card>
  );
}
