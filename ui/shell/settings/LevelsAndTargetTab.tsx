import { Target, TrendingUp } from "lucide-react";
import { formatInteger } from "../format";
import { NumberBox } from "../ui/NumberBox";
import { SegmentedControl } from "../ui/segmented";
import { calc } from "../../lib/calc";
import { boundsOf } from "./description";
import type { SettingField } from "../../lib/calc/ops/settings";
import { LevelField } from "./LevelField";

export interface LevelsState {
  currentLevel: number;
  /** Exact XP, or null when none was entered. */
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
}

export interface LevelsActions {
  setCurrentLevel: (level: number) => void;
  setCurrentXp: (xp: number | null) => void;
  setXpMode: (on: boolean) => void;
  setTargetLevel: (level: number) => void;
}

export interface LevelsAndTargetTabProps {
  /** "Smithing", "Woodcutting", "Fletching". */
  skillName: string;
  /** Prefix of the box ids: "gf", "woodcutting", "fletching". */
  idPrefix: string;
  state: LevelsState;
  actions: LevelsActions;
  /** The rows of the level fields, whose input bounds the boxes take. */
  fields: Record<"currentLevel" | "currentXp" | "targetLevel", SettingField>;
}

const MODES = [
  { value: false, label: "Level" },
  { value: true, label: "Exact XP" },
] as const;

/** The "Levels & target" settings block shared by the Smithing, Woodcutting and Fletching dialogs. */
export function LevelsAndTargetTab({ skillName, idPrefix, state, actions, fields }: LevelsAndTargetTabProps) {
  const shownXp = state.currentXp ?? calc("xpForLevel", { level: state.currentLevel });
  const xpId = `${idPrefix}-current-xp`;
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-2">
        <p className="text-sm font-medium text-muted-foreground">Current {skillName}</p>
        <SegmentedControl
          label={`Current ${skillName} as`}
          options={MODES}
          value={state.xpMode}
          onChange={actions.setXpMode}
        />
      </div>
      {state.xpMode ? (
        <div className="flex flex-col gap-2">
          <div className="flex items-center justify-between gap-3">
            <label htmlFor={xpId} className="flex items-center gap-1.5 text-sm font-medium">
              <TrendingUp className="size-4 text-muted-foreground" aria-hidden />
              Current XP
            </label>
            <span className="text-sm text-muted-foreground" data-testid={`${idPrefix}-xp-level`}>
              = level {formatInteger(calc("levelForXp", { xp: shownXp }))}
            </span>
          </div>
          <NumberBox
            id={xpId}
            bounds={boundsOf(fields.currentXp)}
            value={shownXp}
            onCommit={actions.setCurrentXp}
            className="font-mono tabular-nums"
          />
          <p className="text-xs text-muted-foreground">
            {formatInteger(boundsOf(fields.currentXp).min)} to {formatInteger(boundsOf(fields.currentXp).max)}; exact XP
            wins over the level while this mode is on.
          </p>
        </div>
      ) : (
        <LevelField
          label="Current level"
          icon={TrendingUp}
          id={`${idPrefix}-current-level`}
          value={state.currentLevel}
          onChange={actions.setCurrentLevel}
          bounds={boundsOf(fields.currentLevel)}
        />
      )}
      <LevelField
        label="Target level"
        icon={Target}
        id={`${idPrefix}-target-level`}
        value={state.targetLevel}
        onChange={actions.setTargetLevel}
        bounds={boundsOf(fields.targetLevel)}
      />
    </div>
  );
}
