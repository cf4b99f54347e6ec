// The route to the target level for the current Herblore settings, worked out
// once the page is live (the monster operations' core module loads after
// hydration). It follows the inputs at a lower priority: while newer figures are
// on their way, `pending` says the ones in hand are for earlier inputs.
//
// With no monster selected the farms are the ranking's best three at the level
// the bank reaches. Ranking every monster is long, so it runs as the Monster XP
// page runs it, in batches that give the page back between them; each of the
// three farms is then one short call.
import { useDeferredValue, useMemo, useState } from "react";
import { calc } from "../../lib/calc";
import type { RouteArgs, HerbloreRoute } from "../../lib/calc/ops/route";
import { useCalcModule } from "../../lib/calc/use-calc-module";
import { usePickedSettings } from "../../shell/settings/plan-holder";
import { MONSTER_SETTINGS_FIELDS, ROUTE_FIELDS } from "../compute-args";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rankFarmableMonsters } from "../monster/farmable-ranking";
import { allMonsters, findMonster } from "../monster/monster-data";
import { useRanking } from "../monster/use-ranking";
import { startStepwise, useStepwise } from "./stepwise";

const SUGGESTED_FARMS = 3;
const inBrowser = typeof window !== "undefined";

export interface RouteView {
  /** Null until the first route is worked out. */
  route: HerbloreRoute | null;
  /** The inputs changed since `route` was worked out, or its farms are still being ranked. */
  pending: boolean;
  /** The core module did not load: there is no route to show. */
  failed: boolean;
}

/**
 * The route with the selected monster's farm, or without farms when none is selected: the bank leg and
 * the outcome do not depend on the monster, so any monster stands in to keep the core from ranking them all.
 */
function routeWithoutRanking(args: RouteArgs): HerbloreRoute {
  const monster = findMonster(args.monsterId);
  if (monster) return calc("herblore.route", { ...args, monsterId: monster.id });
  const route = calc("herblore.route", { ...args, monsterId: allMonsters()[0].id });
  return { ...route, suggested: route.outcome === "farm", farms: [] };
}

/** A suggested monster's farm, in kills: its kill rate is unknown. */
function suggestedFarms(args: RouteArgs, monsterId: number): HerbloreRoute["farms"] {
  return calc("herblore.route", { ...args, monsterId }).farms.map((farm) => ({
    ...farm,
    killsPerHour: null,
    stages: farm.stages.map((stage) => ({ ...stage, hours: null })),
    totals: { ...farm.totals, hours: null },
  }));
}

export function useRoute(): RouteView {
  const core = useCalcModule("herblore");
  const ready = core === "ready";
  const { state } = useHerbloreSettings();
  const args = usePickedSettings(state, ROUTE_FIELDS);
  const worked = useDeferredValue(args);
  const base = useMemo(() => (ready ? routeWithoutRanking(worked) : null), [ready, worked]);

  // The ranking at the level the bank reaches, with the farming and potion settings.
  const rankingLevel = base?.suggested ? base.bank?.levelReached : undefined;
  const rankingSettings = useMemo(() => {
    if (rankingLevel === undefined) return null;
    const settings = Object.fromEntries(MONSTER_SETTINGS_FIELDS.map((field) => [field, worked[field]]));
    return { ...settings, herbloreLevel: rankingLevel } as Pick<RouteArgs, (typeof MONSTER_SETTINGS_FIELDS)[number]>;
  }, [rankingLevel, worked]);
  const task = useMemo(
    () => (inBrowser && rankingSettings ? rankFarmableMonsters(rankingSettings) : null),
    [rankingSettings],
  );
  const ranking = useRanking(task);

  // Each suggested farm is one route call: one per task, so the page answers input between them.
  const farmsTask = useMemo(() => {
    if (!base?.suggested || ranking.status === "running") return null;
    const best = ranking.status === "finished" ? ranking.entries.slice(0, SUGGESTED_FARMS) : [];
    return startStepwise(best.map((entry) => () => suggestedFarms(worked, entry.monster.id)));
  }, [base, ranking, worked]);
  const farms = useStepwise(farmsTask);

  const settled = useMemo(() => {
    if (!base) return null;
    if (!base.suggested) return base;
    return farms === null ? null : { ...base, farms: farms.flat() };
  }, [base, farms]);

  // The last route worked out stays on screen, marked pending, while the next one is ranked.
  const [shown, setShown] = useState<HerbloreRoute | null>(null);
  if (settled && settled !== shown) setShown(settled);
  const failed = core === "failed";
  return { route: settled ?? shown, pending: !failed && (settled === null || worked !== args), failed };
}
