import { ShoppingCart, TriangleAlert } from "lucide-react";
import type { BlastFurnaceResult, BlastFurnaceRow } from "../../lib/calc/ops/smithing";
import { formatInteger, formatNumber } from "../../shell/format";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { smithingTables } from "../smithing-data";
import { useFigureSettings } from "../figure-settings";
import { useSmithingSettings } from "../SmithingSettingsProvider";
import { useBlastFurnacePlan } from "./BlastFurnacePlanProvider";

function CostLine({ label, note, gp, bold }: { label: string; note?: string; gp: number; bold?: boolean }) {
  return (
    <div className={bold ? "flex justify-between gap-3 font-semibold" : "flex justify-between gap-3"}>
      <span>
        {label}
        {note && <span className="text-muted-foreground"> {note}</span>}
      </span>
      <span className="tabular-nums">{formatInteger(gp)} gp</span>
    </div>
  );
}

function ShoppingList({ row, result, charos }: { row: BlastFurnaceRow; result: BlastFurnaceResult; charos: boolean }) {
  const { plan } = row;
  const {
    ordanStockPerWorld: ORDAN_STOCK_PER_WORLD,
    cofferGpPerHour: COFFER_GP_PER_HOUR,
    foremanFreeLevel: FOREMAN_FREE_LEVEL,
  } = smithingTables();
  return (
    <>
      <div className="flex flex-wrap items-baseline justify-between gap-x-3">
        <h3 className="font-semibold">{row.bar.name}</h3>
        <span className="text-sm text-muted-foreground" data-testid="bf-plan-summary">
          {formatInteger(plan.bars)} bars · {formatNumber(plan.hours, 1)} h → level {result.targetLevel}
        </span>
      </div>
      <div className="rounded-lg border p-3">
        <p className="mb-2 text-sm font-medium">
          Ore seller (Ordan){" "}
          <span className="font-normal text-muted-foreground">
            Blast Furnace, Keldagrim (bank chest in the same room)
          </span>
        </p>
        <table className="w-full text-sm" data-testid="bf-ores">
          <thead>
            <tr className="text-left text-xs text-muted-foreground">
              <th className="pr-2 pb-1 font-normal">Ore</th>
              <th className="pb-1 pl-2 text-right align-bottom font-normal">Buy</th>
              <th className="pb-1 pl-2 text-right align-bottom font-normal">Worlds</th>
              <th className="pb-1 pl-2 text-right align-bottom font-normal">gp</th>
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {plan.ores.map((ore) => (
              <tr key={ore.oreId}>
                <td className="py-0.5 pr-2">{ore.name}</td>
                <td className="py-0.5 pl-2 text-right whitespace-nowrap tabular-nums font-semibold">
                  {formatInteger(ore.count)}
                </td>
                <td className="py-0.5 pl-2 text-right whitespace-nowrap tabular-nums text-muted-foreground">
                  {formatInteger(ore.worlds)}
                </td>
                <td className="py-0.5 pl-2 text-right whitespace-nowrap tabular-nums">{formatInteger(ore.gp)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <p className="text-xs text-muted-foreground">
        Worlds = fresh-stock hops. Ordan stocks {formatInteger(ORDAN_STOCK_PER_WORLD)} of each ore per world.
      </p>
      <div className="flex flex-col gap-1 border-t pt-3 text-sm" data-testid="bf-costs">
        <CostLine label="Ore gp" gp={plan.oreGp} />
        <CostLine
          label="Coffer gp"
          note={`(${formatNumber(plan.hours, 1)} h × ${formatInteger(COFFER_GP_PER_HOUR)} gp/h)`}
          gp={plan.cofferGp}
        />
        {plan.foremanGp > 0 && (
          <CostLine
            label="Foreman gp"
            note={`below level ${FOREMAN_FREE_LEVEL}${charos ? " · halved by ring of charos (a)" : ""}`}
            gp={plan.foremanGp}
          />
        )}
        <CostLine label="Total" gp={plan.totalGp} bold />
      </div>
    </>
  );
}

/** The ore shopping list, hours and costs of the picked bar's run to the target level. */
export function DetailCard() {
  const { result } = useBlastFurnacePlan();
  const { state } = useSmithingSettings();
  const figures = useFigureSettings().state;
  const row = result.rows.find((candidate) => candidate.bar.id === state.blastFurnaceBar);
  const { oreBuyRate: ORE_BUY_RATE, cofferGpPerHour: COFFER_GP_PER_HOUR } = smithingTables();
  const gauntletNote = figures.blastFurnaceGauntlets && row?.bar.xpWithGauntlets != null;
  return (
    <Card>
      <CardHeader
        icon={<ShoppingCart aria-hidden />}
        title="Ore shopping list"
        description="Exactly what to buy from Ordan for the selected bar; counts include the final partial bar."
      />
      <CardContent className="flex flex-col gap-3" data-testid="bf-detail">
        {!row ? (
          <p className="text-sm text-muted-foreground">Pick a bar above to see your ore shopping list.</p>
        ) : !row.eligible ? (
          <p className="flex items-start gap-2 rounded-lg border border-destructive/40 bg-destructive/10 p-3 text-sm text-destructive">
            <TriangleAlert className="mt-0.5 size-4 shrink-0" aria-hidden />
            <span>
              Your saved pick ({row.bar.name}) needs level {row.bar.level} Smithing, and you're level{" "}
              {result.currentLevel}. The shopping list leaves it out until you pick another bar (or reach the level;
              your pick is kept).
            </span>
          </p>
        ) : (
          <>
            <p className="text-xs text-muted-foreground" data-testid="bf-base-rates">
              base {formatInteger(row.baseSmeltRate)} bars/h smelt · {formatInteger(ORE_BUY_RATE)} ores/h buy · both ×
              {result.penaltyFactor.toFixed(2)} → hour split {row.buyPercent}% buying / {row.smeltPercent}% smelting
            </p>
            {row.plan.neededXp === 0 ? (
              <p className="text-sm">
                You're already there, nothing to buy. Raise the target level in Settings → Levels & target to plan a
                Blast Furnace push.
              </p>
            ) : (
              <ShoppingList row={row} result={result} charos={figures.blastFurnaceCharos} />
            )}
            <p className="text-xs text-muted-foreground">
              The Giant Dwarf required · official Blast Furnace world ({formatInteger(COFFER_GP_PER_HOUR)} gp/h coffer)
              assumed · ice gloves or a bucket of water to collect the bars
              {gauntletNote && " · goldsmith gauntlets must be worn at the XP drop"}
            </p>
          </>
        )}
      </CardContent>
    </Card>
  );
}
