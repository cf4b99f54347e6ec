// Keyboard focus you can see: every tab stop, focused from the keyboard, changes pixels around it by at least
// 3 : 1 against how it looks unfocused, over at least its own outline's length.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();
const THEMES = ["dark", "light"] as const;
/** Enough for the header, the sidebar and the controls of a page or a dialog tab. */
const MOST_STOPS = 45;
const PAD = 6;

/**
 * The pixels of `after` whose colour is at least 3 : 1 from the same pixel of `before` (two PNG images of one size),
 * counted in the page.
 */
function strongChanges(page: Page, before: Buffer, after: Buffer): Promise<number> {
  return page.evaluate(
    async ([a, b]) => {
      const pixels = async (base64: string) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d")!;
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      };
      const [one, two] = await Promise.all([pixels(a), pixels(b)]);
      const linear = (channel: number) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      };
      const luminance = (data: Uint8ClampedArray, at: number) =>
        0.2126 * linear(data[at]) + 0.7152 * linear(data[at + 1]) + 0.0722 * linear(data[at + 2]);
      let count = 0;
      for (let at = 0; at < one.length && at < two.length; at += 4) {
        const [light, dark] = [luminance(one, at), luminance(two, at)].sort((x, y) => y - x);
        if ((light + 0.05) / (dark + 0.05) >= 3) count++;
      }
      return count;
    },
    [before.toString("base64"), after.toString("base64")] as const,
  );
}

/**
 * Tabs through the page (or the open dialog) and names each stop whose focused look differs from its unfocused one
 * by less than 3 : 1 over fewer pixels than its outline's length.
 */
async function faintFocus(page: Page): Promise<string[]> {
  const faint: string[] = [];
  const seen = new Set<string>();
  for (let stop = 0; stop < MOST_STOPS; stop++) {
    await page.keyboard.press("Tab");
    const target = await page.evaluate((pad) => {
      const element = document.activeElement as HTMLElement | null;
      if (!element || element === document.body) return null;
      element.scrollIntoView({ block: "center", inline: "nearest", behavior: "instant" });
      const box = element.getBoundingClientRect();
      const left = Math.max(0, box.left - pad);
      const top = Math.max(0, box.top - pad);
      const right = Math.min(document.documentElement.clientWidth, box.right + pad);
      const bottom = Math.min(window.innerHeight, box.bottom + pad);
      const name = (element.getAttribute("aria-label") ?? element.textContent ?? element.tagName).trim().slice(0, 40);
      // Where it sits in the page tells apart controls of the same name.
      const path: string[] = [];
      for (let at: Element | null = element; at && at !== document.body; at = at.parentElement) {
        path.push(`${at.tagName}${[...(at.parentElement?.children ?? [])].indexOf(at)}`);
      }
      (window as unknown as { focusTarget: HTMLElement }).focusTarget = element;
      return {
        name: `${element.tagName.toLowerCase()} "${name}"`,
        key: path.join("/"),
        clip: { x: left, y: top, width: right - left, height: bottom - top },
        outline: 2 * (box.width + box.height),
        visible: element.matches(":focus-visible"),
      };
    }, PAD);
    if (!target || seen.has(target.key)) break; // out of the page, or round to the start again
    seen.add(target.key);
    if (target.clip.width < 2 || target.clip.height < 2) continue;
    const focused = await page.screenshot({ clip: target.clip, animations: "disabled" });
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    const unfocused = await page.screenshot({ clip: target.clip, animations: "disabled" });
    await page.evaluate(() => (window as unknown as { focusTarget: HTMLElement }).focusTarget.focus());
    const changed = await strongChanges(page, unfocused, focused);
    if (!target.visible || changed < target.outline) {
      faint.push(`${target.name}: ${changed} px at 3:1 for an outline of ${Math.round(target.outline)} px`);
    }
  }
  return faint;
}

describe.each(THEMES)("focus shows at 3 : 1 in the %s theme", (theme) => {
  it("on the Monster XP page, a monster picked", async () => {
    const page = await openWithStorage(session, "/herblore/monster-xp", "Monster XP", { theme, "hc:monsterId": "2" });
    await page.getByTestId("best-to-farm").waitFor();
    const faint = await faintFocus(page);
    expect(faint, faint.join("\n")).toEqual([]);
    await page.close();
  });

  it("in the Herblore dialog's levels and potions", async () => {
    const page = await openWithStorage(session, "/herblore/bank-xp", "Bank XP", { theme });
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    const faint: string[] = [];
    for (const tab of ["Levels & farming", "Potions"]) {
      await page.getByRole("tab", { name: tab, exact: true }).click();
      await page.getByRole("tab", { name: tab, exact: true, selected: true }).focus();
      faint.push(...(await faintFocus(page)).map((line) => `${tab}: ${line}`));
    }
    expect(faint, faint.join("\n")).toEqual([]);
    await page.close();
  });
});
