// A setup shared as a link, and every setting backed up as one file, in the built site.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { SECTIONS } from "../app/registry";
import { waitForFigures, waitForHeading } from "./support/dom";
import { openWithStorage, useSession, waitForHydration } from "./support/session";

const session = useSession();
const FOUNDRY = "/smithing/giants-foundry";
const PICKS = { "1": "bronze-iron-9-19", "30": "iron-steel-14-14", "50": "iron-steel-14-14" };
const json = (items: Record<string, unknown>) =>
  Object.fromEntries(Object.entries(items).map(([key, value]) => [key, JSON.stringify(value)]));

const SHARER = json({ "gf:v1:level": 30, "gf:v1:target": 80, "gf:v1:selections": PICKS });
const VISITOR = json({
  "gf:v1:level": 45,
  "gf:v1:target": 60,
  "gf:v1:grog": true,
  "woodcutting:v1:inGuild": true,
  "hc:herblore": 70,
});

const folder = mkdtempSync(join(tmpdir(), "harthwick-backup-"));
afterAll(() => rmSync(folder, { recursive: true, force: true }));

const planSummary = (page: Page) => page.getByTestId("plan-summary").innerText();
const everything = (page: Page) =>
  page.evaluate(() => Object.fromEntries(Object.entries(localStorage).sort(([a], [b]) => a.localeCompare(b))));
const bar = (page: Page) => page.getByRole("region", { name: "Shared setup" });
const toast = (page: Page, text: string | RegExp) =>
  page.locator("[data-sonner-toast]").filter({ hasText: text }).first().waitFor();

/** The figures a page shows once its stored settings are read. */
async function figures(page: Page, path: string, heading: string): Promise<string> {
  await page.goto(session.site.url(path));
  await waitForHydration(page);
  await waitForHeading(page, heading);
  await waitForFigures(page);
  await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
  return page.locator("main").innerText();
}

/** The link the Share button copies, on a profile holding the sharer's settings. */
async function sharedLink(): Promise<{ link: string; summary: string }> {
  await session.browser.context.grantPermissions(["clipboard-read", "clipboard-write"], {
    origin: new URL(session.site.url("/")).origin,
  });
  const page = await openWithStorage(session, FOUNDRY, "Giants' Foundry", SHARER);
  const summary = await planSummary(page);
  await page.getByRole("button", { name: "Share", exact: true }).click();
  await toast(page, "Link copied");
  const link = await page.evaluate(() => navigator.clipboard.readText());
  await page.close();
  return { link, summary };
}

/** The same address on the site under test. */
const onThisSite = (link: string) => {
  const address = new URL(link);
  return session.site.url(`${address.pathname}${address.hash}`);
};

describe("a shared Giants' Foundry link", () => {
  it("shows the shared plan without touching the visitor's settings; Back to mine restores theirs", async () => {
    const { link, summary: shared } = await sharedLink();
    expect(link).toMatch(/^https?:\/\/[^/]+\/smithing\/giants-foundry#s=1\./);

    const page = await openWithStorage(session, FOUNDRY, "Giants' Foundry", VISITOR);
    const own = await planSummary(page);
    expect(own).not.toBe(shared);
    const before = await everything(page);

    await page.goto(onThisSite(link));
    await waitForHydration(page);
    await bar(page).waitFor();
    expect(await bar(page).innerText()).toContain("Showing a shared setup");
    await expect.poll(() => planSummary(page)).toBe(shared);
    expect(await everything(page)).toEqual(before);

    await bar(page)
      .getByRole("button", { name: /^Back to mine/ })
      .click();
    await bar(page).waitFor({ state: "detached" });
    await expect.poll(() => planSummary(page)).toBe(own);
    expect(new URL(page.url()).hash).toBe("");
    expect(await everything(page)).toEqual(before);
    await page.close();
  });

  it("opened from the command menu and kept, stays across a reload", async () => {
    const { link, summary: shared } = await sharedLink();
    const page = await openWithStorage(session, FOUNDRY, "Giants' Foundry", VISITOR);
    await page.keyboard.press("Control+k");
    await page.getByRole("option", { name: "Open a shared link" }).click();
    const dialog = page.getByRole("dialog", { name: "Open a shared link" });
    await dialog.getByRole("textbox", { name: "Shared link" }).fill(link);
    await dialog.getByRole("button", { name: "Open" }).click();
    await bar(page).waitFor();
    await expect.poll(() => planSummary(page)).toBe(shared);

    const keep = bar(page).getByRole("button", { name: /^Keep it/ });
    expect(await keep.getAttribute("aria-label")).toContain("replaces your Smithing settings");
    await keep.click();
    await bar(page).waitFor({ state: "detached" });
    await page.reload();
    await waitForHydration(page);
    await expect.poll(() => planSummary(page)).toBe(shared);
    expect(await bar(page).count()).toBe(0);
    const stored = await everything(page);
    expect(JSON.parse(stored["gf:v1:level"])).toBe(30);
    // A key the link left out is back at its default; another section's settings are untouched.
    expect(JSON.parse(stored["gf:v1:grog"])).toBe(false);
    expect(stored["woodcutting:v1:inGuild"]).toBe("true");
    await page.close();
  });

  it.each([["#s=1.not-a-setup!"], ["#s=9.abc"]])(
    "that cannot be read (%s) says so and shows the visitor's own",
    async (hash) => {
      const page = await openWithStorage(session, FOUNDRY, "Giants' Foundry", VISITOR);
      const own = await planSummary(page);
      await page.goto(session.site.url(`${FOUNDRY}${hash}`));
      await waitForHydration(page);
      await toast(page, "This link could not be read");
      expect(await bar(page).count()).toBe(0);
      expect(await planSummary(page)).toBe(own);
      await page.close();
    },
  );
});

const PROFILE = json({
  ...Object.fromEntries(Object.entries(VISITOR).map(([key, text]) => [key, JSON.parse(text)])),
  "gf:v1:selections": PICKS,
  "hc:paste": "207\tGrimy ranarr weed\t10\n231\tSnape grass\t4",
  "hc:kph": 300,
  "woodcutting:v1:lumberjackOutfit": true,
  "fletching:v1:fletchingKnife": true,
});

describe("a settings backup", () => {
  it("exported, then imported on a cleared profile, gives every page the same figures", async () => {
    const page = await openWithStorage(session, "/", "Harthwick", { ...PROFILE, theme: "light" });
    const tools = SECTIONS.flatMap((section) => section.tools);
    const expected: string[] = [];
    for (const tool of tools) expected.push(await figures(page, tool.href, tool.label));

    await page.goto(session.site.url("/"));
    await waitForHydration(page);
    const [download] = await Promise.all([
      page.waitForEvent("download"),
      page.getByRole("button", { name: "Export settings" }).click(),
    ]);
    expect(download.suggestedFilename()).toMatch(/^harthwick-settings-\d{4}-\d{2}-\d{2}\.json$/);
    const file = join(folder, download.suggestedFilename());
    await download.saveAs(file);
    expect(readFileSync(file, "utf8")).toContain("hc:paste");

    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await waitForHydration(page);
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.getByRole("button", { name: "Import settings" }).click(),
    ]);
    await chooser.setFiles(file);
    const dialog = page.getByRole("dialog", { name: "Import settings" });
    expect(await dialog.innerText()).toContain("A bank paste is included.");
    await dialog.getByRole("button", { name: "Import" }).click();
    await toast(page, /^Settings imported/);
    // Focus goes back to the button that asked for the file.
    expect(await page.evaluate(() => document.activeElement?.textContent)).toContain("Import settings");
    expect(await everything(page)).toMatchObject({ ...PROFILE, theme: "light" });

    for (const [i, tool] of tools.entries())
      expect(await figures(page, tool.href, tool.label), tool.href).toBe(expected[i]);
    await page.close();
    expect(session.errors).toEqual([]);
  }, 120_000);

  it("over 4 MB is refused before it is read, and nothing changes", async () => {
    const page = await openWithStorage(session, "/", "Harthwick", VISITOR);
    const before = await everything(page);
    const big = join(folder, "big.json");
    writeFileSync(big, " ".repeat(4 * 1024 * 1024 + 1));
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.getByRole("button", { name: "Import settings" }).click(),
    ]);
    await chooser.setFiles(big);
    await toast(page, "larger than 4 MB");
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect(await everything(page)).toEqual(before);
    await page.close();
  });
});
