// The searchable list's ranking, on an index built once per option list: each
// label lowered once, with a bitmask of the characters it holds, so a search
// skips every label lacking one of its characters before any scoring.
import { matchScore } from "../command/fuzzy";

export interface IndexedOption<T> {
  option: T;
  /** Place in the list as given: the order of equal scores and of an empty search. */
  order: number;
}

interface Entry<T> extends IndexedOption<T> {
  label: string;
  characters: number;
}

export interface OptionIndex<T> {
  all: readonly IndexedOption<T>[];
  entries: readonly Entry<T>[];
}

// A character's bit; different characters may share one, which only lets a label through to the scoring.
const characterMask = (text: string) => {
  let mask = 0;
  for (let i = 0; i < text.length; i++) mask |= 1 << (text.charCodeAt(i) % 31);
  return mask;
};

const built = new WeakMap<readonly object[], OptionIndex<object>>();

/** The index of a list of options, made on the first call for that list and kept as long as the list. */
export function optionIndex<T extends { label: string }>(options: readonly T[]): OptionIndex<T> {
  let index = built.get(options) as OptionIndex<T> | undefined;
  if (!index) {
    const entries = options.map((option, order) => {
      const label = option.label.toLowerCase();
      return { option, order, label, characters: characterMask(label) };
    });
    index = { all: entries.map(({ option, order }) => ({ option, order })), entries };
    built.set(options, index as OptionIndex<object>);
  }
  return index;
}

/** The options matching a search, best match first (`matchScore`), equal scores in list order. */
export function rankOptions<T extends { label: string }>(index: OptionIndex<T>, search: string): IndexedOption<T>[] {
  const query = search.trim().toLowerCase();
  if (query === "") return [...index.all];
  const needed = characterMask(query);
  const scored: { hit: IndexedOption<T>; score: number }[] = [];
  for (const entry of index.entries) {
    if ((entry.characters & needed) !== needed) continue;
    const score = matchScore(entry.option.label, search);
    if (score > 0) scored.push({ hit: { option: entry.option, order: entry.order }, score });
  }
  scored.sort((a, b) => b.score - a.score || a.hit.order - b.hit.order);
  return scored.map(({ hit }) => hit);
}
