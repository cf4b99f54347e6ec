import { ArrowRight, Filter, Lock, Pin } from "lucide-react";
import { Fragment, memo, useDeferredValue, useMemo, useState } from "react";
import { calc } from "../lib/calc";
import type { Herb, Portion, Potion } from "../lib/calc/ops/herblore";
import { cn } from "../shell/cn";
import { Button } from "../shell/ui/button";
import { Hint } from "../shell/ui/tooltip";
import { herbloreTables } from "./herblore-data";
import { useHerbloreSettings, type HerbloreSettingsActions } from "./HerbloreSettingsProvider";
import { Badge } from "../shell/ui/badge";
import { PendingFigures } from "../shell/ui/pending";
import { Switch } from "../shell/ui/switch";
import { useDrawnInSteps } from "../shell/ui/use-drawn-in-steps";
import { SwitchRow } from "../shell/ui/switch-row";
import { usePickedSettings } from "../shell/settings/plan-holder";
import { ALLOCATION_FIELDS, COMPUTE_FIELDS } from "./compute-args";

type ChipState = "on" | "off" | "mixed";

const CHIP_STATE_TEXT: Record<ChipState, string> = { on: "all enabled", off: "all disabled", mixed: "some enabled" };

function categoryState(potions: readonly Potion[], enabled: ReadonlySet<string>): ChipState {
  const on = potions.filter((potion) => enabled.has(potion.id)).length;
  return on === potions.length ? "on" : on === 0 ? "off" : "mixed";
}

function IngredientPanel({ enabled, toggle }: { enabled: ReadonlySet<string>; toggle: (category: string) => void }) {
  const { secondaryCategories, potions } = herbloreTables();
  return (
    <div className="flex flex-col gap-2 rounded-lg border bg-muted/40 p-3" data-testid="ingredient-panel">
      <p className="text-xs text-muted-foreground">
        Toggle every potion that uses an ingredient (e.g. disable everything needing unicorn horn dust):
      </p>
      <div className="flex flex-wrap gap-1.5">
        {secondaryCategories.map((category) => {
          const state = categoryState(
            potions.filter((potion) => potion.secondaryCategory === category),
            enabled,
          );
          return (
            <Hint key={category} label={`${category}: ${CHIP_STATE_TEXT[state]}. Click to toggle.`}>
              <button
                type="button"
                aria-pressed={state !== "off"}
                data-state={state}
                onClick={() => toggle(category)}
                className={cn(
                  "rounded-full border px-2.5 py-0.5 text-xs transition-colors",
                  state === "on" && "border-primary/40 bg-primary/10 text-primary",
                  state === "off" && "text-muted-foreground line-through",
                  state === "mixed" && "border-lye/40 bg-lye/10 text-lye",
                )}
              >
                {category}
              </button>
            </Hint>
          );
        })}
      </div>
    </div>
  );
}

interface PotionRowProps {
  potion: Potion;
  /** Above the Herblore level while the level gate is on. */
  locked: boolean;
  enabled: boolean;
  isChoice: boolean;
  isPinned: boolean;
  canPin: boolean;
  actions: HerbloreSettingsActions;
}

// Every prop is a plain value or a stable object, so flipping one potion redraws
// only the rows whose state changed, not all of them.
const PotionRow = memo(function PotionRow({
  potion,
  locked,
  enabled,
  isChoice,
  isPinned,
  canPin,
  actions,
}: PotionRowProps) {
  return (
    <li
      className={cn(
        "flex flex-wrap items-center gap-x-2.5 gap-y-1 rounded-md px-2 py-1.5 text-sm",
        isChoice && "bg-primary/5 ring-1 ring-primary/30",
        (!enabled || locked) && "dimmed",
      )}
      data-testid={`potion-${potion.id}`}
    >
      <Switch
        checked={enabled && !locked}
        disabled={locked}
        onCheckedChange={() => actions.togglePotion(potion.id)}
        aria-label={`${enabled ? "Disable" : "Enable"} ${potion.name}`}
      />
      <span className={cn(isChoice && "font-medium")}>{potion.name}</span>
      <Badge variant="outline">lv {potion.level}</Badge>
      <span className="text-xs text-muted-foreground">{potion.secondary}</span>
      {potion.baseNote && (
        <Hint label={`Uses a ${potion.baseNote} instead of a vial of water.`}>
          <span tabIndex={0} className="cursor-help text-xs text-muted-foreground underline decoration-dotted">
            base?
          </span>
        </Hint>
      )}
      {potion.questLocked && (
        <Badge variant="outline" className="px-1.5 text-[10px]">
          quest
        </Badge>
      )}
      {locked && (
        <span className="flex items-center text-xs text-muted-foreground">
          <Lock className="size-3" aria-hidden /> lv {potion.level}
        </span>
      )}
      <span className="ml-auto">
        {canPin && enabled && !locked && !isChoice && (
          <Button
            variant="ghost"
            size="sm"
            className="h-6 px-2 text-xs"
            onClick={() => actions.setOverride(potion.herbId, potion.id)}
          >
            <Pin className="size-3" aria-hidden />
            use<span className="sr-only"> {potion.name}</span>
          </Button>
        )}
        {canPin && enabled && !locked && isChoice && isPinned && (
          <Button
            variant="ghost"
            size="sm"
            className="h-6 px-2 text-xs text-primary"
            onClick={() => actions.clearOverride(potion.herbId)}
          >
            <Pin className="size-3 fill-current" aria-hidden />
            auto<span className="sr-only"> {potion.name}</span>
          </Button>
        )}
      </span>
    </li>
  );
});

/** Each herb's potions, highest XP first (herbs without any left out). */
function potionsPerHerb(): { herb: Herb; potions: Potion[] }[] {
  const { herbs, potionById, potionsByHerb } = herbloreTables();
  return herbs.flatMap((herb) => {
    const potions = (potionsByHerb[herb.id] ?? [])
      .map((id) => potionById.get(id))
      .filter((potion): potion is Potion => potion !== undefined)
      .sort((a, b) => b.xp - a.xp);
    return potions.length > 0 ? [{ herb, potions }] : [];
  });
}

/** Herb id → where its banked forms go (potion ids, null for Mixology), in the plan's order. */
function destinationsByHerb(portions: readonly Portion[]): Map<string, (string | null)[]> {
  const destinations = new Map<string, (string | null)[]>();
  for (const portion of portions) {
    if (!(portion.units > 0)) continue;
    const list = destinations.get(portion.herbId) ?? [];
    if (!list.includes(portion.potionId)) list.push(portion.potionId);
    destinations.set(portion.herbId, list);
  }
  // Mixology last, after every potion.
  for (const list of destinations.values()) list.sort((a, b) => Number(a === null) - Number(b === null));
  return destinations;
}

function Destination({ potionId }: { potionId: string | null }) {
  const potion = potionId ? herbloreTables().potionById.get(potionId) : undefined;
  return potion ? <span className="text-primary">{potion.name}</span> : <span className="text-lye">Mixology</span>;
}

const HERBS_AT_ONCE = 5;

/** Which potions each herb may go to, what it goes to now, and pins. */
export function PotionsTab() {
  const { state: settings, actions } = useHerbloreSettings();
  const herbList = useMemo(() => potionsPerHerb(), []);
  // The tab opens with the herbs in view; the rest follow a frame apart.
  const drawnHerbs = useDrawnInSteps(herbList.length, HERBS_AT_ONCE, HERBS_AT_ONCE);
  const [panelOpen, setPanelOpen] = useState(false);
  const enabledIds = useMemo(() => new Set(settings.enabledPotionIds), [settings.enabledPotionIds]);
  const pins = useMemo(() => new Map(settings.overrides), [settings.overrides]);
  const allocation = usePickedSettings(settings, ALLOCATION_FIELDS);
  const choices = useMemo(
    () => new Map(calc("herblore.bestPotions", allocation).map((choice) => [choice.herbId, choice.potionId])),
    [allocation],
  );
  // Limited to the secondaries, a banked herb goes where the bank's secondaries let it, perhaps to several places.
  // Working that out solves the whole bank: it follows the switches at a lower priority, marked pending meanwhile.
  const computeArgs = usePickedSettings(settings, COMPUTE_FIELDS);
  const shownArgs = useDeferredValue(computeArgs);
  const limited = shownArgs.limitToSecondaries;
  const destinations = useMemo(
    () => (limited ? destinationsByHerb(calc("herblore.compute", shownArgs).allocation.portions) : null),
    [limited, shownArgs],
  );

  return (
    <div className="flex flex-col gap-3">
      <SwitchRow
        id="herblore-limit-secondaries"
        className="rounded-lg border bg-muted/40 p-3"
        title="Limit to the secondaries in my bank"
        description="Make only as many potions as your banked secondaries and bases allow; the rest of each herb goes to Mixology. Off = secondaries unlimited."
        checked={settings.limitToSecondaries}
        onCheckedChange={actions.setLimitToSecondaries}
      />
      <div className="flex items-start justify-between gap-3">
        <p className="text-sm text-muted-foreground" data-testid="potions-rule">
          {settings.limitToSecondaries
            ? "Each banked herb is made into the enabled potions your secondaries allow, for the most potion XP; the rest goes to Mixology. Pin to force a specific potion."
            : "Each herb is made into its highest-XP enabled potion; disabled herbs go to Mixology. Pin to force a specific potion."}
        </p>
        <Button variant="outline" size="sm" aria-expanded={panelOpen} onClick={() => setPanelOpen((open) => !open)}>
          <Filter aria-hidden />
          Ingredients
        </Button>
      </div>
      {panelOpen && <IngredientPanel enabled={enabledIds} toggle={actions.bulkToggleCategory} />}
      <PendingFigures pending={shownArgs !== computeArgs} className="flex flex-col">
        {herbList.slice(0, drawnHerbs).map(({ herb, potions: herbPotions }, index) => {
          const choiceId = choices.get(herb.id) ?? null;
          const goesTo = destinations?.get(herb.id) ?? [choiceId];
          return (
            <Fragment key={herb.id}>
              {index > 0 && <hr className="my-2" />}
              <section aria-label={herb.name} className="flex flex-col gap-1" data-testid={`herb-${herb.id}`}>
                <div className="flex items-center justify-between gap-2 text-sm">
                  <span className="font-medium">{herb.name}</span>
                  <span className="flex items-center gap-1 text-xs" data-testid="herb-choice">
                    <ArrowRight className="size-3 shrink-0 text-muted-foreground" aria-hidden />
                    <span className="text-right">
                      {goesTo.map((potionId, i) => (
                        <Fragment key={potionId ?? "mixology"}>
                          {i > 0 && ", "}
                          <Destination potionId={potionId} />
                        </Fragment>
                      ))}
                    </span>
                  </span>
                </div>
                <ul className="flex flex-col gap-0.5">
                  {herbPotions.map((potion) => (
                    <PotionRow
                      key={potion.id}
                      potion={potion}
                      locked={settings.gateByLevel && potion.level > settings.herbloreLevel}
                      enabled={enabledIds.has(potion.id)}
                      isChoice={potion.id === choiceId}
                      isPinned={pins.get(herb.id) === potion.id}
                      canPin={herbPotions.length > 1}
                      actions={actions}
                    />
                  ))}
                </ul>
              </section>
            </Fragment>
          );
        })}
      </PendingFigures>
    </div>
  );
}
