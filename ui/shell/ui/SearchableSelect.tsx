import { ChevronsUpDown } from "lucide-react";
import { lazy, Suspense, useRef, useState } from "react";
import { cn } from "../cn";
import { usePrefetchWhenIdle } from "../prefetch";
import { buttonClasses } from "./button";
import type { SelectOption } from "./SearchableSelectList";

export type { SelectOption } from "./SearchableSelectList";

// The list (filterable list and popover positioning) loads on first use.
const loadList = () => import("./SearchableSelectList");
const SearchableSelectList = lazy(loadList);

export interface SearchableSelectProps {
  id?: string;
  options: readonly SelectOption[];
  value: string | null;
  onChange: (value: string) => void;
  placeholder: string;
  searchPlaceholder: string;
  emptyText: string;
}

/** A button showing the chosen option that opens a searchable list of all of them. */
export function SearchableSelect({
  id,
  options,
  value,
  onChange,
  placeholder,
  searchPlaceholder,
  emptyText,
}: SearchableSelectProps) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  usePrefetchWhenIdle(loadList);
  const selected = options.find((option) => option.value === value);
  return (
    <>
      <button
        ref={button}
        id={id}
        type="button"
        role="combobox"
        aria-expanded={open}
        aria-haspopup="listbox"
        onClick={() => setOpen((wasOpen) => !wasOpen)}
        className={buttonClasses("outline", "default", "w-full justify-between border-input px-3 font-normal")}
      >
        <span className={cn("truncate", !selected && "text-muted-foreground")}>
          {selected ? selected.label : placeholder}
        </span>
        <ChevronsUpDown className="opacity-50" aria-hidden />
      </button>
      {open && (
        <Suspense fallback={null}>
          <SearchableSelectList
            anchor={button}
            options={options}
            value={value}
            onChange={onChange}
            searchPlaceholder={searchPlaceholder}
            emptyText={emptyText}
            close={() => setOpen(false)}
          />
        </Suspense>
      )}
    </>
  );
}
