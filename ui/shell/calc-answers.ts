// The answers of the core a pre-rendered page was drawn with travel in the page
// itself, in a JSON script element, so the page can hydrate before its
// calculator core is in (see lib/calc: recorded answers).

export const CALC_ANSWERS_ID = "calc-answers";

/** The recorded answers of this page, or null when it carries none. */
export function readCalcAnswers(): Record<string, string> | null {
  const element = document.getElementById(CALC_ANSWERS_ID);
  if (!element?.textContent) return null;
  try {
    return JSON.parse(element.textContent) as Record<string, string>;
  } catch {
    return null;
  }
}
