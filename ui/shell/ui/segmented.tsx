import { cn } from "../cn";

export interface SegmentOption<T> {
  value: T;
  label: string;
}

interface CommonProps<T> {
  options: readonly SegmentOption<T>[];
  value: T;
  onChange: (value: T) => void;
  /** The accessible name of the group. */
  label: string;
  className?: string;
}

/** Tab buttons of a tab list whose panel carries the id `${idPrefix}-panel`; button ids are `${idPrefix}-tab-${value}`. */
interface TabsProps<T> extends CommonProps<T> {
  kind: "tabs";
  idPrefix: string;
}

interface ToggleProps<T> extends CommonProps<T> {
  kind?: "toggle";
}

/**
 * A row of buttons of which exactly one is active, drawn raised and bold:
 * a two-way switch ("Level" | "Exact XP", pressed buttons) or a dialog's tab
 * strip (tabs of a tab list).
 */
export function SegmentedControl<T extends string | boolean>(props: TabsProps<T> | ToggleProps<T>) {
  const { options, value, onChange, label, className } = props;
  const tabs = props.kind === "tabs" ? props : null;
  return (
    <div role={tabs ? "tablist" : "group"} aria-label={label} className={cn("flex rounded-lg bg-muted p-1", className)}>
      {options.map((option) => {
        const active = option.value === value;
        const a11y = tabs
          ? {
              role: "tab",
              id: `${tabs.idPrefix}-tab-${String(option.value)}`,
              "aria-selected": active,
              "aria-controls": `${tabs.idPrefix}-panel`,
            }
          : { "aria-pressed": active };
        return (
          <button
            key={String(option.value)}
            type="button"
            {...a11y}
            onClick={() => onChange(option.value)}
            className={cn(
              "flex-1 rounded-md px-3 py-1.5 text-sm transition-colors",
              active
                ? "bg-background font-semibold text-foreground shadow-sm"
                : "text-muted-foreground hover:text-foreground",
            )}
          >
            {option.label}
          </button>
        );
      })}
    </div>
  );
}
