import type { LucideIcon } from "lucide-react";
import { calc } from "./calc";
import { MAX_LEVEL } from "./levels";
import { NumberBox } from "../shell/ui/NumberBox";
import { Slider } from "../shell/ui/slider";

export interface LevelFieldProps {
  label: string;
  icon: LucideIcon;
  id: string;
  value: number;
  onChange: (level: number) => void;
  /** How a typed or slid number becomes a level; floors and clamps to 1..99 by default. */
  clamp?: (value: number) => number;
}

const clampLevel = (value: number) => calc("clampLevelInput", { value });

/** A level box (1..99) with a slider under it; every edit is stored at once, the box keeps what is typed. */
export function LevelField({ label, icon: Icon, id, value, onChange, clamp = clampLevel }: LevelFieldProps) {
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className="flex items-center gap-1.5 text-sm font-medium">
          <Icon className="size-4 text-muted-foreground" aria-hidden />
          {label}
        </label>
        <NumberBox
          id={id}
          min={1}
          max={MAX_LEVEL}
          value={value}
          clamp={clamp}
          onCommit={onChange}
          className="h-8 w-16 text-center font-mono tabular-nums"
        />
      </div>
      <Slider
        aria-label={label}
        min={1}
        max={MAX_LEVEL}
        step={1}
        value={[value]}
        onValueChange={([slid]) => onChange(clamp(slid))}
      />
    </div>
  );
}
