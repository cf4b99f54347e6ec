import { useState, type ComponentProps } from "react";
import { readNumberBox } from "../number-text";
import { Input } from "./input";

/** What a box holds a typed number to; `whole` boxes floor it first. */
export interface InputBounds {
  min: number;
  max: number;
  whole: boolean;
}

/** The look of a settings row's box: narrow, centred, figures in the mono face. */
export const SETTING_BOX = "h-8 w-20 shrink-0 text-center font-mono tabular-nums";

/** A typed finite number as a box with these bounds stores it: floored first when whole, then held to min..max. */
export function holdToBounds(bounds: InputBounds, typed: number): number {
  const value = bounds.whole ? Math.floor(typed) : typed;
  return Math.min(bounds.max, Math.max(bounds.min, value));
}

export interface NumberBoxProps extends Omit<
  ComponentProps<"input">,
  "value" | "onChange" | "type" | "defaultValue" | "min" | "max"
> {
  /** The committed value, shown whenever the box is not being typed in. */
  value: number;
  /** Receives every finite entry held to `bounds`. */
  onCommit: (value: number) => void;
  /** The setting's input bounds, from its row in the core (an emptied box reads as 0 first). */
  bounds: InputBounds;
}

/**
 * A number box that keeps the text as typed while it has focus: every entry
 * that reads as a finite number is committed held to its bounds at once (an
 * emptied box commits 0 held to them, its lower bound, yet stays empty), text
 * that reads as no number commits nothing, and leaving the box shows the
 * committed value again.
 */
export function NumberBox({ value, onCommit, bounds, onBlur, inputMode, ...props }: NumberBoxProps) {
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <Input
      {...props}
      type="number"
      inputMode={inputMode ?? (bounds.whole ? "numeric" : "decimal")}
      min={bounds.min}
      max={bounds.max}
      value={typed ?? String(value)}
      onChange={(event) => {
        setTyped(event.currentTarget.value);
        const number = readNumberBox(event.currentTarget);
        if (Number.isFinite(number)) onCommit(holdToBounds(bounds, number));
      }}
      onBlur={(event) => {
        setTyped(null);
        onBlur?.(event);
      }}
    />
  );
}
