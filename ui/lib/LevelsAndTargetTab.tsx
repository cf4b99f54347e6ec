import { Target, TrendingUp } from "lucide-react";
import { cn } from "../shell/cn";
import { formatInteger } from "../shell/format";
import { Input } from "../shell/ui/input";
import { calc } from "./calc";
import { LevelField } from "./LevelField";
import { readNumberBox, XP_INPUT_MAX } from "./levels";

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
}

function ModeSwitch({ xpMode, setXpMode }: { xpMode: boolean; setXpMode: (on: boolean) => void }) {
  const option = (label: string, on: boolean) => (
    <button
      type="button"
      aria-pressed={xpMode === on}
      onClick={() => setXpMode(on)}
      className={cn(
        "flex-1 rounded-sm px-3 py-1 text-sm transition-colors",
        xpMode === on ? "bg-background font-semibold text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground",
      )}
    >
      {label}
    </button>
  );
  return (
    <div className="flex rounded-md bg-muted p-1">
      {option("Level", false)}
      {option("Exact XP", true)}
    </div>
  );
}

/** The "Levels & target" settings block shared by the Smithing, Woodcutting and Fletching dialogs. */
export function LevelsAndTargetTab({ skillName, idPrefix, state, actions }: LevelsAndTargetTabProps) {
  const shownXp = state.currentXp ?? calc("xpForLevel", { level: state.currentLevel });
  const xpId = `${idPrefix}-current-xp`;
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-2">
        <p className="text-sm font-medium text-muted-foreground">Current {skillName}</p>
        <ModeSwitch xpMode={state.xpMode} setXpMode={actions.setXpMode} />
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
          <Input
            id={xpId}
            type="number"
            inputMode="numeric"
            min={0}
            max={XP_INPUT_MAX}
            value={shownXp}
            onChange={(event) => {
              const typed = readNumberBox(event.currentTarget);
              if (Number.isFinite(typed)) actions.setCurrentXp(calc("clampXpInput", { value: typed }));
            }}
            className="font-mono tabular-nums"
          />
          <p className="text-xs text-muted-foreground">0 to 200,000,000; exact XP wins over the level while this mode is on.</p>
        </div>
      ) : (
        <LevelField
          label="Current level"
          icon={TrendingUp}
          id={`${idPrefix}-current-level`}
          value={state.currentLevel}
          onChange={actions.setCurrentLevel}
        />
      )}
      <LevelField
        label="Target level"
        icon={Target}
        id={`${idPrefix}-target-level`}
        value={state.targetLevel}
        onChange={actions.setTargetLevel}
      />
    </div>
  );
}
