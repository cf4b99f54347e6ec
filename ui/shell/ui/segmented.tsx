import { Tabs } from "radix-ui";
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

/** The tab list of an enclosing `Tabs.Root` (arrow keys, Home and End move between the tabs; one Tab stop). */
interface TabsProps<T> extends CommonProps<T> {
  kind: "tabs";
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
  const tabs = props.kind === "tabs";
  // A two-way switch keeps each label on one line where there is room; a dialog's tabs wrap theirs to fit.
  const strip = cn("flex max-w-full rounded-lg bg-muted p-1", !tabs && "sm:shrink-0", className);
  const button = (active: boolean) =>
    cn(
      "min-w-0 flex-1 rounded-md py-1.5 text-sm transition-colors",
      // A tab strip of four shares a narrow dialog: less padding there keeps each label to two lines.
      tabs ? "px-2 sm:px-3" : "px-3",
      // On one line each button is as wide as its label needs, rather than an equal share that a long label overruns.
      !tabs && "sm:flex-auto sm:whitespace-nowrap",
      "focus-visible:ring-[3px] focus-visible:ring-ring focus-visible:outline-none",
      active
        ? "bg-background font-semibold text-foreground shadow-sm ring-1 ring-input"
        : "text-muted-foreground hover:text-foreground",
    );
  if (tabs) {
    return (
      // The strip itself is no tab stop (its selected tab is): Tab from the dialog's Close goes straight to that tab.
      <Tabs.List aria-label={label} className={strip} tabIndex={-1}>
        {options.map((option) => (
          <Tabs.Trigger
            key={String(option.value)}
            value={String(option.value)}
            // The list's own activation is on press and focus; a click alone (assistive technology) selects too.
            onClick={() => onChange(option.value)}
            className={button(option.value === value)}
          >
            {option.label}
          </Tabs.Trigger>
        ))}
      </Tabs.List>
    );
  }
  return (
    <div role="group" aria-label={label} className={strip}>
      {options.map((option) => (
        <button
          key={String(option.value)}
          type="button"
          aria-pressed={option.value === value}
          onClick={() => onChange(option.value)}
          className={button(option.value === value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}
