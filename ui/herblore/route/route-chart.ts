// The route as a chart of Herblore XP against hours of killing: the bank as a
// jump at hour 0, then one line per stage of the farm, under a dotted line at
// the target's XP, with the levels where stages meet marked on the XP axis.
import type { FarmRoute, HerbloreRoute } from "../../lib/calc/ops/route";
import { formatInteger } from "../../shell/format";
import type { ChartData, ChartMark } from "../../shell/ui/chart/chart-data";
import { hoursText } from "./route-text";

/** The chart of a farm with a kill rate; null when there is nothing to draw in hours. */
export function routeChart(route: HerbloreRoute, farm: FarmRoute): ChartData | null {
  const { bank } = route;
  if (!bank || farm.killsPerHour === null || farm.stages.length === 0) return null;
  const x = [0, 0];
  const xp = [bank.fromXp, bank.toXp];
  const levels = new Map<number, number>([
    [bank.fromXp, route.currentLevel],
    [bank.toXp, bank.levelReached],
  ]);
  const marks: ChartMark[] = [{ value: bank.fromXp, label: `Lv ${String(route.currentLevel)}` }];
  let hours = 0;
  for (const stage of farm.stages) {
    hours += stage.hours ?? 0;
    x.push(hours);
    xp.push(stage.toXp);
    levels.set(stage.toXp, stage.toLevel);
    marks.push({ value: stage.toXp, label: `Lv ${String(stage.toLevel)}` });
  }
  if (farm.stop) marks.push({ value: route.goalXp, label: `Lv ${String(route.targetLevel)}` });
  const withLevel = (value: number) => {
    const level = levels.get(value);
    return level === undefined ? `${formatInteger(value)} XP` : `${formatInteger(value)} XP (level ${String(level)})`;
  };
  return {
    x,
    series: [
      { label: "Herblore XP", values: xp, style: "line", colour: "--primary" },
      { label: "Target", values: x.map(() => route.goalXp), style: "dotted", colour: "--foreground", notInTable: true },
    ],
    xAxis: { label: "Hours of killing", format: hoursText },
    yAxis: { label: "Herblore level", format: withLevel, marks },
  };
}

export function routeChartCaption(route: HerbloreRoute, farm: FarmRoute): string {
  return `Herblore XP against hours of killing ${farm.monster.name}, toward the target of ${formatInteger(route.goalXp)} XP (level ${String(route.targetLevel)})`;
}
