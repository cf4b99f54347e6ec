import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { waitForHeading } from "./support/dom";
import { useSession, waitForHydration } from "./support/session";

const session = useSession();
const PATH = "/fletching/vale-totems";
const LOGS = ["oak", "willow", "maple", "yew", "magic", "redwood"] as const;

/** Opens the Vale Totems page on a storage holding exactly these raw entries. */
async function openWith(
  entries: Record<string, string> = {},
  viewport?: { width: number; height: number },
): Promise<Page> {
  const page = await session.open("/download", viewport ? { viewport } : undefined);
  await page.evaluate((items) => {
    localStorage.clear();
    for (const [key, text] of Object.entries(items)) localStorage.setItem(key, text);
  }, entries);
  await page.goto(session.site.url(PATH));
  await waitForHydration(page);
  await waitForHeading(page, "Vale Totems");
  return page;
}

const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);
const table = (page: Page) => page.getByTestId("vale-totems-table");
const row = (page: Page, log: string) => page.getByTestId(`row-${log}`);

/** The texts of the cells the viewport width shows (a hidden cell's innerText would still give its text). */
const shownTexts = (cells: ReturnType<Page["locator"]>) =>
  cells.evaluateAll((list) =>
    list.filter((cell) => cell.getClientRects().length > 0).map((cell) => (cell as HTMLElement).innerText),
  );

const headers = (page: Page) => shownTexts(table(page).locator("thead th"));

/** The shown figure cells of a row (every cell after the Log cell). */
async function figures(page: Page, log: string): Promise<string[]> {
  return (await shownTexts(row(page, log).locator("td"))).slice(1);
}

const badges = (page: Page, log: string) => row(page, log).getByTestId("badges").locator(":scope > *").allInnerTexts();
const lockBanner = (page: Page) => page.locator("p", { hasText: "Vale Totems needs 20 Fletching" });
const targetBanner = (page: Page) => page.locator("p", { hasText: "You're already there" });
/** "dimmed" when the row is drawn dimmed (in the muted colour), else "full". */
const dimmed = (page: Page, log: string) =>
  row(page, log).evaluate((tr) => (tr.classList.contains("dimmed") ? "dimmed" : "full"));

async function chooseMode(page: Page, name: "Logs already banked" | "Chop during the activity") {
  await page.getByRole("group", { name: "Log supply mode" }).getByRole("button", { name }).click();
}

async function openSettings(page: Page, tab?: "Levels & target" | "Vale Totems") {
  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("dialog", { name: "Fletching settings" }).waitFor();
  if (tab) await page.getByRole("tab", { name: tab }).click();
}

describe("Vale Totems page", () => {
  it("shows the first-visit table with banked logs", async () => {
    const page = await openWith();
    expect(await headers(page)).toEqual(["Log", "XP/run", "Cycle", "Runs/h", "Fletching XP/h", "Logs", "Hours"]);
    const shown = await Promise.all(LOGS.map((log) => figures(page, log)));
    expect(shown).toEqual([
      ["2,038.4", "320 s", "11.3", "22,932", "104,825", "232.9"],
      ["5,075.2", "320 s", "11.3", "57,096", "42,102", "93.6"],
      ["8,057.6", "320 s", "11.3", "90,648", "26,519", "58.9"],
      ["13,081.6", "320 s", "11.3", "147,168", "16,334", "36.3"],
      ["24,828.8", "320 s", "11.3", "279,324", "8,606", "19.1"],
      ["30,297.6", "320 s", "11.3", "340,848", "7,053", "15.7"],
    ]);
    expect(await Promise.all(LOGS.map((log) => dimmed(page, log)))).toEqual([
      "full",
      "dimmed",
      "dimmed",
      "dimmed",
      "dimmed",
      "dimmed",
    ]);
    expect(await Promise.all(LOGS.map((log) => badges(page, log)))).toEqual([
      [],
      ["Fletching 35"],
      ["Fletching 50"],
      ["Fletching 65"],
      ["Fletching 80"],
      ["Fletching 90"],
    ]);
    expect(await row(page, "redwood").locator("td").first().innerText()).toMatch(/^Redwood logs\nFletching 90\n/);
    const chips = await page.getByTestId("vale-totems-chips").innerText();
    expect(chips.split("\n")).toEqual(["full run: 8 totems · 40 logs", "+50 s banking/run"]);
    expect(await page.getByRole("button", { name: "Logs already banked" }).getAttribute("aria-pressed")).toBe("true");
    expect(await lockBanner(page).count()).toBe(0);
    expect(await targetBanner(page).count()).toBe(0);
    const notes = await page.getByTestId("vale-totems-footnotes").innerText();
    expect(notes).toContain("Decorations arrive pre-fletched from the bank (no decoration XP counted)");
    expect(notes).not.toContain("Fletching knife:");
    expect(await page.locator("footer", { hasText: "verified against the OSRS Wiki" }).innerText()).toBe(
      "Totem XP, decoration XP, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups.",
    );
    expect(await page.title()).toBe("Vale Totems Calculator (Fletching XP/hr) · Harthwick");
    const structured = JSON.parse(await page.locator('script[type="application/ld+json"]').innerText());
    expect(structured).toMatchObject({
      "@type": "WebApplication",
      name: "Vale Totems Calculator",
      applicationCategory: "GameApplication",
    });
    expect(await stored(page, "fletching:v1:supplyMode")).toBeNull();
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("shows the chop-during figures with the default Woodcutting 75 and dragon axe", async () => {
    const page = await openWith();
    await chooseMode(page, "Chop during the activity");
    await expect.poll(() => stored(page, "fletching:v1:supplyMode")).toBe('"selfSufficient"');
    expect(await headers(page)).toEqual([
      "Log",
      "XP/run",
      "Cycle",
      "Runs/h",
      "Gather/run",
      "Fletching XP/h",
      "Woodcutting XP/h",
      "Logs",
      "Hours",
    ]);
    // Oak: chance capped at 1, so 1,500 logs an hour, 40 logs in 96 s, decorations always counted.
    const oak = await figures(page, "oak");
    expect(oak.slice(0, 5)).toEqual(["2,566.4", "366 s", "9.8", "96 s", "25,243.3"]);
    expect(oak[5]).toBe("14,754.1\nWoodcutting 15");
    expect(await figures(page, "redwood")).toEqual(["—", "—", "—", "—", "—", "—", "—", "—"]);
    expect(await badges(page, "redwood")).toEqual(["Fletching 90", "no choppable redwoods in the valley, banked only"]);
    const chips = (await page.getByTestId("vale-totems-chips").innerText()).split("\n");
    expect(chips).toEqual(["full run: 8 totems · 40 logs", "Woodcutting 75 · dragon axe"]);
    expect(await page.getByTestId("chop-model-note").count()).toBe(1);
    expect(await page.getByTestId("vale-totems-footnotes").innerText()).toContain(
      "Decorations are mandatory in chop-during mode",
    );
    await page.close();
  });

  it("folds the run figures into the Log cell on a narrow screen", async () => {
    const page = await openWith({ "fletching:v1:supplyMode": '"selfSufficient"' }, { width: 600, height: 900 });
    expect(await headers(page)).toEqual(["Log", "Fletching XP/h", "Logs", "Hours"]);
    const logCell = (log: string) => row(page, log).locator("td").first().innerText();
    expect(await logCell("oak")).toBe("Oak logs\nFletching 20 · 9.8 runs/h · 2,566.4 xp/run");
    expect(await logCell("redwood")).toBe(
      "Redwood logs\nFletching 90 · — runs/h · — xp/run\nFletching 90\nbanked only",
    );
    await page.setViewportSize({ width: 700, height: 900 });
    expect(await headers(page)).toEqual(["Log", "Gather/run", "Fletching XP/h", "Logs", "Hours"]);
    // From 768 px beside the sidebar the run columns stay hidden in this mode; the line carries the cycle too.
    await page.setViewportSize({ width: 900, height: 900 });
    expect(await headers(page)).toEqual(["Log", "Gather/run", "Fletching XP/h", "Logs", "Hours"]);
    expect(await logCell("oak")).toBe("Oak logs\nFletching 20 · 9.8 runs/h · 2,566.4 xp/run · 366 s cycle");
    expect(await logCell("redwood")).toContain("Fletching 90 · — runs/h · — xp/run · — cycle");
    await page.close();
  });

  it("swings the best axe Woodcutting 50 allows and dims the logs it cannot chop", async () => {
    const page = await openWith({
      "fletching:v1:supplyMode": '"selfSufficient"',
      "fletching:v1:woodcuttingLevel": "50",
    });
    const axeChip = page.getByRole("button", { name: "Woodcutting 50 · rune axe (dragon needs 61)" });
    await axeChip.waitFor();
    expect(await Promise.all(LOGS.map((log) => badges(page, log)))).toEqual([
      [],
      ["Fletching 35"],
      ["Fletching 50"],
      ["Fletching 65", "Woodcutting 60"],
      ["Fletching 80", "Woodcutting 75"],
      ["Fletching 90", "no choppable redwoods in the valley, banked only"],
    ]);
    for (const log of ["yew", "magic"]) {
      expect(await dimmed(page, log)).toBe("dimmed");
      expect((await figures(page, log)).some((cell) => cell === "—")).toBe(false);
    }
    await axeChip.click();
    const dialog = page.getByRole("dialog", { name: "Fletching settings" });
    await dialog.waitFor();
    expect(await page.getByRole("tab", { name: "Vale Totems" }).getAttribute("aria-selected")).toBe("true");
    expect(await dialog.innerText()).toContain("Dragon axe needs Woodcutting 61 — using the rune axe until then.");
    await page.close();
  });

  it("counts decorations en route only where the mode lets the switch matter", async () => {
    const page = await openWith();
    await openSettings(page, "Vale Totems");
    const decorations = page.getByRole("switch", { name: "Fletch decorations en route" });
    await decorations.click();
    await expect.poll(() => stored(page, "fletching:v1:fletchDecorations")).toBe("true");
    await page.keyboard.press("Escape");
    const chips = page.getByTestId("vale-totems-chips");
    expect((await chips.innerText()).split("\n")).toEqual([
      "full run: 8 totems · 40 logs",
      "decorations en route: on",
      "+50 s banking/run",
    ]);
    // 8 × (254.8 + 4 × 16.5) per run; 8 × (3,787.2 + 4 × 10.5) with hiking staffs on redwood.
    expect((await figures(page, "oak")).slice(0, 4)).toEqual(["2,566.4", "320 s", "11.3", "28,872"]);
    expect((await figures(page, "redwood"))[0]).toBe("30,633.6");
    expect(await page.getByTestId("vale-totems-footnotes").innerText()).toContain(
      "Decorations fletched en route are modeled",
    );

    await chooseMode(page, "Chop during the activity");
    expect(await chips.innerText()).not.toContain("decorations en route");
    await openSettings(page, "Vale Totems");
    expect(await decorations.isDisabled()).toBe(true);
    expect(await page.getByRole("dialog").innerText()).toContain(
      "Decorations are always included in chop-during mode.",
    );
    await page.close();
  });

  it.each([
    ["level 19", { "fletching:v1:level": "19" }],
    ["exact XP below level 20", { "fletching:v1:xpMode": "true", "fletching:v1:xp": "4469" }],
  ])("locks every row at %s", async (_, entries) => {
    const page = await openWith(entries);
    expect(await lockBanner(page).innerText()).toBe(
      "Vale Totems needs 20 Fletching, so rows unlock at 20/35/50/65/80/90. Every number below is live, so you can already see what each log will pay once you get there.",
    );
    expect(await Promise.all(LOGS.map((log) => dimmed(page, log)))).toEqual(LOGS.map(() => "dimmed"));
    expect(await badges(page, "oak")).toEqual(["Fletching 20"]);
    expect((await figures(page, "oak"))[3]).toBe("22,932");
    await page.close();
  });

  it("blanks logs and hours once the target is reached", async () => {
    const page = await openWith({ "fletching:v1:level": "90", "fletching:v1:target": "85" });
    expect(await targetBanner(page).innerText()).toMatch(/^You're already there: level 90 meets a target of 85\. /);
    for (const log of LOGS) expect((await figures(page, log)).slice(-2)).toEqual(["—", "—"]);
    await page.close();
  });

  it("revives a stored supply mode outside the two known ones as banked", async () => {
    const page = await openWith({ "fletching:v1:supplyMode": '"chopAndBank"' });
    expect(await page.getByRole("button", { name: "Logs already banked" }).getAttribute("aria-pressed")).toBe("true");
    expect(await headers(page)).not.toContain("Gather/run");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("keeps every setting across a reload", async () => {
    const page = await openWith();
    await chooseMode(page, "Chop during the activity");
    await openSettings(page, "Levels & target");
    await page.locator("#fletching-current-level").fill("66");
    await page.locator("#fletching-target-level").fill("95");
    await page.getByRole("tab", { name: "Vale Totems" }).click();
    await page.getByRole("switch", { name: "Log basket" }).click();
    await page.getByRole("switch", { name: "Fletching knife" }).click();
    await page.locator("#fletching-woodcutting-level").fill("70");
    await page.getByRole("combobox", { name: "Axe" }).selectOption("crystal");
    await page.keyboard.press("Escape");

    const expected = {
      "fletching:v1:level": "66",
      "fletching:v1:target": "95",
      "fletching:v1:supplyMode": '"selfSufficient"',
      "fletching:v1:woodcuttingLevel": "70",
      "fletching:v1:axe": '"crystal"',
      "fletching:v1:logBasket": "false",
      "fletching:v1:fletchingKnife": "true",
    };
    for (const [key, value] of Object.entries(expected)) await expect.poll(() => stored(page, key)).toBe(value);

    await page.reload();
    await waitForHydration(page);
    const chips = page.getByTestId("vale-totems-chips");
    await expect
      .poll(async () => (await chips.innerText()).split("\n"))
      .toEqual([
        "partial run: 5 totems · 25 logs",
        "fletching knife: on",
        "Woodcutting 70 · dragon axe (crystal needs 71)",
      ]);
    expect(await page.getByTestId("vale-totems-footnotes").innerText()).toContain(
      "Fletching knife: the partial run drops 180 s → 160 s.",
    );
    expect(await dimmed(page, "yew")).toBe("full");
    await openSettings(page, "Levels & target");
    expect(await page.locator("#fletching-current-level").inputValue()).toBe("66");
    expect(await page.locator("#fletching-target-level").inputValue()).toBe("95");
    await page.getByRole("tab", { name: "Vale Totems" }).click();
    expect(await page.getByRole("switch", { name: "Log basket" }).getAttribute("aria-checked")).toBe("false");
    expect(await page.getByRole("switch", { name: "Fletching knife" }).getAttribute("aria-checked")).toBe("true");
    expect(await page.locator("#fletching-woodcutting-level").inputValue()).toBe("70");
    expect(await page.getByRole("combobox", { name: "Axe" }).inputValue()).toBe("crystal");
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
