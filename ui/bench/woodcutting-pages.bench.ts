// A settings change on each Woodcutting page in headless Chromium, timed from
// the user's input to the table laid out again: the guild switch on Logs to
// Level (against the floor of a click that changes nothing), a key press in
// the quantity box on Gather Time. Per change:
//  - page code: React's handler, the plan recomputed in the core and the card drawn again;
//  - layout: the browser laying out the page after that redraw.
import type { Page } from "playwright-core";
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { stats } from "./stats";

const CHANGES = Number(process.env.BENCH_CHANGES ?? 40);
const GOAL_MS = 16;

interface Timing {
  code: number;
  layout: number;
}

/** Times every `eventType` event from its capture at the document to the layout after React's redraw. */
async function recordTimings(page: Page, eventType: string): Promise<void> {
  await page.evaluate((type) => {
    const w = window as unknown as { times: Timing[]; startedAt: number };
    w.times = [];
    // Capture at the document runs before React's root listener, bubbling after it.
    document.addEventListener(type, () => (w.startedAt = performance.now()), { capture: true });
    document.addEventListener(type, () => {
      const drawn = performance.now();
      void document.body.offsetHeight;
      w.times.push({ code: drawn - w.startedAt, layout: performance.now() - drawn });
    });
  }, eventType);
}

const takeTimings = (page: Page) => page.evaluate(() => (window as unknown as { times: Timing[] }).times);

function report(title: string, times: Timing[]): void {
  const code = stats(
    times.map((t) => t.code),
    { width: 6 },
  );
  const total = stats(
    times.map((t) => t.code + t.layout),
    { width: 6 },
  );
  const verdict = total.median < GOAL_MS && total.p90 < GOAL_MS ? "ok" : "OVER";
  console.log(`${title}, ${times.length} changes:`);
  console.log(`  page code (core recompute + React redraw)   ${code.text}`);
  console.log(`  code + layout                               ${total.text}  (goal under ${GOAL_MS} ms) ${verdict}`);
}

async function openPage(path: string, heading: string): Promise<Page> {
  const page = await browser.context.newPage();
  await page.goto(site.url(path));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByRole("heading", { level: 1, name: heading }).waitFor();
  return page;
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const logs = await openPage("/woodcutting/logs-to-level", "Logs to Level");
  const inside = logs.getByRole("button", { name: "In the Woodcutting Guild" });
  const outside = logs.getByRole("button", { name: "Outside the guild" });
  await recordTimings(logs, "click");
  // Each change is followed by a click on the button already pressed: the same
  // event path with nothing to recompute, the floor the changes compare with.
  for (let i = 0; i < CHANGES; i++) {
    const button = i % 2 === 0 ? outside : inside;
    await button.click();
    await logs.waitForTimeout(20);
    await button.click();
    await logs.waitForTimeout(20);
  }
  const clicks = await takeTimings(logs);
  report(
    "Logs to Level, guild switch",
    clicks.filter((_, i) => i % 2 === 0),
  );
  report(
    "Logs to Level, floor (the pressed button again)",
    clicks.filter((_, i) => i % 2 === 1),
  );

  const gather = await openPage("/woodcutting/gather-time", "Gather Time");
  await gather.locator("#woodcutting-gather-quantity").focus();
  await gather.keyboard.press("End");
  await recordTimings(gather, "input");
  for (let i = 0; i < CHANGES; i++) {
    await gather.keyboard.press(i % 2 === 0 ? "7" : "Backspace");
    await gather.waitForTimeout(20);
  }
  report("Gather Time, quantity box key presses", await takeTimings(gather));
} finally {
  await browser.close();
  await site.close();
}
