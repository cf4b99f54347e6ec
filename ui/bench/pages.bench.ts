// Page load figures in headless Chromium on 127.0.0.1, printed side by side:
// navigation start to hydrated (interactive) on a tool page, against the floor,
// the same pre-rendered page with its scripts removed (first paint). Then sizes:
// the whole out/ folder, and the JavaScript + WebAssembly a tool page loads.
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser } from "../e2e/support/browser";
import { OUT_DIR, serveSite, type Site } from "../e2e/support/site";

const TOOL_PAGE = "/woodcutting/logs-to-level";
const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const HYDRATION_GOAL_MS = 100;
const OUT_BUDGET_BYTES = 3.2e6;
const TOOL_PAGE_BUDGET_GZIP = 250 * 1024;

function filesUnder(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesUnder(join(dir, entry.name)) : [join(dir, entry.name)],
  );
}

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
  firstPaint: number;
  hydrated: number | null;
  scripts: string[];
}

/** One cold load in a fresh browser profile. */
async function coldLoad(site: Site, waitForHydration: boolean): Promise<Load> {
  const browser = await launchBrowser();
  try {
    const page = await browser.context.newPage();
    const scripts: string[] = [];
    page.on("response", (response) => {
      const url = new URL(response.url());
      if (/\.(m?js|wasm)$/.test(url.pathname)) scripts.push(url.pathname);
    });
    await page.goto(site.url(TOOL_PAGE), { waitUntil: "load" });
    if (waitForHydration) await page.waitForSelector("html[data-hydrated]", { state: "attached" });
    else await page.waitForFunction(() => performance.getEntriesByType("paint").length > 0);
    return await page.evaluate(
      (names) => ({
        firstPaint: performance.getEntriesByType("paint").find((e) => e.name === "first-paint")?.startTime ?? Number.NaN,
        hydrated: performance.getEntriesByName("hydrated")[0]?.startTime ?? null,
        scripts: names,
      }),
      scripts,
    );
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
  const floorPaints: number[] = [];
  const hydrations: number[] = [];
  const livePaints: number[] = [];
  let loaded: string[] = [];
  // Interleaved, so both variants see the same machine load.
  for (let run = 0; run < RUNS; run++) {
    floorPaints.push((await coldLoad(floor, false)).firstPaint);
    const load = await coldLoad(live, true);
    livePaints.push(load.firstPaint);
    hydrations.push(load.hydrated ?? Number.NaN);
    loaded = load.scripts;
  }
  const gap = median(hydrations) - median(floorPaints);
  console.log(`tool page ${TOOL_PAGE}, ${RUNS} cold loads each, medians:`);
  console.log(`  floor: first paint without scripts     ${ms(median(floorPaints))}`);
  console.log(`  first paint with scripts               ${ms(median(livePaints))}`);
  console.log(`  navigation start to hydrated           ${ms(median(hydrations))}`);
  console.log(`  hydrated minus floor                   ${ms(gap)}  (goal: within ${HYDRATION_GOAL_MS} ms) ${gap <= HYDRATION_GOAL_MS ? "ok" : "OVER"}`);

  const outBytes = filesUnder(OUT_DIR).reduce((sum, file) => sum + statSync(file).size, 0);
  const unique = [...new Set(loaded)];
  const gzipBytes = unique.reduce((sum, path) => sum + gzipSync(readFileSync(join(OUT_DIR, path)), { level: 9 }).length, 0);
  console.log(`sizes:`);
  console.log(`  whole out/                             ${kb(outBytes)}  (budget ${kb(OUT_BUDGET_BYTES).trim()}) ${outBytes <= OUT_BUDGET_BYTES ? "ok" : "OVER"}`);
  console.log(
    `  JS + wasm loaded by the tool page      ${kb(gzipBytes)} gzip in ${unique.length} files  (budget ${kb(TOOL_PAGE_BUDGET_GZIP).trim()}) ${gzipBytes <= TOOL_PAGE_BUDGET_GZIP ? "ok" : "OVER"}`,
  );
  for (const path of unique) console.log(`    ${path}`);
} finally {
  await live.close();
  await floor.close();
  rmSync(floorDir, { recursive: true, force: true });
}
