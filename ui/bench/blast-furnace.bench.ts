// Editing the ironman penalty on the Blast Furnace page, in headless Chromium.
// Every key press in the penalty box recomputes all six bars in the core and
// redraws the rate table and the shopping list behind the dialog. Per press:
//  - page code: React's input handler, the recompute and the redraw;
//  - layout: the browser laying out the page after that redraw;
//  - total: from keydown to the end of that layout.
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { keyTimings, recordKeyTimings } from "./key-timing";
import { stats } from "./stats";

const KEYSTROKES = Number(process.env.BENCH_KEYSTROKES ?? 60);
const GOAL_MS = 16;

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(site.url("/download"));
  await page.evaluate(() => localStorage.setItem("bf:v1:bar", JSON.stringify("iron")));
  await page.goto(site.url("/smithing/blast-furnace"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByRole("button", { name: /Ironman penalty: .* · edit/ }).click();
  const box = page.locator("#bf-penalty");
  await box.waitFor();

  await recordKeyTimings(page);
  await box.focus();
  await page.keyboard.press("End");
  // 20 → 2 → 20 → …: every press stores a new penalty.
  for (let i = 0; i < KEYSTROKES; i++) {
    await page.keyboard.press(i % 2 === 0 ? "Backspace" : "0");
    await page.waitForTimeout(20);
  }
  const times = await keyTimings(page);
  const gold = await page.locator('tr[data-bar="gold"] td').nth(2).innerText();

  const code = stats(times.map((t) => t.code));
  const total = stats(times.map((t) => t.code + t.layout));
  const verdict = total.median < GOAL_MS && total.p90 < GOAL_MS ? "ok" : "OVER";
  console.log(`Blast Furnace penalty key presses, ${times.length} presses (gold bars/h at the end: ${gold}):`);
  console.log(`  page code (core recompute + React redraw)     ${code.text}`);
  console.log(`  layout after the redraw                       ${stats(times.map((t) => t.layout)).text}`);
  console.log(`  recompute + redraw + layout                   ${total.text}  (goal under ${GOAL_MS} ms) ${verdict}`);
  console.log(`  keydown to laid out, text box editing incl.   ${stats(times.map((t) => t.total)).text}`);
} finally {
  await browser.close();
  await site.close();
}
