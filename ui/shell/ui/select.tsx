import type { ComponentProps } from "react";
import { cn } from "../cn";

export interface SelectProps<V extends string> extends Omit<
  ComponentProps<"select">,
  "value" | "onChange" | "children"
> {
  value: V;
  onValueChange: (value: V) => void;
  /** Every choice in order, with its text. */
  options: readonly { value: V; label: string }[];
}

/** The native select, styled as the other inputs; it offers only the listed values. */
export function Select<V extends string>({ value, onValueChange, options, className, ...props }: SelectProps<V>) {
  return (
    <select
      {...props}
      value={value}
      onChange={(event) => {
        const chosen = options.find((option) => option.value === event.currentTarget.value);
        if (chosen) onValueChange(chosen.value);
      }}
      className={cn(
        "h-8 max-w-full rounded-md border border-input bg-background px-2 text-sm shadow-xs outline-none focus-visible:border-ring focus-visible:ring-[3px] focus-visible:ring-ring",
        className,
      )}
    >
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
