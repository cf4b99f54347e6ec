// The answers of the core a pre-rendered page was drawn with travel in the page
// itself, in a JSON script element, so the page can hydrate before its
// calculator core is in (see lib/calc: recorded answers).

export const CALC_ANSWERS_ID = "calc-answers";

/** The recorded answers of this page as JSON texts (the page carries them as JSON in place), or null when it carries none. */
export function readCalcAnswers(): Record<string, string> | null {
  const element = document.getElementById(CALC_ANSWERS_ID);
  if (!element?.textContent) return null;
  try {
    const answers = JSON.parse(element.textContent) as Record<string, unknown>;
    return Object.fromEntries(Object.entries(answers).map(([key, answer]) => [key, JSON.stringify(answer)]));
  } catch {
    return null;
  }
}
