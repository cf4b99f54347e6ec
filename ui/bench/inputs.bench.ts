// The longest main-thread task each kind of input causes on every tool page, in
// headless Chromium, read from a Chromium trace (a "longtask" observer only sees
// tasks of 50 ms or more). Per page and input kind (type a level, flip a switch,
// pick from a list, open the settings dialog, the command menu or the monster
// picker, choose in the picker) the input is repeated, alternating between two
// values; each change is bracketed by two user-timing marks and its figure is
// the longest task between them, everything it set off included (the Monster XP
// ranking's batches, a tab's content mounted after the dialog's first frame).
// Printed: min, median and max over the changes, as the task's main-thread CPU
// time (hardly changed by other work on the machine) and as wall-clock time
// (what a user waits, stretched by that work), against a frame (16 ms) for
// typing, switches and choosing, and 50 ms for opening something; what a change
// opens must also be on screen in the frame after its task (no empty frame).
//
// With HARTHWICK_DESKTOP_PROGRAM naming the built program (and a display), the
// same inputs run in the desktop window (WebKitGTK through WebKitWebDriver), which
// has no trace: there each change's figure is the longest time from one of its key
// presses or clicks to the next animation frame, measured in the page, against
// one frame more (33 and 66 ms), since it includes waiting for that frame.
//
// Inputs go in through the browser's input events at coordinates looked up
// before the input, so no test-driver script runs while the page handles it.
// BENCH_PAGES=monster,foundry runs only the pages whose path holds one of the words;
// BENCH_RUNS sets the number of changes (7); BENCH_BROWSERS=window leaves Chromium out
// (its figures are the goal's; the window alone is for looking into the window).
import type { CDPSession } from "playwright-core";
import { cpus, loadavg } from "node:os";
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { PAGES, type Change, type PageCase } from "./input-cases";
import { centreOf, countingInputs, settle, waitUntil, type Driver } from "./input-driver";
import { armProbe, probeCaughtUp, readProbe, type ProbeResult } from "./input-probe";
import { stats } from "./stats";
import { openDesktopWindow, type DesktopWindow } from "./webkit-driver";

const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const PAGE_WORDS = (process.env.BENCH_PAGES ?? "").split(",").filter(Boolean);
const DESKTOP_PROGRAM = process.env.HARTHWICK_DESKTOP_PROGRAM;
/** BENCH_EXPLAIN=1: what the longest task of each kind of change spent its time on (the trace then costs more). */
const EXPLAIN = process.env.BENCH_EXPLAIN === "1";
const CHROMIUM = (process.env.BENCH_BROWSERS ?? "chromium,window").split(",").includes("chromium");
/** Typing, switches and choosing: a frame. */
const FRAME_MS = 16;
/** Opening a dialog, the command menu or a picker. */
const OPEN_MS = 50;
/** The window's figures include waiting for the next frame: one frame more. */
const WINDOW_FRAME_MS = 33;
const WINDOW_OPEN_MS = 66;

const limitOf = (change: Change) => (change.opens ? OPEN_MS : FRAME_MS);
const windowLimitOf = (change: Change) => (change.opens ? WINDOW_OPEN_MS : WINDOW_FRAME_MS);

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  pid: number;
  tid: number;
  dur?: number;
  /** Thread (CPU) duration, µs. */
  tdur?: number;
  args?: { name?: string };
}

async function traced(session: CDPSession, run: () => Promise<void>): Promise<TraceEvent[]> {
  const events: TraceEvent[] = [];
  const collect = ({ value }: { value: unknown }) => events.push(...(value as TraceEvent[]));
  session.on("Tracing.dataCollected", collect);
  const complete = new Promise((resolve) => session.once("Tracing.tracingComplete", resolve));
  await session.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: {
      includedCategories: ["toplevel", "blink.user_timing", "__metadata", ...(EXPLAIN ? ["devtools.timeline"] : [])],
    },
  });
  await run();
  await session.send("Tracing.end");
  await complete;
  session.off("Tracing.dataCollected", collect);
  return events;
}

interface Longest {
  /** Wall-clock length (ms): what the user waits, stretched by a busy machine. */
  wall: number;
  /** The main thread's own CPU time in the task (ms): the work itself, little changed by load. */
  cpu: number;
  /** With BENCH_EXPLAIN: the longest pieces of work inside the task. */
  inside?: string;
}

/** The longest timeline events directly or deeper inside a task, by name, summed: "FunctionCall 9, Layout 3". */
function explain(events: TraceEvent[], task: TraceEvent): string {
  const end = task.ts + (task.dur ?? 0);
  const sums = new Map<string, number>();
  for (const e of events) {
    if (e === task || e.ph !== "X" || e.tid !== task.tid || e.pid !== task.pid || e.ts < task.ts || e.ts > end)
      continue;
    if (e.name === task.name) continue;
    sums.set(e.name, Math.max(sums.get(e.name) ?? 0, (e.dur ?? 0) / 1000));
  }
  return [...sums]
    .sort((a, b) => b[1] - a[1])
    .slice(0, 6)
    .map(([name, ms]) => `${name} ${ms.toFixed(1)}`)
    .join(", ");
}

/** The longest task on the renderer main thread between each "change-N-start" and "change-N-end" mark. */
function longestPerChange(events: TraceEvent[], count: number): Longest[] {
  const mainThreads = new Set(
    events.filter((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain").map((e) => `${e.pid}:${e.tid}`),
  );
  const mark = (name: string) => events.find((e) => e.name === name)?.ts;
  // The scheduler's top-level task; older Chromium builds name it "RunTask".
  const taskNames = new Set(["ThreadControllerImpl::RunTask", "RunTask"]);
  const tasks = events.filter((e) => taskNames.has(e.name) && e.ph === "X" && mainThreads.has(`${e.pid}:${e.tid}`));
  return Array.from({ length: count }, (_, i) => {
    const start = mark(`change-${i}-start`);
    const end = mark(`change-${i}-end`);
    if (start === undefined || end === undefined) throw new Error(`no marks for change ${i}`);
    const inside = tasks.filter((t) => t.ts + (t.dur ?? 0) > start && t.ts < end);
    const longest = inside.reduce<TraceEvent | null>((a, t) => (!a || (t.tdur ?? 0) > (a.tdur ?? 0) ? t : a), null);
    return {
      wall: Math.max(0, ...inside.map((t) => (t.dur ?? 0) / 1000)),
      cpu: Math.max(0, ...inside.map((t) => (t.tdur ?? 0) / 1000)),
      inside: EXPLAIN && longest ? explain(events, longest) : undefined,
    };
  });
}

/** Runs a change RUNS times, each between the marks "change-N-start" and "change-N-end". */
async function runChanges(driver: Driver, input: Change): Promise<ProbeResult[]> {
  const results: ProbeResult[] = [];
  for (let run = 0; run < RUNS; run++) {
    if (input.before) {
      await input.before(driver, run);
      await settle(driver);
    }
    await armProbe(driver, input.opens ?? null);
    await driver.evaluate(`performance.mark("change-${run}-start")`);
    const counted = countingInputs(driver);
    await input.change(counted, run);
    // An input the page has not seen after five seconds counts as lost (not measured).
    await probeCaughtUp(driver, counted.sent());
    if (input.ready) await waitUntil(driver, input.ready);
    await settle(driver);
    await driver.evaluate(`performance.mark("change-${run}-end")`);
    results.push(await readProbe(driver));
    await input.after?.(driver);
    await settle(driver);
  }
  return results;
}

async function showPage(driver: Driver, navigate: (path: string) => Promise<void>, pageCase: PageCase) {
  await navigate("/download");
  await driver.evaluate(`(() => {
    localStorage.clear();
    for (const [key, value] of Object.entries(${JSON.stringify(pageCase.storage ?? {})})) localStorage.setItem(key, value);
  })()`);
  await navigate(pageCase.path);
  await waitUntil(
    driver,
    `document.documentElement.hasAttribute("data-hydrated") && document.querySelector("h1")?.textContent.trim() === ${JSON.stringify(pageCase.heading)}`,
  );
  await settle(driver);
}

interface Figures {
  /** Chromium: the longest task of each change. */
  longest?: Longest[];
  chromiumProbe?: ProbeResult[];
  /** The desktop window, when it ran. */
  windowProbe?: ProbeResult[];
}

const ms = (value: number) => `${value.toFixed(1).padStart(6)} ms`;
const spread = (values: number[]) => {
  const { min, median, max } = stats(values);
  return `min ${ms(min)}, median ${ms(median)}, max ${ms(max)}`;
};
const verdict = (values: number[], limit: number) => {
  const count = values.filter((t) => t > limit).length;
  return count === 0 ? "ok" : `${count} of ${values.length} OVER`;
};
const paintedText = (results: ProbeResult[]) => {
  if (results.every((r) => r.painted === null)) return "";
  const empty = results.filter((r) => r.painted === false).length;
  return empty === 0 ? "; painted in the first frame" : `; EMPTY FIRST FRAME in ${empty} of ${results.length}`;
};

const pages = PAGES.filter((p) => PAGE_WORDS.length === 0 || PAGE_WORDS.some((word) => p.path.includes(word)));
const site = await serveSite();
const browser = await launchBrowser();
let desktop: DesktopWindow | null = null;
if (DESKTOP_PROGRAM) {
  try {
    desktop = await openDesktopWindow(DESKTOP_PROGRAM);
  } catch (error) {
    console.log(`  (the desktop window did not start, so it is left out: ${String(error)})`);
  }
}
const loadBefore = loadavg();
const over = { chromium: 0, window: 0, empty: 0 };
try {
  console.log(
    `longest main-thread task per change in Chromium (${RUNS} changes each, alternating), goal at most ${FRAME_MS} ms (${OPEN_MS} ms to open something)` +
      (desktop
        ? `; in the desktop window, input to the next frame, goal ${WINDOW_FRAME_MS} ms (${WINDOW_OPEN_MS} ms):`
        : ":"),
  );
  for (const pageCase of pages) {
    const figures = new Map<string, Figures>(Object.keys(pageCase.inputs).map((kind) => [kind, {}]));
    if (CHROMIUM) {
      const page = await browser.context.newPage();
      const chromium: Driver = {
        async click(target) {
          const at = await centreOf(chromium, target);
          await page.mouse.click(at.x, at.y);
        },
        press: (key) => page.keyboard.press(key),
        evaluate: (expression) => page.evaluate(expression),
      };
      await showPage(chromium, async (path) => void (await page.goto(site.url(path))), pageCase);
      const session = await browser.context.newCDPSession(page);
      for (const [kind, input] of Object.entries(pageCase.inputs)) {
        await input.prepare?.(chromium);
        await settle(chromium);
        let chromiumProbe: ProbeResult[] = [];
        const events = await traced(session, async () => {
          chromiumProbe = await runChanges(chromium, input);
        });
        figures.set(kind, { longest: longestPerChange(events, RUNS), chromiumProbe });
      }
      await page.close();
    }
    if (desktop) {
      const window = desktop;
      try {
        await showPage(window, (path) => window.navigate(path), pageCase);
        for (const [kind, input] of Object.entries(pageCase.inputs)) {
          await input.prepare?.(window);
          await settle(window);
          figures.get(kind)!.windowProbe = await runChanges(window, input);
        }
      } catch (error) {
        // The Chromium figures still print; the window is left out from here on.
        console.log(`  (the desktop window stopped and is left out: ${String(error).split("\n")[0]})`);
        await window.close().catch(() => {});
        desktop = null;
      }
    }

    console.log(`  ${pageCase.path}`);
    for (const [kind, input] of Object.entries(pageCase.inputs)) {
      const { longest, chromiumProbe, windowProbe } = figures.get(kind)!;
      const limit = limitOf(input);
      if (longest && chromiumProbe) {
        const cpu = longest.map((t) => t.cpu);
        over.chromium += cpu.filter((t) => t > limit).length;
        over.empty += chromiumProbe.filter((r) => r.painted === false).length;
        const goal = `(goal ${limit} ms)`;
        console.log(
          `    ${kind.padEnd(22)}cpu    ${spread(cpu)}  ${goal} ${verdict(cpu, limit)}${paintedText(chromiumProbe)}`,
        );
        console.log(`    ${"".padEnd(22)}wall   ${spread(longest.map((t) => t.wall))}`);
        const worst = longest.reduce((a, t) => (t.cpu > a.cpu ? t : a));
        if (worst.inside) console.log(`    ${"".padEnd(22)}longest holds: ${worst.inside}`);
      } else console.log(`    ${kind}`);
      if (windowProbe) {
        // A change whose input the page never saw (an X event lost on a busy display) has no figure.
        const seen = windowProbe.filter((r) => r.latencies.length > 0);
        const frames = seen.map((r) => Math.max(...r.latencies));
        const windowLimit = windowLimitOf(input);
        over.window += frames.filter((t) => t > windowLimit).length;
        over.empty += seen.filter((r) => r.painted === false).length;
        const missed = windowProbe.length - seen.length;
        console.log(
          frames.length === 0
            ? `    ${"".padEnd(22)}window no input reached the page`
            : `    ${"".padEnd(22)}window ${spread(frames)}  (goal ${windowLimit} ms) ${verdict(frames, windowLimit)}${paintedText(seen)}` +
                (missed > 0 ? `; ${missed} of ${windowProbe.length} inputs not seen by the page` : ""),
        );
      }
    }
  }
} finally {
  await desktop?.close();
  await browser.close();
  await site.close();
}
const load = (values: number[]) => values.map((v) => v.toFixed(2)).join(" ");
console.log(`  Chromium changes whose longest task took more main-thread CPU than their goal: ${over.chromium}`);
if (desktop) console.log(`  desktop window changes slower than their goal to the next frame: ${over.window}`);
console.log(`  opens whose first frame after the change did not show what they open: ${over.empty}`);
console.log(
  `  (machine load, 1/5/15-minute averages on ${cpus().length} cores: ${load(loadBefore)} before, ${load(loadavg())} after; /proc/loadavg)`,
);
