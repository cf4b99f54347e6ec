// What the input benchmark needs of a browser, small enough to drive both
// Chromium (Playwright) and the desktop window (WebKitWebDriver): a pointer
// click on an element, a key press, and a script evaluated in the page. The rest
// (finding an element, focusing, typing, waiting) is built on those here.

/** An element: the `nth` (from 0) of those matching `css` whose trimmed text is `text` when given. */
export interface Target {
  css: string;
  text?: string;
  nth?: number;
}

/** Key names as Playwright spells them: "9", "Backspace", "End", "ArrowDown", "Enter", "Escape", "Control+k". */
export type Key = string;

export interface Driver {
  /** A mouse click at the centre of the element, found before the click. */
  click(target: Target): Promise<void>;
  press(key: Key): Promise<void>;
  /** Evaluates an expression in the page and answers its value (awaited when it is a promise). */
  evaluate<T>(expression: string): Promise<T>;
}

/**
 * The driver, counting the input events the page should see from it: a click is a
 * pointer press and a click, a key press one keydown per key ("Control+k" is two).
 */
export function countingInputs(driver: Driver): Driver & { sent(): number } {
  let sent = 0;
  return {
    evaluate: (expression) => driver.evaluate(expression),
    click(target) {
      sent += 2;
      return driver.click(target);
    },
    press(key) {
      sent += key === "+" ? 1 : key.split("+").length;
      return driver.press(key);
    },
    sent: () => sent,
  };
}

const ALL = `((t) => [...document.querySelectorAll(t.css)]
  .filter((e) => t.text === undefined || e.textContent.trim() === t.text))`;

/** The expression for a target's element (or null). */
export const find = (target: Target) => `(${ALL}(${JSON.stringify(target)})[${target.nth ?? 0}] ?? null)`;

export const css = (selector: string, nth?: number): Target => ({ css: selector, nth });

export function count(driver: Driver, target: Target): Promise<number> {
  return driver.evaluate(`${ALL}(${JSON.stringify(target)}).length`);
}

/** Polls `condition` in the page every 20 ms until it holds (a minute at most). */
export async function waitUntil(driver: Driver, condition: string): Promise<void> {
  const met = await driver.evaluate<boolean>(`new Promise((resolve) => {
    const until = performance.now() + 60000;
    const poll = () => (${condition}) ? resolve(true) : performance.now() > until ? resolve(false) : setTimeout(poll, 20);
    poll();
  })`);
  if (!met) throw new Error(`waited a minute for ${condition}`);
}

/** Clicks a target once it is there. */
export async function clickOn(driver: Driver, target: Target): Promise<void> {
  await waitUntil(driver, `${find(target)} !== null`);
  await driver.click(target);
}

/**
 * The centre of a target in the viewport, scrolled into the middle of the view first when
 * something else (a sticky header, the window's edge) would take a click there.
 */
export function centreOf(driver: Driver, target: Target): Promise<{ x: number; y: number }> {
  return driver.evaluate(`(() => {
    const element = ${find(target)};
    const centre = () => {
      const box = element.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    };
    const at = centre();
    if (element.contains(document.elementFromPoint(at.x, at.y))) return at;
    element.scrollIntoView({ block: "center", inline: "center", behavior: "instant" });
    return centre();
  })()`);
}

export async function focus(driver: Driver, target: Target, selectText = false): Promise<void> {
  await waitUntil(driver, `${find(target)} !== null`);
  await driver.evaluate(`(() => { const e = ${find(target)}; e.focus(); ${selectText ? "e.select?.();" : ""} })()`);
}

/** One key press per character, `delay` ms apart. */
export async function type(driver: Driver, text: string, delay = 0): Promise<void> {
  for (const char of text) {
    await driver.press(char);
    if (delay > 0) await sleep(delay);
  }
}

/** Replaces the text of a box, typed as a user would. */
export async function fill(driver: Driver, target: Target, text: string): Promise<void> {
  await focus(driver, target, true);
  await type(driver, text);
}

/** Waits until nothing on the page is marked busy (placeholders, pending figures), then a little longer. */
export async function settle(driver: Driver): Promise<void> {
  await sleep(50);
  await waitUntil(driver, `document.querySelector('[aria-busy="true"]') === null`);
  await sleep(100);
}

export const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
