// The Monster XP page in headless Chromium, Aberrant spectre selected:
//  - kill-rate key presses: the input handler (the selected monster's figures
//    from the core and React's redraw), the layout after it, and keydown to
//    laid out;
//  - settings changes (Farming level typed in the settings dialog): from the
//    input to the new ranking on screen, alternating a new settings key (the
//    ranking runs in batches) with the page's cached key (floor: shown within
//    the input handler);
//  - the longest task on the page's main thread while rankings run, from a
//    Chromium trace.
import type { CDPSession, Page } from "playwright-core";
import { cpus, loadavg } from "node:os";
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { stats } from "./stats";

const KEYSTROKES = Number(process.env.BENCH_KEYSTROKES ?? 40);
const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const FRAME_MS = 16;
const RANKING_GOAL_MS = 100;
const LONG = 240_000;

interface Times {
  code: number;
  layout: number;
  total: number;
}

/** Per key press in the kill-rate box: input handler, layout, keydown to laid out. */
async function killRateKeyPresses(page: Page): Promise<Times[]> {
  await page.evaluate(() => {
    const w = window as unknown as { times: Times[]; keyAt: number; inputAt: number };
    w.times = [];
    const box = document.getElementById("kills-per-hour")!;
    box.addEventListener("keydown", () => (w.keyAt = performance.now()), { capture: true });
    // Capture at the document runs before React's root listener, bubbling after it.
    document.addEventListener("input", () => (w.inputAt = performance.now()), { capture: true });
    document.addEventListener("input", (event) => {
      if (event.target !== box) return;
      const drawn = performance.now();
      void document.body.offsetHeight;
      const laidOut = performance.now();
      w.times.push({ code: drawn - w.inputAt, layout: laidOut - drawn, total: laidOut - w.keyAt });
    });
  });
  const box = page.locator("#kills-per-hour");
  await box.focus({ timeout: LONG });
  await page.keyboard.press("End");
  for (let i = 0; i < KEYSTROKES; i++) {
    await page.keyboard.press(i % 2 === 0 ? "7" : "Backspace");
    await page.waitForTimeout(20);
  }
  return page.evaluate(() => (window as unknown as { times: Times[] }).times);
}

/** Watches the ranking card: when a settings input arrives, and when a ranking (not the placeholder) shows again. */
async function watchRanking(page: Page): Promise<void> {
  // Passed as text: the bench runner would wrap named functions in a helper the page does not have.
  await page.evaluate(`(() => {
    const placeholderShown = () => document.querySelector('[data-testid="best-to-farm-placeholder"]') !== null;
    const box = document.getElementById("farming-level");
    document.addEventListener("input", (event) => {
      if (event.target === box) window.change = { inputAt: performance.now(), handledAt: 0, placeholder: false, shownAt: 0 };
    }, { capture: true });
    document.addEventListener("input", (event) => {
      if (event.target !== box) return;
      window.change.handledAt = performance.now();
      window.change.placeholder = placeholderShown();
      if (!window.change.placeholder) window.change.shownAt = window.change.handledAt;
    });
    new MutationObserver(() => {
      if (window.change && !window.change.shownAt && !placeholderShown() && document.querySelector('[data-testid="best-to-farm"]')) {
        window.change.shownAt = performance.now();
      }
    }).observe(document.body, { childList: true, subtree: true });
  })()`);
}

/** Types a Farming level and waits for the ranking of the new settings; returns input to ranking shown. */
async function changeFarmingLevel(page: Page, level: number): Promise<{ ms: number; placeholder: boolean }> {
  await page.locator("#farming-level").fill(String(level), { timeout: LONG });
  await page.waitForFunction(() => (window as unknown as { change?: { shownAt: number } }).change?.shownAt, null, {
    timeout: LONG,
    polling: 10,
  });
  return page.evaluate(() => {
    const { change } = window as unknown as { change: { inputAt: number; shownAt: number; placeholder: boolean } };
    return { ms: change.shownAt - change.inputAt, placeholder: change.placeholder };
  });
}

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  pid: number;
  tid: number;
  dur?: number;
  args?: { name?: string };
}

async function traced(session: CDPSession, run: () => Promise<void>): Promise<TraceEvent[]> {
  const events: TraceEvent[] = [];
  session.on("Tracing.dataCollected", ({ value }) => events.push(...(value as unknown as TraceEvent[])));
  const complete = new Promise((resolve) => session.once("Tracing.tracingComplete", resolve));
  await session.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: {
      includedCategories: ["toplevel", "devtools.timeline", "disabled-by-default-devtools.timeline", "__metadata"],
    },
  });
  await run();
  await session.send("Tracing.end");
  await complete;
  return events;
}

/** The tasks run on the renderers' main threads, longest first: duration (ms) and what ran longest inside. */
function mainThreadTasks(events: TraceEvent[]): { ms: number; inside: string }[] {
  const mainThreads = new Set(
    events.filter((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain").map((e) => `${e.pid}:${e.tid}`),
  );
  const onMain = events.filter((e) => e.ph === "X" && mainThreads.has(`${e.pid}:${e.tid}`));
  return onMain
    .filter((e) => e.name === "RunTask")
    .sort((a, b) => (b.dur ?? 0) - (a.dur ?? 0))
    .map((task, rank) => {
      const end = task.ts + (task.dur ?? 0);
      const inside =
        rank < 4
          ? onMain
              .filter(
                (e) =>
                  e !== task &&
                  e.tid === task.tid &&
                  e.ts >= task.ts &&
                  e.ts + (e.dur ?? 0) <= end &&
                  (e.dur ?? 0) > 1000,
              )
              .map((e) => `${e.name} ${((e.dur ?? 0) / 1000).toFixed(0)}`)
              .slice(0, 4)
              .join(", ")
          : "";
      return { ms: (task.dur ?? 0) / 1000, inside };
    });
}

/**
 * Durations (ms) of the main-thread tasks that fire a timer: the ranking's
 * batches (each runs in the microtasks after its zero-delay timer, inside the
 * same task).
 */
function timerTasks(events: TraceEvent[]): number[] {
  const mainThreads = new Set(
    events.filter((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain").map((e) => `${e.pid}:${e.tid}`),
  );
  const onMain = events.filter((e) => e.ph === "X" && mainThreads.has(`${e.pid}:${e.tid}`));
  const timers = onMain.filter((e) => e.name === "TimerFire");
  return onMain
    .filter((task) => task.name === "RunTask")
    .filter((task) => timers.some((t) => t.tid === task.tid && t.ts >= task.ts && t.ts <= task.ts + (task.dur ?? 0)))
    .map((task) => (task.dur ?? 0) / 1000);
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(site.url("/download"));
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem("hc:monsterId", "2");
  });
  await page.goto(site.url("/herblore/monster-xp"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByTestId("best-to-farm").waitFor({ timeout: LONG });

  const keys = await killRateKeyPresses(page);
  const code = stats(
    keys.map((t) => t.code),
    { withMin: true },
  );
  const verdict = (s: { median: number; p90: number }, goal: number) =>
    s.median <= goal && s.p90 <= goal ? "ok" : "OVER";
  console.log(`Monster XP page, Aberrant spectre selected:`);
  console.log(`  kill-rate key presses (${keys.length}):`);
  console.log(
    `    input handler (core result + React redraw) ${code.text}  (goal under ${FRAME_MS} ms) ${verdict(code, FRAME_MS)}`,
  );
  console.log(
    `    layout after the redraw                    ${
      stats(
        keys.map((t) => t.layout),
        { withMin: true },
      ).text
    }`,
  );
  console.log(
    `    keydown to laid out                        ${
      stats(
        keys.map((t) => t.total),
        { withMin: true },
      ).text
    }`,
  );

  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("tab", { name: "Levels & farming" }).click({ timeout: LONG });
  await page.locator("#farming-level").waitFor({ timeout: LONG });
  await watchRanking(page);

  // Farming 99 is the key ranked when the page opened; each other level is a new key.
  const fresh: number[] = [];
  const cached: number[] = [];
  for (let run = 0; run < RUNS; run++) {
    const change = await changeFarmingLevel(page, 60 + run);
    if (!change.placeholder) throw new Error(`Farming ${60 + run}: a new key showed no placeholder`);
    fresh.push(change.ms);
    const back = await changeFarmingLevel(page, 99);
    if (back.placeholder) throw new Error("the cached key showed the placeholder");
    cached.push(back.ms);
  }
  const rank = stats(fresh, { withMin: true });
  console.log(`  settings change to the new ranking on screen (${RUNS} each, alternated):`);
  console.log(`    floor: a cached key (shown at once)         ${stats(cached, { withMin: true }).text}`);
  console.log(
    `    a new key (225 monsters, batches of 25)     ${rank.text}  (goal within ${RANKING_GOAL_MS} ms) ${rank.median <= RANKING_GOAL_MS ? "ok" : "OVER"}`,
  );

  const session = await browser.context.newCDPSession(page);
  const events = await traced(session, async () => {
    for (let run = 0; run < RUNS; run++) await changeFarmingLevel(page, 40 + run);
  });
  const described = mainThreadTasks(events);
  const tasks = described.map((t) => t.ms);
  const longest = tasks[0] ?? Number.NaN;
  const batches = timerTasks(events);
  console.log(`  main-thread tasks while ${RUNS} new rankings run (Chromium trace, ${tasks.length} tasks):`);
  console.log(
    `    longest ${longest.toFixed(2).padStart(7)} ms, next ${tasks
      .slice(1, 4)
      .map((t) => t.toFixed(2))
      .join(", ")} ms, ` +
      `${tasks.filter((t) => t > FRAME_MS).length} over ${FRAME_MS} ms  (goal: none over ${FRAME_MS} ms) ${longest <= FRAME_MS ? "ok" : "OVER"}`,
  );
  for (const t of described.slice(0, 3)) console.log(`      ${t.ms.toFixed(1).padStart(6)} ms holds: ${t.inside}`);
  const batch = stats(batches, { withMin: true });
  console.log(
    `    tasks firing a timer (ranking batches)     ${batch.text}, longest ${Math.max(...batches).toFixed(2)} ms`,
  );
  console.log(`  (machine load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores: timings scale with it)`);
} finally {
  await browser.close();
  await site.close();
}
