import { Route } from "lucide-react";
import { memo, useEffect, useMemo, useRef } from "react";
import { Link, useLocation } from "react-router";
import type { FarmRoute, HerbloreRoute } from "../../lib/calc/ops/route";
import { cn } from "../../shell/cn";
import { formatInteger } from "../../shell/format";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { Chart } from "../../shell/ui/chart/Chart";
import { FiguresStatus, PendingFigures } from "../../shell/ui/pending";
import {
  COMPACT_CELL,
  COMPACT_HEADER_FIGURE,
  COMPACT_HEADER_LEFT,
  COMPACT_NAME_CELL,
  TABLE_TEXT,
} from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { RouteGathering } from "./RouteGathering";
import { ROUTE_CARD_ID } from "./route-anchor";
import { routeChart, routeChartCaption } from "./route-chart";
import {
  farmSummary,
  hoursText,
  levelsText,
  routeHeadline,
  routeTitle,
  harvestSentence,
  stopSentence,
  stopShortfall,
  suggestedIntro,
  xpPerKillText,
} from "./route-text";
import { useRoute } from "./use-route";

const dash = "—";
/** Herbs and seeds: in the table from 40 rem on, in the sentences under it on narrower windows. */
const WIDE = "hidden sm:table-cell";

/** The bank and the farm's stages as rows, with the farm's totals under them. */
function StepsTable({ route, farm }: { route: HerbloreRoute; farm: FarmRoute }) {
  const bank = route.bank!;
  const { totals } = farm;
  return (
    <TableScroll label="Route steps">
      <table className={cn("w-full", TABLE_TEXT)} data-testid="route-steps">
        <thead>
          <tr className="border-b text-xs text-muted-foreground">
            <th className={COMPACT_HEADER_LEFT}>Step</th>
            <th className={COMPACT_HEADER_FIGURE}>Kills</th>
            <th className={COMPACT_HEADER_FIGURE}>Hours</th>
            <th className={cn(COMPACT_HEADER_FIGURE, WIDE)}>Herbs</th>
            <th className={cn(COMPACT_HEADER_FIGURE, WIDE)}>Seeds</th>
            <th className={COMPACT_HEADER_FIGURE}>XP</th>
          </tr>
        </thead>
        <tbody className="tabular-nums">
          <tr>
            <td className={COMPACT_NAME_CELL}>
              Your bank{" "}
              <span className="text-xs text-muted-foreground">{levelsText(route.currentLevel, bank.levelReached)}</span>
            </td>
            <td className={COMPACT_CELL}>{dash}</td>
            <td className={COMPACT_CELL}>{dash}</td>
            <td className={cn(COMPACT_CELL, WIDE)}>{dash}</td>
            <td className={cn(COMPACT_CELL, WIDE)}>{dash}</td>
            <td className={COMPACT_CELL}>{formatInteger(bank.xp)}</td>
          </tr>
          {farm.stages.map((stage) => (
            <tr key={stage.fromLevel}>
              <td className={COMPACT_NAME_CELL}>
                {levelsText(stage.fromLevel, stage.toLevel)}{" "}
                <span className="text-xs text-muted-foreground">{formatInteger(stage.xpPerKill)} XP/kill</span>
              </td>
              <td className={COMPACT_CELL}>{formatInteger(stage.kills)}</td>
              <td className={COMPACT_CELL}>{stage.hours === null ? dash : hoursText(stage.hours)}</td>
              <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(stage.herbs)}</td>
              <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(stage.seeds)}</td>
              <td className={COMPACT_CELL}>{formatInteger(stage.xp)}</td>
            </tr>
          ))}
        </tbody>
        <tfoot className="tabular-nums">
          <tr className="border-t font-medium" data-testid="route-totals">
            <td className={COMPACT_NAME_CELL}>Farm total</td>
            <td className={COMPACT_CELL}>{formatInteger(totals.kills)}</td>
            <td className={COMPACT_CELL}>{totals.hours === null ? dash : hoursText(totals.hours)}</td>
            <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(totals.herbs)}</td>
            <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(totals.seeds)}</td>
            <td className={cn(COMPACT_CELL, "text-primary")}>{formatInteger(totals.xp)}</td>
          </tr>
        </tfoot>
      </table>
    </TableScroll>
  );
}

function Stop({ farm }: { farm: FarmRoute }) {
  if (!farm.stop) return null;
  return (
    <p className="text-sm text-destructive" data-testid="route-stop">
      {stopSentence(farm.stop)}. <span className="text-muted-foreground">{stopShortfall(farm.stop)}</span>
    </p>
  );
}

/** The selected monster's farm: its stages, totals, chart and what to gather. */
function SelectedFarm({ route, farm }: { route: HerbloreRoute; farm: FarmRoute }) {
  const chart = useMemo(() => routeChart(route, farm), [route, farm]);
  return (
    <>
      <p className="text-sm" data-testid="route-farm">
        <span className="font-medium">{farm.monster.name}</span>
        {farm.killsPerHour !== null && (
          <span className="text-muted-foreground"> at {formatInteger(farm.killsPerHour)} kills/hour</span>
        )}
        : {farmSummary(farm.totals)}.
      </p>
      <StepsTable route={route} farm={farm} />
      <Stop farm={farm} />
      <p className="text-sm text-muted-foreground" data-testid="route-harvest">
        {harvestSentence(farm.totals)}
      </p>
      {chart && <Chart data={chart} caption={routeChartCaption(route, farm)} data-testid="route-chart" />}
      <RouteGathering gather={farm.gather} />
    </>
  );
}

/** The ranking's best farms from the level the bank reaches, in kills. */
function SuggestedFarms({ route }: { route: HerbloreRoute }) {
  return (
    <>
      <p className="text-sm text-muted-foreground">{suggestedIntro(route)}</p>
      <TableScroll label="Suggested farms">
        <table className={cn("w-full", TABLE_TEXT)} data-testid="route-suggested">
          <thead>
            <tr className="border-b text-xs text-muted-foreground">
              <th className={COMPACT_HEADER_LEFT}>Monster</th>
              <th className={COMPACT_HEADER_FIGURE}>XP/kill</th>
              <th className={COMPACT_HEADER_FIGURE}>Kills</th>
              <th className={cn(COMPACT_HEADER_FIGURE, WIDE)}>Herbs</th>
              <th className={cn(COMPACT_HEADER_FIGURE, WIDE)}>Seeds</th>
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {route.farms.map((farm) => (
              <tr key={farm.monster.id}>
                <td className={COMPACT_NAME_CELL}>{farm.monster.name}</td>
                <td className={COMPACT_CELL}>{xpPerKillText(farm)}</td>
                <td className={COMPACT_CELL}>{farm.stop ? dash : formatInteger(farm.totals.kills)}</td>
                <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(farm.totals.herbs)}</td>
                <td className={cn(COMPACT_CELL, WIDE)}>{formatInteger(farm.totals.seeds)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </TableScroll>
      {route.farms.map((farm) => (farm.stop ? <Stop key={farm.monster.id} farm={farm} /> : null))}
      <p className="text-sm text-muted-foreground">
        Pick a monster and your kill rate on the{" "}
        <Link to="/herblore/monster-xp" className="text-primary underline underline-offset-2 hover:decoration-2">
          Monster XP tool
        </Link>{" "}
        to see the hours and the chart.
      </p>
    </>
  );
}

// Drawn again only for a new route, not for every setting the card reads.
const RouteBody = memo(function RouteBody({ route }: { route: HerbloreRoute }) {
  const farm = route.farms[0];
  return (
    <div className="flex flex-col gap-4">
      <p className="font-medium" data-testid="route-headline">
        {routeHeadline(route)}
      </p>
      {route.outcome === "farm" &&
        (route.suggested ? <SuggestedFarms route={route} /> : farm && <SelectedFarm route={route} farm={farm} />)}
    </div>
  );
});

/** How far the bank gets toward the target level, and the farm that closes the rest. */
export function RouteCard() {
  const { route, pending, failed } = useRoute();
  const { targetLevel } = useHerbloreSettings().state;
  // A link within the pages changes the page without the browser's scroll to the fragment: the card does it.
  const { hash } = useLocation();
  const card = useRef<HTMLElement>(null);
  useEffect(() => {
    if (hash === `#${ROUTE_CARD_ID}`) card.current?.scrollIntoView({ block: "start" });
  }, [hash]);
  let body;
  if (route) body = <RouteBody route={route} />;
  else body = <FiguresStatus what="route" failed={failed} />;
  return (
    <Card ref={card} id={ROUTE_CARD_ID} className="scroll-mt-20" data-testid="route">
      <CardHeader
        icon={<Route aria-hidden />}
        title={routeTitle(targetLevel)}
        description="Your bank first, then the farm that closes the gap, with what to gather for it."
      />
      <CardContent>
        <PendingFigures pending={pending} data-testid="route-figures">
          {body}
        </PendingFigures>
      </CardContent>
    </Card>
  );
}
