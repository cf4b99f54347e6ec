// The Monster XP page's state: the stored monster and kill rate, the selected
// monster's figures, and the ranking task of the current Herblore settings.
// The ranking depends on the farming and potion settings only, so choosing a
// monster or typing a kill rate never restarts it.
//
// The monster operations live in a core module of their own, loaded once the
// page is live: the first drawing shows no monster and the ranking's
// placeholder, so it needs none of it. The selected monster's figures follow
// an input at a lower priority than the input itself (a deferred value), so a
// key press or a switch is drawn at once; until they catch up, `resultPending`
// says the figures on screen are for earlier inputs.
import { createContext, useContext, useDeferredValue, useMemo, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import { useCalcModule, type CalcModuleStatus } from "../../lib/calc/use-calc-module";
import type { Monster, MonsterResult } from "../../lib/calc/ops/monster";
import { usePickedSettings } from "../../shell/settings/plan-holder";
import { MONSTER_SETTINGS_FIELDS } from "../compute-args";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rankFarmableMonsters, type FarmableRanking } from "./farmable-ranking";
import { findMonster } from "./monster-data";

export interface MonsterState {
  /** The monster operations' core module: nothing below but the inputs is known until it is "ready". */
  core: CalcModuleStatus;
  monsterId: number | null;
  killsPerHour: number;
  monster: Monster | null;
  /** The figures of the inputs last worked out; they may trail the inputs (see `resultPending`). */
  result: MonsterResult | null;
  /** The kill rate `result` was worked out for. */
  resultKillsPerHour: number;
  /** The inputs changed since `result` was worked out; new figures are on their way. */
  resultPending: boolean;
  /** The ranking task of the current settings; null while pre-rendering, where nothing runs in the background. */
  rankedPromise: FarmableRanking | null;
  setMonsterId: (id: number | null) => void;
  setKillsPerHour: (kills: number) => void;
}

const MonsterContext = createContext<MonsterState | null>(null);

const inBrowser = typeof window !== "undefined";

export function MonsterProvider({ children }: { children: ReactNode }) {
  const core = useCalcModule("herblore");
  const ready = core === "ready";
  const { state, actions } = useHerbloreSettings();
  // The farming and potion settings (the bank text, target, monster and kill rate play no part in them).
  const settings = usePickedSettings(state, MONSTER_SETTINGS_FIELDS);
  const { setMonsterId, setKillsPerHour } = actions;
  // An id the table does not know reads as no monster; until the monster table
  // is in, the stored id is taken as the selection it will most likely be.
  const monster = ready ? findMonster(state.monsterId) : null;
  const monsterId = ready ? (monster?.id ?? null) : state.monsterId;
  const { killsPerHour } = state;

  const inputs = useMemo(
    () => ({ monsterId: ready ? monsterId : null, killsPerHour, settings }),
    [ready, monsterId, killsPerHour, settings],
  );
  const worked = useDeferredValue(inputs);
  const result = useMemo(
    () =>
      worked.monsterId === null
        ? null
        : calc("herblore.monsterResult", {
            monsterId: worked.monsterId,
            killsPerHour: worked.killsPerHour,
            ...worked.settings,
          }),
    [worked],
  );
  const resultPending = worked !== inputs || (!ready && monsterId !== null);
  // Starting (or finding) the task is idempotent per settings key, so doing it while drawing is safe.
  const rankedPromise = useMemo(() => (inBrowser && ready ? rankFarmableMonsters(settings) : null), [ready, settings]);

  const value = useMemo<MonsterState>(
    () => ({
      core,
      monsterId,
      killsPerHour,
      monster,
      result,
      resultKillsPerHour: worked.killsPerHour,
      resultPending,
      rankedPromise,
      setMonsterId,
      setKillsPerHour,
    }),
    [
      core,
      monsterId,
      killsPerHour,
      monster,
      result,
      worked.killsPerHour,
      resultPending,
      rankedPromise,
      setMonsterId,
      setKillsPerHour,
    ],
  );
  return <MonsterContext.Provider value={value}>{children}</MonsterContext.Provider>;
}

export function useMonster(): MonsterState {
  const state = useContext(MonsterContext);
  if (!state) throw new Error("useMonster must be used within a MonsterProvider");
  return state;
}
