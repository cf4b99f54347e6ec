// The command menu's filter: an item stays when the typed characters occur in
// its label in order (case-insensitive); runs of consecutive characters and
// matches at word starts rank above scattered ones.
const CONSECUTIVE_BONUS = 2;
const WORD_START_BONUS = 1.5;
const PER_CHARACTER_MAX = 1 + CONSECUTIVE_BONUS + WORD_START_BONUS;

const isWordStart = (text: string, index: number) => index === 0 || !/[\p{L}\p{N}]/u.test(text[index - 1]);

/**
 * 0 when the search is not an in-order subsequence of the label; otherwise a
 * score in (0, 1], higher for tighter matches. An empty search scores 1.
 */
export function fuzzyScore(label: string, search: string): number {
  const text = label.toLowerCase();
  const query = search.trim().toLowerCase();
  if (query === "") return 1;
  const n = text.length;
  const m = query.length;
  if (m > n) return 0;
  // best[j][i]: best score with query[0..j] matched and query[j] at text[i].
  let previous = new Array<number>(n).fill(-Infinity);
  for (let j = 0; j < m; j++) {
    const current = new Array<number>(n).fill(-Infinity);
    let bestBefore = j === 0 ? 0 : -Infinity; // best of previous[0..i-1]
    for (let i = 0; i < n; i++) {
      if (text[i] === query[j]) {
        const gain = 1 + (isWordStart(text, i) ? WORD_START_BONUS : 0);
        const fromGap = bestBefore + gain;
        const fromRun = j > 0 && i > 0 ? previous[i - 1] + gain + CONSECUTIVE_BONUS : -Infinity;
        current[i] = Math.max(fromGap, fromRun);
      }
      if (j > 0) bestBefore = Math.max(bestBefore, previous[i]);
    }
    previous = current;
  }
  const best = Math.max(...previous);
  if (best === -Infinity) return 0;
  // The first character can never earn the run bonus.
  const ceiling = m * PER_CHARACTER_MAX - CONSECUTIVE_BONUS;
  return Math.max(0.01, Math.min(1, best / ceiling));
}

/** True when `query` occurs in order in `text` (both lower case). */
function isSubsequence(text: string, query: string): boolean {
  let at = 0;
  for (const character of query) {
    at = text.indexOf(character, at) + 1;
    if (at === 0) return false;
  }
  return true;
}

/**
 * The filterable lists' order: 0 when nothing matches, else the label's exact
 * name first (3 + …), then a label that begins with the whole search (2 + …),
 * then one whose first letter begins the match (1 + …), then a match inside
 * the label; `fuzzyScore` orders within each tier.
 */
export function matchScore(label: string, search: string): number {
  const fuzzy = fuzzyScore(label, search);
  const query = search.trim().toLowerCase();
  if (fuzzy === 0 || query === "") return fuzzy;
  const text = label.trim().toLowerCase();
  if (text === query) return 3 + fuzzy;
  if (text.startsWith(query)) return 2 + fuzzy;
  if (text[0] === query[0] && isSubsequence(text.slice(1), query.slice(1))) return 1 + fuzzy;
  return fuzzy;
}
