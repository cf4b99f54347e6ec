import { FlaskConical, Leaf, Sparkles, Sprout, TestTubes } from "lucide-react";
import { memo } from "react";
import type { MonsterResult } from "../../lib/calc/ops/monster";
import { formatInteger, formatNumber } from "../../shell/format";
import { cn } from "../../shell/cn";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { CELL_X, COMPACT_NAME_CELL, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { StatTile } from "./StatTile";

function Summary({ result, killsPerHour }: { result: MonsterResult; killsPerHour: number }) {
  return (
    <Card
      className="border-primary/25 bg-gradient-to-br from-primary/10 via-card to-card"
      data-testid="monster-summary"
    >
      <div className="flex flex-col gap-1 px-5">
        <h2 className="text-lg leading-none font-semibold">{result.monster.name}</h2>
        <p className="text-sm text-muted-foreground">
          At {formatInteger(killsPerHour)} kills/hour. “Your Bank setup” makes the potions you enabled on the Bank XP
          tab and sends every other herb to Mixology.
        </p>
      </div>
    </Card>
  );
}

function Breakdown({ result }: { result: MonsterResult }) {
  return (
    <Card>
      <CardHeader
        icon={<Leaf aria-hidden />}
        title="Per-herb breakdown"
        description="Herbs include both grimy drops and herbs grown from dropped seeds."
      />
      <CardContent>
        <TableScroll label="Per-herb breakdown">
          <table className={cn("w-full", TABLE_TEXT)} data-testid="herb-breakdown">
            <thead>
              <tr className="border-b text-xs text-muted-foreground">
                <th className={cn(CELL_X, "pb-2 text-left align-bottom font-normal")}>Herb</th>
                <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>Seeds/hr</th>
                <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>Herbs/hr</th>
                <th className={cn(FIGURE_HEADER, "pt-0 font-normal")}>Potion XP/hr</th>
              </tr>
            </thead>
            <tbody className="tabular-nums">
              {result.rows.map((row) => (
                <tr key={row.herbId}>
                  <td className={COMPACT_NAME_CELL}>
                    {row.herbName}
                    {row.bestPotionName && (
                      <span className="text-xs text-muted-foreground"> → {row.bestPotionName}</span>
                    )}
                  </td>
                  <td className={cn(FIGURE_CELL, "py-1.5")}>
                    {row.seedsPerHour === 0 ? "—" : formatNumber(row.seedsPerHour)}
                  </td>
                  <td className={cn(FIGURE_CELL, "py-1.5")}>{formatNumber(row.herbsPerHour)}</td>
                  <td className={cn(FIGURE_CELL, "py-1.5")}>{formatInteger(row.potionXpPerHour)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </TableScroll>
      </CardContent>
    </Card>
  );
}

/**
 * The selected monster's herbs, seeds and Herblore XP per hour in three views, then per herb.
 * Drawn again only for new figures, not for every change around them.
 */
export const MonsterResultCards = memo(function MonsterResultCards({
  result,
  killsPerHour,
}: {
  result: MonsterResult;
  killsPerHour: number;
}) {
  const { configured } = result;
  return (
    <div className="flex flex-col gap-4">
      <Summary result={result} killsPerHour={killsPerHour} />
      <div className="grid grid-cols-2 gap-3">
        <StatTile label="Herbs / hr" icon={<Leaf aria-hidden />} value={formatNumber(result.totalHerbsPerHour)} />
        <StatTile label="Seeds / hr" icon={<Sprout aria-hidden />} value={formatNumber(result.totalSeedsPerHour)} />
      </div>
      <section className="flex flex-col gap-2">
        <h3 className="text-xs font-medium text-muted-foreground">Herblore XP / hr</h3>
        <div className="grid gap-3 sm:grid-cols-3 lg:grid-cols-1 xl:grid-cols-3">
          <StatTile
            label="All as potions"
            icon={<FlaskConical aria-hidden />}
            value={formatInteger(result.potionXpPerHour)}
          />
          <StatTile
            label="All as Mixology"
            icon={<TestTubes aria-hidden />}
            value={formatInteger(result.mixologyXpPerHour)}
            accent="lye"
            hint="optimal"
          />
          <StatTile
            label="Your Bank setup"
            icon={<Sparkles aria-hidden />}
            value={formatInteger(configured.totalXpPerHour)}
            accent="primary"
            highlighted
            hint={`${formatInteger(configured.potionXpPerHour)} potions + ${formatInteger(configured.mixologyXpPerHour)} mixology`}
          />
        </div>
      </section>
      <Breakdown result={result} />
    </div>
  );
});
