import { Hourglass, Swords, Zap } from "lucide-react";
import { useMemo } from "react";
import { Link } from "react-router";
import { SearchableSelect, type SelectOption } from "../../shell/ui/SearchableSelect";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { NumberBox } from "../../shell/ui/NumberBox";
import { boundsOf } from "../../shell/settings/description";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { ROUTE_CARD_PATH } from "../route/route-anchor";
import { allMonsters } from "./monster-data";
import { useMonster } from "./MonsterProvider";

function monsterOptions(): SelectOption[] {
  return allMonsters().map((monster) => ({
    value: String(monster.id),
    label: monster.name,
    hint: `cb ${monster.combat}`,
  }));
}

/** The monster choice and the kill rate. */
export function MonsterPickerCard() {
  const { core, monsterId, killsPerHour, setMonsterId, setKillsPerHour } = useMonster();
  const { fields, state, actions } = useHerbloreSettings();
  // The list fills once the monster table is in (the core module arrives after the page is live).
  const options = useMemo(() => (core === "ready" ? monsterOptions() : []), [core]);
  return (
    <Card>
      <CardHeader
        icon={<Swords aria-hidden />}
        title="Monster & kill rate"
        description="Pick a monster and your kills/hour. Your levels & farming setup live in Settings."
      />
      <CardContent className="flex flex-col gap-4">
        <div className="flex flex-col gap-2">
          <label htmlFor="monster" className="text-sm font-medium">
            Monster
          </label>
          <SearchableSelect
            id="monster"
            options={options}
            value={monsterId === null ? null : String(monsterId)}
            onChange={(value) => setMonsterId(Number(value))}
            placeholder="Select a monster…"
            searchPlaceholder="Search monsters…"
            emptyText="No monster found."
          />
        </div>
        <div className="flex flex-col gap-2">
          <label htmlFor="kills-per-hour" className="flex items-center gap-1.5 text-sm font-medium">
            <Zap className="size-4 text-muted-foreground" aria-hidden />
            Kills per hour
          </label>
          <NumberBox
            id="kills-per-hour"
            inputMode="decimal"
            bounds={boundsOf(fields.killsPerHour)}
            value={killsPerHour}
            onCommit={setKillsPerHour}
            className="font-mono tabular-nums"
          />
        </div>
        <div className="flex flex-col gap-2">
          <label htmlFor="session-hours" className="flex items-center gap-1.5 text-sm font-medium">
            <Hourglass className="size-4 text-muted-foreground" aria-hidden />
            Session hours
          </label>
          <NumberBox
            id="session-hours"
            inputMode="decimal"
            bounds={boundsOf(fields.sessionHours)}
            value={state.sessionHours}
            onCommit={actions.setSessionHours}
            className="font-mono tabular-nums"
          />
        </div>
        <Link
          to={ROUTE_CARD_PATH}
          className="text-sm text-primary underline underline-offset-2 hover:decoration-2"
          data-testid="route-link"
        >
          How long to your target with your bank?
        </Link>
      </CardContent>
    </Card>
  );
}
