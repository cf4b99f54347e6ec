// The Monster XP page's state: the stored monster and kill rate, the selected
// monster's figures, and the ranking task of the current Herblore settings.
// The ranking depends on the farming and potion settings only, so choosing a
// monster or typing a kill rate never restarts it.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import type { Monster, MonsterResult, MonsterSettingsArgs } from "../../lib/calc/ops/monster";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rankFarmableMonsters, type FarmableRanking } from "./farmable-ranking";
import { findMonster } from "./monster-data";

export interface MonsterState {
  monsterId: number | null;
  killsPerHour: number;
  monster: Monster | null;
  result: MonsterResult | null;
  /** The ranking task of the current settings; null while pre-rendering, where nothing runs in the background. */
  rankedPromise: FarmableRanking | null;
  setMonsterId: (id: number | null) => void;
  setKillsPerHour: (kills: number) => void;
}

const MonsterContext = createContext<MonsterState | null>(null);

const inBrowser = typeof window !== "undefined";

/** The farming and potion settings (the bank text, target, monster and kill rate play no part in them). */
function useMonsterSettings(): MonsterSettingsArgs {
  const { state } = useHerbloreSettings();
  const { farmingLevel, compost, magicSecateurs, enabledPotionIds, overrides, herbloreLevel, gateByLevel } = state;
  return useMemo(
    () => ({ farmingLevel, compost, magicSecateurs, enabledPotionIds, overrides, herbloreLevel, gateByLevel }),
    [farmingLevel, compost, magicSecateurs, enabledPotionIds, overrides, herbloreLevel, gateByLevel],
  );
}

export function MonsterProvider({ children }: { children: ReactNode }) {
  const settings = useMonsterSettings();
  const { state, actions } = useHerbloreSettings();
  const { setMonsterId, setKillsPerHour } = actions;
  // An id the table does not know reads as no monster.
  const monster = findMonster(state.monsterId);
  const monsterId = monster ? monster.id : null;
  const { killsPerHour } = state;

  const result = useMemo(
    () => (monsterId === null ? null : calc("herblore.monsterResult", { monsterId, killsPerHour, ...settings })),
    [monsterId, killsPerHour, settings],
  );
  // Starting (or finding) the task is idempotent per settings key, so doing it while drawing is safe.
  const rankedPromise = useMemo(() => (inBrowser ? rankFarmableMonsters(settings) : null), [settings]);

  const value = useMemo<MonsterState>(
    () => ({ monsterId, killsPerHour, monster, result, rankedPromise, setMonsterId, setKillsPerHour }),
    [monsterId, killsPerHour, monster, result, rankedPromise, setMonsterId, setKillsPerHour],
  );
  return <MonsterContext.Provider value={value}>{children}</MonsterContext.Provider>;
}

export function useMonster(): MonsterState {
  const state = useContext(MonsterContext);
  if (!state) throw new Error("useMonster must be used within a MonsterProvider");
  return state;
}
