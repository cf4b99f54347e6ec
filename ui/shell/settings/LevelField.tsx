import type { LucideIcon } from "lucide-react";
import type { InputBounds } from "../ui/NumberBox";
import { holdToBounds, NumberBox } from "../ui/NumberBox";
import { Slider } from "../ui/slider";

export interface LevelFieldProps {
  label: string;
  icon: LucideIcon;
  id: string;
  value: number;
  onChange: (level: number) => void;
  /** The level setting's input bounds, from its row in the core (whole for most skills; Herblore keeps fractions). */
  bounds: InputBounds;
}

/** A level box with a slider under it; every edit is stored at once, the box keeps what is typed. */
export function LevelField({ label, icon: Icon, id, value, onChange, bounds }: LevelFieldProps) {
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className="flex items-center gap-1.5 text-sm font-medium">
          <Icon className="size-4 text-muted-foreground" aria-hidden />
          {label}
        </label>
        <NumberBox
          id={id}
          inputMode="numeric"
          bounds={bounds}
          value={value}
          onCommit={onChange}
          className="h-8 w-16 text-center font-mono tabular-nums"
        />
      </div>
      <Slider
        aria-label={label}
        min={bounds.min}
        max={bounds.max}
        step={1}
        value={[value]}
        onValueChange={([slid]) => onChange(holdToBounds(bounds, slid))}
      />
    </div>
  );
}
