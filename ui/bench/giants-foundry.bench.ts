// Picking a strategy on the Giants' Foundry page in headless Chromium, five
// bands and every unlock on, so the whole plan is as large as it gets. Each
// pick recomputes the plan in the core and redraws the summary, the picked
// band and the shopping list. Timed per click, from the click to the end of
// the layout after the redraw, against a floor in the same run: a click on
// text that changes nothing, measured the same way, alternating with the picks.
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { stats } from "./stats";

const CLICKS = Number(process.env.BENCH_CLICKS ?? 30);
const GOAL_MS = 16;

const SETTINGS = {
  "gf:v1:level": 1,
  "gf:v1:target": 99,
  "gf:v1:tierC": true,
  "gf:v1:ownedBars": { iron: 500 },
  "gf:v1:unlocks": ["members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"],
  "gf:v1:selections": {
    "1": "bronze-iron-9-19",
    "30": "iron-steel-14-14",
    "50": "steel-mithril-14-14",
    "70": "mithril-adamant-14-14",
    "85": "adamant-rune-14-14",
  },
};

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(site.url("/download"));
  await page.evaluate((items) => {
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, JSON.stringify(value));
  }, SETTINGS);
  await page.goto(site.url("/smithing/giants-foundry"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByTestId("shopping-band-85").waitFor();

  await page.evaluate(() => {
    const w = window as unknown as { times: number[]; clickAt: number };
    w.times = [];
    document.addEventListener("click", () => (w.clickAt = performance.now()), { capture: true });
    // React flushes a click's update in a microtask queued by the handler; this one runs after it.
    document.addEventListener("click", () =>
      queueMicrotask(() => {
        void document.body.offsetHeight;
        w.times.push(performance.now() - w.clickAt);
      }),
    );
  });
  const rows = ["Mithril + Adamant 18:10", "Mithril + Adamant 14:14"].map((alloy) =>
    page.getByRole("radio", { name: `Use ${alloy} for levels 70 to 85` }),
  );
  const inert = page.getByTestId("strategy-bands").locator("p").first();
  const picks: number[] = [];
  const floor: number[] = [];
  const lastTime = () => page.evaluate(() => (window as unknown as { times: number[] }).times.at(-1)!);
  for (let i = 0; i < CLICKS; i++) {
    await rows[i % 2].click({ timeout: 240_000 });
    picks.push(await lastTime());
    await inert.click({ timeout: 240_000 });
    floor.push(await lastTime());
    await page.waitForTimeout(20);
  }
  const swords = await page.getByTestId("tile-Swords").innerText();

  const pick = stats(picks, { withMin: true, width: 6 });
  const verdict = pick.median < GOAL_MS && pick.p90 < GOAL_MS ? "ok" : "OVER";
  console.log(`Giants' Foundry picks, 5 bands, every unlock (${swords.replace(/\s+/g, " ")}), ${CLICKS} clicks each:`);
  console.log(`  pick: plan recomputed, redrawn, laid out         ${pick.text}  (goal under ${GOAL_MS} ms) ${verdict}`);
  console.log(`  floor: a click that changes nothing               ${stats(floor, { withMin: true, width: 6 }).text}`);
} finally {
  await browser.close();
  await site.close();
}
