// Page load figures in headless Chromium on 127.0.0.1, printed side by side:
// navigation start to hydrated (interactive) on a tool page, against the floor,
// the same pre-rendered page with its scripts removed (first paint). Then sizes:
// the whole out/ folder, and the JavaScript + WebAssembly a tool page loads.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { cpus, loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import type { Page } from "playwright-core";
import { launchBrowser } from "../e2e/support/browser";
import { filesUnder, OUT_BUDGET_BYTES, outBytes as outFolderBytes } from "../e2e/support/out-size";
import { OUT_DIR, serveSite, type Site } from "../e2e/support/site";
import { rendererMainThreadCpuMs } from "./process-cpu";

const TOOL_PAGE = "/woodcutting/logs-to-level";
const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const HYDRATION_GOAL_MS = 100;
const TOOL_PAGE_BUDGET_GZIP = 225 * 1024;

/** A copy of out/ whose pages carry no scripts: what the browser paints with no code at all. */
function scriptlessCopy(): string {
  const dir = mkdtempSync(join(tmpdir(), "harthwick-floor-"));
  cpSync(OUT_DIR, dir, { recursive: true });
  for (const file of filesUnder(dir).filter((f) => f.endsWith(".html"))) {
    const html = readFileSync(file, "utf8")
      .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, "")
      .replace(/<link rel="modulepreload"[^>]*>/g, "")
      .replace(/<link rel="preload" href="[^"]*\.wasm"[^>]*>/g, "");
    writeFileSync(file, html);
  }
  return dir;
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

interface Load {
  /** Renderer main-thread CPU spent on the page: after the load minus before it. */
  cpuMs: number;
  firstPaint: number;
  hydrated: number | null;
  scripts: string[];
}

/**
 * Polls a condition inside the page with a plain expression: Playwright's
 * selector waits inject a large helper script whose compilation would land on
 * the main thread in the middle of the load being measured.
 */
function waitInPage(page: Page, condition: string): Promise<unknown> {
  return page.evaluate(
    `new Promise((resolve) => { const poll = () => (${condition}) ? resolve(true) : setTimeout(poll, 10); poll(); })`,
  );
}

/** The paths of the scripts and WebAssembly the page fetches from now on (the list fills as it loads). */
function recordScripts(page: Page): string[] {
  const scripts: string[] = [];
  page.on("response", (response) => {
    const url = new URL(response.url());
    if (/\.(m?js|wasm)$/.test(url.pathname)) scripts.push(url.pathname);
  });
  return scripts;
}

/** One cold load in a fresh browser profile. */
async function coldLoad(site: Site, waitForHydration: boolean): Promise<Load> {
  const browser = await launchBrowser();
  try {
    const page = await browser.context.newPage();
    await page.goto("about:blank");
    await new Promise((resolve) => setTimeout(resolve, 300));
    const cpuBefore = rendererMainThreadCpuMs(browser.profile);
    const scripts = recordScripts(page);
    await page.goto(site.url(TOOL_PAGE), { waitUntil: "load" });
    await waitInPage(
      page,
      waitForHydration
        ? 'performance.getEntriesByName("hydrated").length > 0'
        : 'performance.getEntriesByType("paint").length > 0',
    );
    // Let the page settle (idle work after hydration counts as part of the load).
    await new Promise((resolve) => setTimeout(resolve, 300));
    const cpuMs = rendererMainThreadCpuMs(browser.profile) - cpuBefore;
    const timings = await page.evaluate(
      (names) => ({
        firstPaint:
          performance.getEntriesByType("paint").find((e) => e.name === "first-paint")?.startTime ?? Number.NaN,
        hydrated: performance.getEntriesByName("hydrated")[0]?.startTime ?? null,
        scripts: names,
      }),
      scripts,
    );
    return { ...timings, cpuMs };
  } finally {
    await browser.close();
  }
}

/** Every tool page: the pre-rendered files inside a skill folder. */
function toolPages(): string[] {
  return filesUnder(OUT_DIR)
    .map((file) => file.slice(OUT_DIR.length).replace(/\.html$/, ""))
    .filter((path) => /^\/[a-z-]+\/[a-z-]+$/.test(path) && !path.startsWith("/assets/"))
    .sort();
}

/** The scripts and WebAssembly a page starts fetching before it is hydrated (what loads after does not count). */
async function scriptsLoadedBy(site: Site, path: string): Promise<string[]> {
  const browser = await launchBrowser();
  try {
    const page = await browser.context.newPage();
    await page.goto(site.url(path), { waitUntil: "load" });
    await waitInPage(page, 'performance.getEntriesByName("hydrated").length > 0');
    const paths = (await page.evaluate(`(() => {
      const hydrated = performance.getEntriesByName("hydrated")[0].startTime;
      return performance
        .getEntriesByType("resource")
        .filter((entry) => entry.startTime <= hydrated)
        .map((entry) => new URL(entry.name).pathname)
        .filter((path) => /\\.(m?js|wasm)$/.test(path));
    })()`)) as string[];
    return [...new Set(paths)];
  } finally {
    await browser.close();
  }
}

const ms = (value: number) => `${value.toFixed(0).padStart(6)} ms`;
const kb = (bytes: number) => `${(bytes / 1024).toFixed(1).padStart(8)} KB`;

const floorDir = scriptlessCopy();
const live = await serveSite();
const floor = await serveSite(floorDir);
try {
  const floorCpu: number[] = [];
  const liveCpu: number[] = [];
  const floorPaints: number[] = [];
  const hydrations: number[] = [];
  const livePaints: number[] = [];
  // Interleaved, so both variants see the same machine load.
  for (let run = 0; run < RUNS; run++) {
    const bare = await coldLoad(floor, false);
    floorPaints.push(bare.firstPaint);
    floorCpu.push(bare.cpuMs);
    const load = await coldLoad(live, true);
    liveCpu.push(load.cpuMs);
    livePaints.push(load.firstPaint);
    hydrations.push(load.hydrated ?? Number.NaN);
  }
  const gap = median(hydrations) - median(floorPaints);
  console.log(`tool page ${TOOL_PAGE}, ${RUNS} cold loads each, medians:`);
  console.log(`  (machine load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores: timings scale with it)`);
  console.log(`  floor: first paint without scripts     ${ms(median(floorPaints))}`);
  console.log(`  first paint with scripts               ${ms(median(livePaints))}`);
  console.log(`  navigation start to hydrated           ${ms(median(hydrations))}`);
  console.log(
    `  hydrated minus floor                   ${ms(gap)}  (goal: within ${HYDRATION_GOAL_MS} ms) ${gap <= HYDRATION_GOAL_MS ? "ok" : "OVER"}`,
  );

  console.log(`  renderer main-thread CPU, no scripts    ${ms(median(floorCpu))}`);
  console.log(`  renderer main-thread CPU, live page     ${ms(median(liveCpu))}`);
  console.log(
    `  main-thread CPU the scripts add         ${ms(median(liveCpu) - median(floorCpu))}  (10 ms ticks; less sensitive to machine load than wall-clock times)`,
  );

  const outBytes = outFolderBytes();
  console.log(`sizes:`);
  console.log(
    `  whole out/                             ${kb(outBytes)}  (budget ${kb(OUT_BUDGET_BYTES).trim()}) ${outBytes <= OUT_BUDGET_BYTES ? "ok" : "OVER"}`,
  );
  const gzipOf = (paths: string[]) =>
    paths.reduce((sum, path) => sum + gzipSync(readFileSync(join(OUT_DIR, path)), { level: 9 }).length, 0);
  const report = (label: string, paths: string[]) => {
    const bytes = gzipOf(paths);
    const verdict = bytes <= TOOL_PAGE_BUDGET_GZIP ? "ok" : "OVER";
    console.log(
      `  ${label.padEnd(38)} ${kb(bytes)} gzip in ${String(paths.length).padStart(2)} files  (budget ${kb(TOOL_PAGE_BUDGET_GZIP).trim()}) ${verdict}`,
    );
  };
  console.log(`  JS + wasm loaded up to hydration (the core module of every page loads after it):`);
  for (const path of toolPages()) report(path, await scriptsLoadedBy(live, path));
} finally {
  await live.close();
  await floor.close();
  rmSync(floorDir, { recursive: true, force: true });
}
