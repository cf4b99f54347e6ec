// The longest main-thread task each kind of input causes on every tool page, in
// headless Chromium, read from a Chromium trace (a "longtask" observer only sees
// tasks of 50 ms or more). Per page and input kind (type a level, flip a switch,
// pick from a list, open the settings dialog) the input is repeated, alternating
// between two values; each change is bracketed by two user-timing marks and its
// figure is the longest task between them, everything it set off included (the
// Monster XP ranking's batches among them). Printed: min, median and max over
// the changes against one frame (16 ms), as the task's main-thread CPU time
// (hardly changed by other work on the machine) and as wall-clock time (what a
// user waits, stretched by that work), and the machine's load before and after.
//
// Inputs go in through the browser's input events at coordinates looked up
// before the change starts, so no test-driver script runs inside the window.
import type { CDPSession, Page } from "playwright-core";
import { cpus, loadavg } from "node:os";
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { stats } from "./stats";

const RUNS = Number(process.env.BENCH_RUNS ?? 7);
// BENCH_PAGES=giants,blast measures only the pages whose path holds one of the words.
const ONLY = process.env.BENCH_PAGES?.split(",").filter(Boolean) ?? [];
const FRAME_MS = 16;
const LONG = 240_000;

interface Change {
  /** Sets the page up before the first change (outside the measured windows). */
  prepare?: (page: Page) => Promise<void>;
  /** One change; `run` counts from 0, so changes alternate on its parity. */
  change: (page: Page, run: number) => Promise<void>;
  /** After the window closes (closing a dialog opened by the change). */
  after?: (page: Page) => Promise<void>;
}

interface PageCase {
  path: string;
  heading: string;
  storage?: Record<string, string>;
  inputs: Record<string, Change>;
}

async function centre(page: Page, selector: string): Promise<{ x: number; y: number }> {
  const box = await page.locator(selector).first().boundingBox({ timeout: LONG });
  if (!box) throw new Error(`${selector} is not on screen`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function click(page: Page, selector: string): Promise<void> {
  const at = await centre(page, selector);
  await page.mouse.click(at.x, at.y);
}

async function openSettings(page: Page, tab: string): Promise<void> {
  if ((await page.getByRole("dialog").count()) === 0) await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("tab", { name: tab, exact: true }).click({ timeout: LONG });
}

/** Types a level digit by digit: 9 → 99 and back, one key press per change. */
function typeLevel(tab: string, box: string): Change {
  return {
    async prepare(page) {
      await openSettings(page, tab);
      await page.locator(box).fill("9", { timeout: LONG });
      await page.locator(box).focus();
      await page.keyboard.press("End");
    },
    change: (page, run) => page.keyboard.press(run % 2 === 0 ? "9" : "Backspace"),
  };
}

/** Flips the first switch of a settings tab on and off. */
function flipSwitch(tab: string): Change {
  const selector = '[role="dialog"] [role="tabpanel"] [role="switch"]:not([disabled])';
  return {
    prepare: (page) => openSettings(page, tab),
    change: (page) => click(page, selector),
  };
}

/** Steps a native list (a <select>) down and up with the arrow keys. */
function stepSelect(tab: string | null, selector: string): Change {
  return {
    async prepare(page) {
      if (tab) await openSettings(page, tab);
      await page.locator(selector).focus({ timeout: LONG });
    },
    change: (page, run) => page.keyboard.press(run % 2 === 0 ? "ArrowDown" : "ArrowUp"),
  };
}

/** Clicks the first and second of a set of choices in turn (rows of a table, segments). */
function alternate(first: string, second: string): Change {
  return {
    prepare: async (page) => {
      if ((await page.getByRole("dialog").count()) > 0) await page.keyboard.press("Escape");
    },
    change: (page, run) => click(page, run % 2 === 0 ? second : first),
  };
}

const OPEN_DIALOG: Change = {
  prepare: async (page) => {
    if ((await page.getByRole("dialog").count()) > 0) await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
  },
  change: (page) => click(page, 'button:text-is("Settings")'),
  after: async (page) => {
    await page.getByRole("dialog").waitFor({ timeout: LONG });
    await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
  },
};

const LEVELS = "Levels & target";

const PAGES: PageCase[] = [
  {
    path: "/herblore/bank-xp",
    heading: "Bank XP",
    inputs: {
      "type a level": typeLevel("Levels & farming", "#farming-level"),
      "flip a switch": flipSwitch("Potions"),
      "pick from a list": stepSelect("Levels & farming", "#herblore-compost"),
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/herblore/monster-xp",
    heading: "Monster XP",
    storage: { "hc:monsterId": "2" },
    inputs: {
      "type a level": typeLevel("Levels & farming", "#farming-level"),
      "flip a switch": flipSwitch("Potions"),
      "type the kill rate": {
        async prepare(page) {
          if ((await page.getByRole("dialog").count()) > 0) await page.keyboard.press("Escape");
          await page.locator("#kills-per-hour").focus();
          await page.keyboard.press("End");
        },
        change: (page, run) => page.keyboard.press(run % 2 === 0 ? "7" : "Backspace"),
      },
      "pick from a list": {
        async change(page, run) {
          await click(page, "#monster");
          await page.keyboard.type(run % 2 === 0 ? "nechryael" : "aberrant", { delay: 30 });
          await page.keyboard.press("Enter");
        },
      },
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/smithing/blast-furnace",
    heading: "Blast Furnace",
    inputs: {
      "type a level": typeLevel(LEVELS, '[role="dialog"] input[id*="current"]'),
      "flip a switch": flipSwitch("Blast Furnace"),
      "pick from a list": alternate(
        'input[name="bf-bar"]:not([disabled])',
        'input[name="bf-bar"]:not([disabled]) >> nth=1',
      ),
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/smithing/giants-foundry",
    heading: "Giants' Foundry",
    inputs: {
      "type a level": typeLevel(LEVELS, '[role="dialog"] input[id*="target"]'),
      "flip a switch": flipSwitch("Foundry unlocks"),
      "pick from a list": alternate(
        'table input[type="radio"]:not([disabled])',
        'table input[type="radio"]:not([disabled]) >> nth=1',
      ),
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/fletching/vale-totems",
    heading: "Vale Totems",
    inputs: {
      "type a level": typeLevel(LEVELS, '[role="dialog"] input[id*="target"]'),
      "flip a switch": flipSwitch("Vale Totems"),
      "pick from a list": alternate('[role="group"] button >> nth=0', '[role="group"] button >> nth=1'),
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/woodcutting/logs-to-level",
    heading: "Logs to Level",
    inputs: {
      "type a level": typeLevel(LEVELS, '[role="dialog"] input[id*="target"]'),
      "flip a switch": flipSwitch("Axe & modifiers"),
      "pick from a list": stepSelect("Axe & modifiers", '[role="dialog"] select'),
      "open the dialog": OPEN_DIALOG,
    },
  },
  {
    path: "/woodcutting/gather-time",
    heading: "Gather Time",
    inputs: {
      "type a level": typeLevel(LEVELS, '[role="dialog"] input[id*="target"]'),
      "flip a switch": flipSwitch("Axe & modifiers"),
      "pick from a list": stepSelect("Axe & modifiers", '[role="dialog"] select'),
      "open the dialog": OPEN_DIALOG,
    },
  },
];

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
    traceConfig: { includedCategories: ["toplevel", "blink.user_timing", "__metadata"] },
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
    return {
      wall: Math.max(0, ...inside.map((t) => (t.dur ?? 0) / 1000)),
      cpu: Math.max(0, ...inside.map((t) => (t.tdur ?? 0) / 1000)),
    };
  });
}

/** Waits until nothing on the page is marked busy (placeholders, pending figures), then a little longer. */
async function settle(page: Page): Promise<void> {
  await page.waitForTimeout(50);
  await page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null, null, {
    timeout: LONG,
    polling: 50,
  });
  await page.waitForTimeout(100);
}

const ms = (value: number) => `${value.toFixed(1).padStart(6)} ms`;

const site = await serveSite();
const browser = await launchBrowser();
const loadBefore = loadavg();
let over = 0;
try {
  console.log(`longest main-thread task per change (${RUNS} changes each, alternating), goal at most ${FRAME_MS} ms:`);
  for (const pageCase of PAGES.filter((c) => ONLY.length === 0 || ONLY.some((word) => c.path.includes(word)))) {
    const page = await browser.context.newPage();
    await page.goto(site.url("/download"));
    await page.evaluate((storage) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(storage)) localStorage.setItem(key, value);
    }, pageCase.storage ?? {});
    await page.goto(site.url(pageCase.path));
    await page.waitForSelector("html[data-hydrated]", { state: "attached" });
    await page.getByRole("heading", { level: 1, name: pageCase.heading }).waitFor();
    await settle(page);
    const session = await browser.context.newCDPSession(page);
    console.log(`  ${pageCase.path}`);
    for (const [kind, input] of Object.entries(pageCase.inputs)) {
      await input.prepare?.(page);
      await settle(page);
      const events = await traced(session, async () => {
        for (let run = 0; run < RUNS; run++) {
          await page.evaluate((n) => performance.mark(`change-${n}-start`), run);
          await input.change(page, run);
          await settle(page);
          await page.evaluate((n) => performance.mark(`change-${n}-end`), run);
          await input.after?.(page);
          await settle(page);
        }
      });
      const longest = longestPerChange(events, RUNS);
      const line = (label: string, values: number[]) => {
        const { min, median, max } = stats(values);
        const count = values.filter((t) => t > FRAME_MS).length;
        const verdict = count === 0 ? "ok" : `${count} of ${RUNS} OVER`;
        return `${label} min ${ms(min)}, median ${ms(median)}, max ${ms(max)}  ${verdict}`;
      };
      const cpu = longest.map((t) => t.cpu);
      over += cpu.filter((t) => t > FRAME_MS).length;
      console.log(`    ${kind.padEnd(20)}${line("cpu ", cpu)}`);
      console.log(
        `    ${"".padEnd(20)}${line(
          "wall",
          longest.map((t) => t.wall),
        )}`,
      );
    }
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
const load = (values: number[]) => values.map((v) => v.toFixed(2)).join(" ");
console.log(`  changes whose longest task took over ${FRAME_MS} ms of main-thread CPU: ${over}`);
console.log(
  `  (machine load, 1/5/15-minute averages on ${cpus().length} cores: ${load(loadBefore)} before, ${load(loadavg())} after; /proc/loadavg)`,
);
