import { describe, expect, it } from "vitest";
import { addFocusedBox, storedTheme, themeClass } from "./support/dom";
import { useSession } from "./support/session";

const session = useSession();

describe("theme", () => {
  it("starts dark and stores nothing until the user toggles; D toggles and the choice survives a reload", async () => {
    const page = await session.open("/");
    expect(await themeClass(page)).toBe("dark");
    expect(await page.evaluate(() => document.documentElement.style.colorScheme)).toBe("dark");
    expect(await storedTheme(page)).toBeNull();

    await page.keyboard.press("Shift+D");
    expect(await themeClass(page)).toBe("dark");

    await page.keyboard.press("d");
    expect(await themeClass(page)).toBe("light");
    expect(await storedTheme(page)).toBe("light");

    // The pre-paint script applies the stored theme before any page script runs.
    await page.reload({ waitUntil: "commit" });
    await page.waitForSelector("body", { state: "attached" });
    expect(await themeClass(page)).toBe("light");

    await page.waitForSelector("html[data-hydrated]", { state: "attached" });
    await page.click('button[aria-label="Toggle dark mode"]');
    expect(await themeClass(page)).toBe("dark");
    expect(await storedTheme(page)).toBe("dark");
    await page.close();
  });

  it("reads a stored theme other than light or dark as dark, keeping it until the person toggles", async () => {
    const setup = await session.open("/");
    await setup.evaluate(() => localStorage.setItem("theme", "sepia"));
    const page = await session.open("/download");
    expect(await themeClass(page)).toBe("dark");
    expect(await page.evaluate(() => document.documentElement.style.colorScheme)).toBe("dark");
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe("rgb(11, 17, 13)");
    expect(await storedTheme(page)).toBe("sepia");

    await page.keyboard.press("d");
    expect(await themeClass(page)).toBe("light");
    expect(await storedTheme(page)).toBe("light");
    await page.close();
    await setup.evaluate(() => localStorage.removeItem("theme"));
    await setup.close();
  });

  it.each(["number", "text"] as const)("types a d into a %s box instead of switching themes", async (type) => {
    const page = await session.open("/herblore/bank-xp");
    const before = await themeClass(page);
    const box = await addFocusedBox(page, type);
    await page.keyboard.type(type === "number" ? "12d" : "dd");
    expect(await themeClass(page)).toBe(before);
    if (type === "text") expect(await page.inputValue(box)).toBe("dd");
    await page.close();
  });

  it("follows a theme changed or removed by another tab", async () => {
    const first = await session.open("/");
    const second = await session.open("/download");
    await first.keyboard.press("d");
    await second.waitForFunction(() => document.documentElement.className === "light");
    await first.evaluate(() => localStorage.removeItem("theme"));
    await second.waitForFunction(() => document.documentElement.className === "dark");
    expect(await storedTheme(second)).toBe("dark");
    await first.close();
    await second.close();
  });
});
