// The open list of a SearchableSelect: a popover as wide as its button holding
// a search box and the options, filtered by their labels as the user types.
import { Command } from "cmdk";
import { Check } from "lucide-react";
import { Popover } from "radix-ui";
import type { RefObject } from "react";
import { matchScore } from "../command/fuzzy";
import { cn } from "../cn";

export interface SelectOption {
  value: string;
  label: string;
  hint?: string;
}

interface SearchableSelectListProps {
  anchor: RefObject<HTMLButtonElement | null>;
  options: readonly SelectOption[];
  value: string | null;
  onChange: (value: string) => void;
  searchPlaceholder: string;
  emptyText: string;
  close: () => void;
}

// Items carry their option's value (unique) and are matched on their label alone.
const byLabel = (_value: string, search: string, keywords?: string[]) => matchScore(keywords?.[0] ?? "", search);

export default function SearchableSelectList({
  anchor,
  options,
  value,
  onChange,
  searchPlaceholder,
  emptyText,
  close,
}: SearchableSelectListProps) {
  return (
    <Popover.Root open onOpenChange={(open) => open || close()}>
      <Popover.Anchor virtualRef={anchor} />
      <Popover.Portal>
        <Popover.Content
          align="start"
          sideOffset={4}
          aria-label={searchPlaceholder.replace(/…$/, "")}
          className="z-50 w-[var(--radix-popover-trigger-width)] overflow-hidden rounded-md border bg-popover p-0 text-popover-foreground shadow-md"
          // The button toggles the list itself: a press on it is not a press outside.
          onInteractOutside={(event) => {
            if (anchor.current?.contains(event.target as Node)) event.preventDefault();
          }}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            anchor.current?.focus();
          }}
        >
          <Command filter={byLabel} defaultValue={value ?? undefined}>
            <Command.Input
              placeholder={searchPlaceholder}
              className="flex h-10 w-full border-b bg-transparent px-3 py-3 text-sm outline-none placeholder:text-muted-foreground"
            />
            <Command.List className="max-h-72 scroll-py-1 overflow-x-hidden overflow-y-auto p-1">
              <Command.Empty className="py-6 text-center text-sm">{emptyText}</Command.Empty>
              {options.map((option) => (
                <Command.Item
                  key={option.value}
                  value={option.value}
                  keywords={[option.label]}
                  onSelect={() => {
                    onChange(option.value);
                    close();
                  }}
                  className="relative flex cursor-default items-center gap-2 rounded-sm px-2 py-1.5 text-sm outline-none select-none data-[selected=true]:bg-accent data-[selected=true]:text-accent-foreground"
                >
                  <Check
                    className={cn("size-4 shrink-0", option.value === value ? "opacity-100" : "opacity-0")}
                    aria-hidden
                  />
                  <span className="min-w-0 flex-1 truncate">{option.label}</span>
                  {option.hint && <span className="ml-auto shrink-0 text-xs text-muted-foreground">{option.hint}</span>}
                </Command.Item>
              ))}
            </Command.List>
          </Command>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
