// Typing into the bank box of the Bank XP page with a 5,000-line bank pasted,
// in headless Chromium. Per key press, three parts are timed:
//  - page code: React's input handler, that is parsing and pricing the bank in
//    the core and drawing the dialog and the three cards again;
//  - layout: the browser laying out the page after that redraw;
//  - total: from keydown to the end of that layout, including the browser's own
//    editing of the text box.
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";
import { keyTimings, recordKeyTimings } from "./key-timing";
import { stats } from "./stats";

const LINES = 5000;
const KEYSTROKES = Number(process.env.BENCH_KEYSTROKES ?? 40);
const GOAL_MS = 16;

/** A bank of herbs at every stage, seeds, paste and (mostly) other items, as a real export looks. */
function bigBank(): string {
  const herbItems = [207, 3051, 217, 205, 5295, 5300, 5304, 97, 269, 30007, 30009, 199, 249, 91, 5291];
  const lines: string[] = [];
  for (let i = 0; i < LINES; i++) {
    const id = i % 10 < 3 ? herbItems[i % herbItems.length] : 20000 + i;
    lines.push(`${id}\tItem ${i}\t${((i * 37) % 5000) + 1}`);
  }
  return lines.join("\n");
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  // The bank arrives from storage, as it does for a returning user.
  await page.goto(site.url("/download"));
  await page.evaluate((bank) => localStorage.setItem("hc:paste", JSON.stringify(bank)), bigBank());
  await page.goto(site.url("/herblore/bank-xp"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByRole("heading", { level: 1, name: "Bank XP" }).waitFor();
  const openStart = Date.now();
  await page.getByRole("button", { name: "Settings" }).click();
  const box = page.getByRole("textbox", { name: "Bank export" });
  await box.waitFor({ timeout: 240_000 });
  const openMs = Date.now() - openStart;

  await recordKeyTimings(page);
  await box.focus({ timeout: 240_000 });
  await page.keyboard.press("Control+End");
  for (let i = 0; i < KEYSTROKES; i++) {
    await page.keyboard.press(i % 2 === 0 ? "7" : "Backspace");
    await page.waitForTimeout(20);
  }
  const times = await keyTimings(page);

  const total = await page.getByTestId("total-xp").innerText();
  const code = stats(times.map((t) => t.code));
  console.log(`bank box key presses, ${LINES}-line bank (total shown: ${total}), ${times.length} presses:`);
  console.log(`  opening the dialog with the bank in the box   ${openMs} ms`);
  console.log(
    `  page code (core recompute + React redraw)     ${code.text}  (goal under ${GOAL_MS} ms) ${code.median < GOAL_MS ? "ok" : "OVER"}`,
  );
  console.log(`  layout after the redraw                       ${stats(times.map((t) => t.layout)).text}`);
  console.log(`  keydown to laid out, text box editing incl.   ${stats(times.map((t) => t.total)).text}`);
} finally {
  await browser.close();
  await site.close();
}
