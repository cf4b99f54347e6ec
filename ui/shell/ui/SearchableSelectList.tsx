// The open list of a SearchableSelect: a popover as wide as its button holding
// a search box and the options, filtered by their labels as the user types.
// Only the rows in view (and a few beyond) are drawn, so a long list opens
// and filters in a frame; the highlighted row is always drawn, as the search
// box points assistive technology at it.
import { Check } from "lucide-react";
import { Popover } from "radix-ui";
import { useId, useLayoutEffect, useRef, useState, type KeyboardEvent, type RefObject } from "react";
import { cn } from "../cn";
import { optionIndex, rankOptions, type IndexedOption } from "./option-index";
import { rowsInView, scrollToShow, type RowGeometry } from "./virtual-rows";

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

// h-8 rows in a max-h-72 box with p-1 (and scroll-py-1, so a row scrolled to keeps that gap).
const GEOMETRY: RowGeometry = { row: 32, padding: 4, overscan: 6 };
const LIST_HEIGHT = 288;

interface View {
  search: string;
  results: IndexedOption<SelectOption>[];
  /** The highlighted option's value: Enter picks it. */
  active: string | null;
  scrollTop: number;
}

function firstView(options: readonly SelectOption[], value: string | null): View {
  const results = rankOptions(optionIndex(options), "");
  const at = results.findIndex((hit) => hit.option.value === value);
  return {
    search: "",
    results,
    active: results[Math.max(0, at)]?.option.value ?? null,
    scrollTop: at > 0 ? scrollToShow(GEOMETRY, at, 0, LIST_HEIGHT) : 0,
  };
}

export default function SearchableSelectList({
  anchor,
  options,
  value,
  onChange,
  searchPlaceholder,
  emptyText,
  close,
}: SearchableSelectListProps) {
  const [view, setView] = useState(() => firstView(options, value));
  const list = useRef<HTMLDivElement>(null);
  const id = useId();
  const listId = `${id}-list`;
  const optionId = (hit: IndexedOption<SelectOption>) => `${id}-option-${hit.order}`;
  const { results, active, scrollTop } = view;
  const activeAt = results.findIndex((hit) => hit.option.value === active);
  const viewHeight = () => list.current?.clientHeight || LIST_HEIGHT;

  // The view's scroll position follows a highlight moved by key or a new search.
  useLayoutEffect(() => {
    if (list.current && list.current.scrollTop !== scrollTop) list.current.scrollTop = scrollTop;
  }, [scrollTop]);

  const choose = (picked: string) => {
    onChange(picked);
    close();
  };
  const highlight = (at: number) => {
    const hit = results[Math.min(Math.max(at, 0), results.length - 1)];
    if (!hit) return;
    const index = results.indexOf(hit);
    setView((now) => ({
      ...now,
      active: hit.option.value,
      scrollTop: scrollToShow(GEOMETRY, index, list.current?.scrollTop ?? now.scrollTop, viewHeight()),
    }));
  };
  const search = (text: string) => {
    const found = rankOptions(optionIndex(options), text);
    setView({ search: text, results: found, active: found[0]?.option.value ?? null, scrollTop: 0 });
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.nativeEvent.isComposing || event.keyCode === 229) return;
    const key =
      event.ctrlKey && /^[njpk]$/.test(event.key) ? (/[nj]/.test(event.key) ? "ArrowDown" : "ArrowUp") : event.key;
    const last = results.length - 1;
    let target: number;
    if (key === "ArrowDown") target = event.metaKey ? last : activeAt < 0 ? 0 : activeAt + 1;
    else if (key === "ArrowUp") target = event.metaKey ? 0 : activeAt - 1;
    else if (key === "Home") target = 0;
    else if (key === "End") target = last;
    else if (key === "Enter") {
      event.preventDefault();
      if (activeAt >= 0) choose(results[activeAt].option.value);
      return;
    } else return;
    event.preventDefault();
    if (target >= 0 && target <= last) highlight(target);
  };

  const { first, end } = rowsInView(GEOMETRY, results.length, scrollTop, LIST_HEIGHT);
  const drawn = results.slice(first, end).map((hit, i) => [hit, first + i] as const);
  if (activeAt >= 0 && (activeAt < first || activeAt >= end)) {
    drawn.splice(activeAt < first ? 0 : drawn.length, 0, [results[activeAt], activeAt]);
  }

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
          onKeyDown={onKeyDown}
        >
          <input
            type="text"
            role="combobox"
            aria-expanded
            aria-controls={listId}
            aria-autocomplete="list"
            aria-activedescendant={activeAt >= 0 ? optionId(results[activeAt]) : undefined}
            aria-label={searchPlaceholder.replace(/…$/, "")}
            autoComplete="off"
            autoCorrect="off"
            spellCheck={false}
            placeholder={searchPlaceholder}
            value={view.search}
            onChange={(event) => search(event.target.value)}
            className="flex h-10 w-full border-b bg-transparent px-3 py-3 text-sm outline-none placeholder:text-muted-foreground"
          />
          <div
            ref={list}
            id={listId}
            role="listbox"
            aria-label="Suggestions"
            tabIndex={-1}
            onScroll={(event) => {
              const top = event.currentTarget.scrollTop;
              setView((now) => (now.scrollTop === top ? now : { ...now, scrollTop: top }));
            }}
            className="max-h-72 scroll-py-1 overflow-x-hidden overflow-y-auto p-1"
          >
            {results.length === 0 ? (
              <div role="presentation" className="py-6 text-center text-sm">
                {emptyText}
              </div>
            ) : (
              <div className="relative" style={{ height: results.length * GEOMETRY.row }}>
                {drawn.map(([hit, at]) => {
                  const { option } = hit;
                  const selected = at === activeAt;
                  return (
                    <div
                      key={option.value}
                      id={optionId(hit)}
                      role="option"
                      aria-selected={selected}
                      aria-setsize={results.length}
                      aria-posinset={at + 1}
                      data-selected={selected}
                      onPointerMove={() => selected || setView((now) => ({ ...now, active: option.value }))}
                      onClick={() => choose(option.value)}
                      style={{ top: at * GEOMETRY.row }}
                      className="absolute inset-x-0 flex h-8 cursor-default items-center gap-2 rounded-sm px-2 text-sm outline-none select-none data-[selected=true]:bg-accent data-[selected=true]:text-accent-foreground"
                    >
                      <Check
                        className={cn("size-4 shrink-0", option.value === value ? "opacity-100" : "opacity-0")}
                        aria-hidden
                      />
                      <span className="min-w-0 flex-1 truncate">{option.label}</span>
                      {option.hint && (
                        <span className="ml-auto shrink-0 text-xs text-muted-foreground">{option.hint}</span>
                      )}
                    </div>
                  );
                })}
              </div>
            )}
          </div>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
