import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useSession } from "./support/session";

const session = useSession();

const describedBy = (page: Page, label: string) =>
  page.locator(`button[aria-label="${label}"]`).getAttribute("aria-describedby");

describe("hints", () => {
  it("shows a hint on hover, loading its code only then, and Escape hides it", async () => {
    const page = await session.open("/");
    const scripts: string[] = [];
    page.on("request", (request) => scripts.push(request.url()));
    const hint = page.getByRole("tooltip", { name: "Toggle dark mode (D)" });
    expect(await hint.count()).toBe(0);
    expect(await describedBy(page, "Toggle dark mode")).toBeNull();
    expect(scripts.filter((url) => url.includes("HintBubble"))).toEqual([]);

    await page.hover('button[aria-label="Toggle dark mode"]');
    await hint.waitFor();
    expect(scripts.filter((url) => url.includes("HintBubble"))).toHaveLength(1);
    expect(await describedBy(page, "Toggle dark mode")).toBe(await hint.getAttribute("id"));
    const [bubble, button] = await Promise.all([
      hint.boundingBox(),
      page.locator('button[aria-label="Toggle dark mode"]').boundingBox(),
    ]);
    // Above the button (or below, when there is no room), never over it.
    expect(bubble!.y + bubble!.height <= button!.y || bubble!.y >= button!.y + button!.height).toBe(true);

    await page.keyboard.press("Escape");
    await hint.waitFor({ state: "detached" });
    expect(await describedBy(page, "Toggle dark mode")).toBeNull();
    expect(session.errors).toEqual([]);
    await page.close();
  });

  it("shows a hint at once on keyboard focus, and the button keeps focus", async () => {
    const page = await session.open("/");
    for (let presses = 0; presses < 30; presses++) {
      await page.keyboard.press("Tab");
      if ((await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))) === "Open command menu")
        break;
    }
    const hint = page.getByRole("tooltip", { name: "Command menu (Ctrl+K)" });
    await hint.waitFor();
    expect(await describedBy(page, "Open command menu")).toBe(await hint.getAttribute("id"));
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Open command menu");

    await page.keyboard.press("Tab");
    await hint.waitFor({ state: "detached" });
    await page.close();
  });

  it("shows no hint after a click on the trigger while the pointer rests there", async () => {
    const page = await session.open("/");
    await page.click('button[aria-label="Toggle dark mode"]');
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Toggle dark mode");
    await page.waitForTimeout(600);
    expect(await page.getByRole("tooltip").count()).toBe(0);
    await page.close();
  });
});
