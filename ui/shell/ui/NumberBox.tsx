import { useState, type ComponentProps } from "react";
import { readNumberBox } from "../number-text";
import { Input } from "./input";

export interface NumberBoxProps extends Omit<ComponentProps<"input">, "value" | "onChange" | "type" | "defaultValue"> {
  /** The committed value, shown whenever the box is not being typed in. */
  value: number;
  /** Receives every finite entry after `clamp`. */
  onCommit: (value: number) => void;
  /** The box's own rule from a typed finite number to the value stored (an emptied box reads as 0 first). */
  clamp: (typed: number) => number;
}

/**
 * A number box that keeps the text as typed while it has focus: every entry
 * that reads as a finite number is committed through `clamp` at once (an
 * emptied box commits clamp(0), its lower bound, yet stays empty), text that
 * reads as no number commits nothing, and leaving the box shows the committed
 * value again.
 */
export function NumberBox({ value, onCommit, clamp, onBlur, inputMode = "numeric", ...props }: NumberBoxProps) {
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <Input
      {...props}
      type="number"
      inputMode={inputMode}
      value={typed ?? String(value)}
      onChange={(event) => {
        setTyped(event.currentTarget.value);
        const number = readNumberBox(event.currentTarget);
        if (Number.isFinite(number)) onCommit(clamp(number));
      }}
      onBlur={(event) => {
        setTyped(null);
        onBlur?.(event);
      }}
    />
  );
}
