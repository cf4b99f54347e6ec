// The Monster XP page's state: the stored monster and kill rate, the selected
// monster's figures, and the ranking task of the current Herblore settings.
// The ranking depends on the farming and potion settings only, so choosing a
// monster or typing a kill rate never restarts it.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import type { Monster, MonsterResult, MonsterSettingsArgs } from "../../lib/calc/ops/monster";
import { usePersistentState } from "../../shell/persistent-state";
import { calculationSettings } from "../calculation-settings";
import { useHerbloreSettings } from "../HerbloreSettingsProvider";
import { rankFarmableMonsters, type FarmableRanking } from "./farmable-ranking";
import { findMonster } from "./monster-data";

export const MONSTER_STORAGE_KEYS = { monsterId: "hc:monsterId", killsPerHour: "hc:kph" } as const;
export const DEFAULT_KILLS_PER_HOUR = 250;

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

/** The farming and potion settings, each of a usable type. */
function useMonsterSettings(): MonsterSettingsArgs {
  const { state } = useHerbloreSettings();
  const { farmingLevel, compost, magicSecateurs, enabledPotionIds, overrides, herbloreLevel, gateByLevel } = state;
  const { farmingCape, attasPlant, kandarinDiary, kourendHardDiary, herbPatches } = state;
  return useMemo(
    () => {
      const { bankText: _bank, targetLevel: _target, ...settings } = calculationSettings(state);
      return settings;
    },
    // The bank text and target level play no part here.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [
      farmingLevel,
      compost,
      magicSecateurs,
      enabledPotionIds,
      overrides,
      herbloreLevel,
      gateByLevel,
      farmingCape,
      attasPlant,
      kandarinDiary,
      kourendHardDiary,
      herbPatches,
    ],
  );
}

export function MonsterProvider({ children }: { children: ReactNode }) {
  const settings = useMonsterSettings();
  const [storedMonsterId, setMonsterId] = usePersistentState<number | null>(MONSTER_STORAGE_KEYS.monsterId, null);
  const [storedKills, setKillsPerHour] = usePersistentState(MONSTER_STORAGE_KEYS.killsPerHour, DEFAULT_KILLS_PER_HOUR);
  // Stored values are kept as they are; one of the wrong type reads as its default here.
  const monster = findMonster(storedMonsterId);
  const monsterId = monster ? monster.id : null;
  const killsPerHour =
    typeof storedKills === "number" && Number.isFinite(storedKills) ? storedKills : DEFAULT_KILLS_PER_HOUR;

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
