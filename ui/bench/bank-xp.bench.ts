// Typing into the bank box of the Bank XP page with a 5,000-line bank pasted,
// in headless Chromium: per keystroke, the bank is parsed and priced by the
// core and the dialog and the three cards are drawn again. Measured from the
// input event to the end of the layout that follows it.
import { launchBrowser } from "../e2e/support/browser";
import { serveSite } from "../e2e/support/site";

const LINES = 5000;
const KEYSTROKES = Number(process.env.BENCH_KEYSTROKES ?? 60);
const GOAL_MS = 16;

/** A bank of herbs at every stage, seeds, paste and (mostly) other items, as a real export looks. */
function bigBank(): string {
  const herbItems = [207, 3051, 217, 205, 5295, 5300, 5304, 97, 269, 30007, 30009, 199, 249, 91, 5291];
  const lines: string[] = [];
  for (let i = 0; i < LINES; i++) {
    const id = i % 10 < 3 ? herbItems[i % herbItems.length] : 20000 + i;
    lines.push(`${id}\tItem ${i}\t${(i * 37) % 5000 + 1}`);
  }
  return lines.join("\n");
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(site.url("/herblore/bank-xp"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  await page.getByRole("button", { name: "Settings" }).click();
  const box = page.getByRole("textbox", { name: "Bank export" });
  await box.fill(bigBank());

  const times = await page.evaluate(async (count) => {
    const area = document.querySelector<HTMLTextAreaElement>('textarea[aria-label="Bank export"]')!;
    const setValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!;
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const out: number[] = [];
    for (let i = 0; i < count; i++) {
      await nextFrame();
      // Alternately add a digit to the last quantity and take it away again.
      const text = i % 2 === 0 ? `${area.value}7` : area.value.slice(0, -1);
      const start = performance.now();
      setValue.call(area, text);
      area.dispatchEvent(new InputEvent("input", { bubbles: true, data: "7", inputType: "insertText" }));
      void document.body.offsetHeight;
      out.push(performance.now() - start);
    }
    return out;
  }, KEYSTROKES);

  const total = await page.getByTestId("total-xp").innerText();
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const median = at(0.5);
  console.log(`bank box keystroke, ${LINES}-line bank (total shown: ${total}), ${KEYSTROKES} keystrokes:`);
  console.log(`  recompute + redraw per keystroke  median ${median.toFixed(2)} ms, p90 ${at(0.9).toFixed(2)} ms, max ${sorted.at(-1)!.toFixed(2)} ms`);
  console.log(`  goal: under ${GOAL_MS} ms per keystroke ${median < GOAL_MS ? "ok" : "OVER"}`);
} finally {
  await browser.close();
  await site.close();
}
