import { describe, expect, it } from "vitest";
import { addFocusedBox, themeClass, waitForHeading } from "./support/dom";
import { useSession } from "./support/session";

const session = useSession();

describe("command menu", () => {
  it("opens with Ctrl+K, filters in order and goes to the chosen tool client-side", async () => {
    const page = await session.open("/");
    await page.evaluate(() => ((window as unknown as { frameMarker: number }).frameMarker = 1));
    await page.keyboard.press("Control+k");
    const menu = page.getByRole("dialog", { name: "Command menu" });
    await menu.waitFor();
    const items = () => menu.locator("[cmdk-item]").allTextContents();
    expect(await items()).toEqual([
      "Home",
      "Download",
      "Bank XP",
      "Monster XP",
      "Giants' Foundry",
      "Blast Furnace",
      "Vale Totems",
      "Logs to Level",
      "Gather Time",
      "Open a shared link",
      "Export settings",
      "Import settings",
      "Light mode",
      "Dark mode",
    ]);
    await page.keyboard.type("gf");
    expect(await items()).toEqual(["Giants' Foundry"]);
    expect(await menu.locator("[cmdk-group]:not([hidden]) [cmdk-group-heading]").allTextContents()).toEqual([
      "Smithing",
    ]);
    await page.keyboard.type("zz");
    expect(await menu.textContent()).toContain("No results found.");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    // Ctrl+K typed into the menu's own box does not close it.
    await page.keyboard.press("Control+k");
    await menu.waitFor();
    await page.keyboard.press("Enter");
    await page.waitForURL("**/smithing/giants-foundry");
    await menu.waitFor({ state: "detached" });
    await waitForHeading(page, "Giants' Foundry");
    expect(await page.evaluate(() => (window as unknown as { frameMarker?: number }).frameMarker)).toBe(1);
    await page.close();
  });

  it("highlights the best match first, whatever its group, and Enter runs it", async () => {
    const page = await session.open("/");
    const menu = page.getByRole("dialog", { name: "Command menu" });
    const highlighted = () => menu.locator('[cmdk-item][aria-selected="true"]').allTextContents();
    const firstShown = async () => (await menu.locator("[cmdk-item]").allTextContents())[0];
    await page.keyboard.press("Control+k");
    await menu.waitFor();
    expect(await highlighted()).toEqual(["Home"]);
    for (const [query, best] of [
      ["to", "Vale Totems"],
      ["gt", "Gather Time"],
      ["ga", "Gather Time"],
      ["gf", "Giants' Foundry"],
      ["xp", "Bank XP"],
      ["mode", "Light mode"],
      ["dl", "Download"],
    ]) {
      await page.keyboard.press("Control+a");
      await page.keyboard.type(query);
      expect([query, await highlighted()]).toEqual([query, [best]]);
      expect([query, await firstShown()]).toEqual([query, best]);
    }
    // Moving the highlight and widening the search again puts it back on the best match.
    await page.keyboard.press("Control+a");
    await page.keyboard.type("to");
    await page.keyboard.press("ArrowDown");
    expect(await highlighted()).toEqual(["Logs to Level"]);
    await page.keyboard.press("Backspace");
    expect(await highlighted()).toEqual(["Vale Totems"]);
    await page.keyboard.type("o");
    await page.keyboard.press("Enter");
    await page.waitForURL("**/fletching/vale-totems");
    await waitForHeading(page, "Vale Totems");
    await page.close();
  });

  it("does nothing on Ctrl+K inside a number box", async () => {
    const page = await session.open("/herblore/bank-xp");
    await addFocusedBox(page);
    await page.keyboard.press("Control+k");
    await page.waitForTimeout(200);
    expect(await page.getByRole("dialog", { name: "Command menu" }).count()).toBe(0);
    await page.close();
  });

  it("switches the theme, and 'Dark mode' while dark just closes the menu", async () => {
    const page = await session.open("/");
    const menu = page.getByRole("dialog", { name: "Command menu" });
    await page.click('button[aria-label="Open command menu"]');
    await menu.waitFor();
    await page.keyboard.type("dark");
    await page.keyboard.press("Enter");
    await menu.waitFor({ state: "detached" });
    expect(await themeClass(page)).toBe("dark");

    await page.keyboard.press("Control+k");
    await page.keyboard.type("light");
    await page.keyboard.press("Enter");
    await menu.waitFor({ state: "detached" });
    expect(await themeClass(page)).toBe("light");
    await page.close();
  });
});
