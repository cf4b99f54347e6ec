// Orders the command menu for a search: only matching items, the best match
// first. Groups keep their headings and move up by their best item's score, so
// the first item shown (the one Enter runs) is always the best match of all.
import { matchScore } from "./fuzzy";

export interface RankedGroup<Item> {
  heading: string;
  items: Item[];
}

/** Ties keep table order; an empty search keeps the whole table as it is. */
export function rankGroups<Item extends { label: string }>(
  groups: readonly RankedGroup<Item>[],
  search: string,
): RankedGroup<Item>[] {
  const scored = groups.map((group) => {
    const items = group.items
      .map((item) => ({ item, score: matchScore(item.label, search) }))
      .filter(({ score }) => score > 0)
      .sort((a, b) => b.score - a.score);
    return { heading: group.heading, items, best: items[0]?.score ?? 0 };
  });
  return scored
    .filter((group) => group.items.length > 0)
    .sort((a, b) => b.best - a.best)
    .map((group) => ({ heading: group.heading, items: group.items.map(({ item }) => item) }));
}
