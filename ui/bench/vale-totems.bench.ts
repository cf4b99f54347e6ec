// Settings changes on the Vale Totems page in headless Chromium. Per click, two parts are timed:
//  - page code: React's click handler, that is the core recompute (when the setting feeds the
//    plan) and drawing the card again;
//  - layout: the browser laying out the page after that redraw.
// Two controls: the supply mode switch (only picks the shown cells) and the Fletching knife
// switch in the settings dialog (recomputes every row). Each click alternates with a click on
// a button whose handler does a fixed piece of work (the floor: how much this loaded machine
// stretches the same work, p90 against median, right now).
import { loadavg } from "node:os";
import type { Locator, Page } from "playwright-core";
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { stats } from "./stats";

const CLICKS = Number(process.env.BENCH_CLICKS ?? 40);
const GOAL_MS = 16;

interface Timing {
  code: number;
  layout: number;
}

async function recordClicks(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as unknown as { times: Timing[]; clickAt: number };
    w.times = [];
    // Capture at the document runs before React's root listener, bubbling after it.
    document.addEventListener("click", () => (w.clickAt = performance.now()), { capture: true });
    document.addEventListener("click", () => {
      const drawn = performance.now();
      void document.body.offsetHeight;
      w.times.push({ code: drawn - w.clickAt, layout: performance.now() - drawn });
    });
  });
}

const takeTimes = (page: Page) =>
  page.evaluate(() => {
    const w = window as unknown as { times: Timing[] };
    const times = w.times;
    w.times = [];
    return times;
  });

function report(label: string, times: Timing[], floor: Timing[]) {
  const code = stats(times.map((t) => t.code));
  const total = stats(times.map((t) => t.code + t.layout));
  const verdict = total.median < GOAL_MS && total.p90 < GOAL_MS ? "ok" : "OVER";
  const min = (values: number[]) =>
    Math.min(...values)
      .toFixed(2)
      .padStart(7);
  console.log(`  ${label}, ${times.length} clicks (machine load average ${loadavg()[0].toFixed(1)}):`);
  console.log(`    page code (recompute + React redraw)   ${code.text}, min ${min(times.map((t) => t.code))} ms`);
  console.log(`    layout after the redraw                ${stats(times.map((t) => t.layout)).text}`);
  console.log(`    code + layout                          ${total.text}  (goal under ${GOAL_MS} ms) ${verdict}`);
  console.log(`    floor: a fixed piece of work           ${stats(floor.map((t) => t.code + t.layout)).text}`);
}

/** A button with a fixed piece of work, put inside `container`: the floor's click. */
async function addFloorButton(page: Page, container: string): Promise<Locator> {
  await page.evaluate((selector) => {
    const button = document.createElement("button");
    button.id = "floor-button";
    button.textContent = "floor";
    button.addEventListener("click", () => {
      let x = 0;
      for (let i = 0; i < 2_400_000; i++) x += Math.sqrt(i);
      button.dataset.sum = String(x);
    });
    document.querySelector(selector)!.append(button);
  }, container);
  return page.locator("#floor-button");
}

/** Alternates a click on the control with one on the floor button; returns both sets of timings. */
async function alternate(page: Page, click: (i: number) => Promise<void>, floorButton: Locator) {
  const times: Timing[] = [];
  const floor: Timing[] = [];
  await takeTimes(page);
  for (let i = 0; i < CLICKS; i++) {
    await click(i);
    await page.waitForTimeout(20);
    times.push(...(await takeTimes(page)));
    await floorButton.click();
    await page.waitForTimeout(20);
    floor.push(...(await takeTimes(page)));
  }
  return [times, floor] as const;
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(site.url("/fletching/vale-totems"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByRole("heading", { level: 1, name: "Vale Totems" }).waitFor();
  await recordClicks(page);
  console.log("Vale Totems page settings changes:");

  const modes = page.getByRole("group", { name: "Log supply mode" });
  const mode = (i: number) =>
    modes.getByRole("button", { name: i % 2 === 0 ? "Chop during the activity" : "Logs already banked" });
  report(
    "supply mode switch (no recompute)",
    ...(await alternate(page, (i) => mode(i).click(), await addFloorButton(page, "main"))),
  );

  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("tab", { name: "Vale Totems" }).click();
  const knife = page.getByRole("switch", { name: "Fletching knife" });
  await knife.waitFor();
  await page.evaluate(() => document.getElementById("floor-button")?.remove());
  report(
    "Fletching knife switch (every row recomputed)",
    ...(await alternate(page, () => knife.click(), await addFloorButton(page, '[role="dialog"]'))),
  );
} finally {
  await browser.close();
  await site.close();
}
