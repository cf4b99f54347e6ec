import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { waitForHeading } from "./support/dom";
import { useSession, waitForHydration } from "./support/session";

const session = useSession();
const LOGS_TO_LEVEL = "/woodcutting/logs-to-level";
const GATHER_TIME = "/woodcutting/gather-time";
const HEADINGS: Record<string, string> = { [LOGS_TO_LEVEL]: "Logs to Level", [GATHER_TIME]: "Gather Time" };

/** Opens a Woodcutting page on a storage holding exactly these raw entries. */
async function openWith(path: string, entries: Record<string, string> = {}, width = 1280): Promise<Page> {
  const page = await session.open("/download", { viewport: { width, height: 900 } });
  await page.evaluate((items) => {
    localStorage.clear();
    for (const [key, text] of Object.entries(items)) localStorage.setItem(key, text);
  }, entries);
  await page.goto(session.site.url(path));
  await waitForHydration(page);
  await waitForHeading(page, HEADINGS[path]);
  return page;
}

const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(`woodcutting:v1:${k}`), key);
const mainText = (page: Page) => page.locator("main").innerText();
const chips = (page: Page) => page.getByTestId("woodcutting-chips").innerText();
const footnotes = (page: Page) => page.getByTestId("woodcutting-footnotes").innerText();

interface Row {
  /** The tree cell's lines: name, "Woodcutting N", then any badges. */
  tree: string[];
  figures: string[];
  dimmed: boolean;
}

/** Every table row as shown: the tree cell's lines, the figure cells on screen, and whether the row is dimmed. */
async function rows(page: Page): Promise<Row[]> {
  return page.locator("tbody tr").evaluateAll((trs) =>
    trs.map((tr) => {
      const shownCells = [...tr.querySelectorAll("td")].filter((td) => td.getClientRects().length > 0);
      const [tree, ...figures] = shownCells.map((td) => (td as HTMLElement).innerText.trim());
      return {
        tree: tree
          .split("\n")
          .map((line) => line.trim())
          .filter(Boolean),
        figures,
        dimmed: tr.classList.contains("dimmed"),
      };
    }),
  );
}

/** The worked table: figures by row, and the marks (dimmed, badges) after them. */
const table = (found: Row[]) =>
  found.map(({ tree: [name, , ...badges], figures, dimmed }) => [
    name,
    ...figures,
    ...badges,
    ...(dimmed ? ["dimmed"] : []),
  ]);

const NOT_IN_GUILD = "not in the guild";
const GUILD_LOCK = "The Woodcutting Guild needs 60 Woodcutting (boostable).";
const LOW_LOCK =
  "Everything here unlocks at Woodcutting 15+. Levels 1 to 15 take minutes on any regular tree near a bank.";
const TARGET_BANNER = "You're already there: level 60 meets a target of 50.";

async function openAxeTab(page: Page) {
  await page.getByRole("button", { name: /^Woodcutting \d+ · / }).click();
  await page.getByRole("dialog", { name: "Woodcutting settings" }).waitFor();
  expect(await page.getByRole("tab", { name: "Axe & modifiers" }).getAttribute("aria-selected")).toBe("true");
}

describe("stored Woodcutting settings are revived by their load rules", () => {
  it.each([
    ["axe", '"infernal"', '"dragon"', "Woodcutting 60 · rune axe (dragon needs 61)", "Hours for 5,000"],
    ["gatherQuantity", "0", "1", "Woodcutting 60 · rune axe (dragon needs 61)", "Hours for 1"],
    ["gatherQuantity", "2500000", "1000000", "Woodcutting 60 · rune axe (dragon needs 61)", "Hours for 1,000,000"],
    ["gatherQuantity", '"7000"', "5000", "Woodcutting 60 · rune axe (dragon needs 61)", "Hours for 5,000"],
  ])("%s stored as %s reads as %s", async (key, raw, revived, chip, hoursHeader) => {
    const page = await openWith(GATHER_TIME, { [`woodcutting:v1:${key}`]: raw });
    expect(await chips(page)).toContain(chip);
    expect(await page.locator("thead").innerText()).toContain(hoursHeader);
    await expect.poll(() => stored(page, key)).toBe(revived);
    await page.close();
    expect(session.errors).toEqual([]);
  });
});

describe("Logs to Level page", () => {
  it("shows the first-visit table", async () => {
    const page = await openWith(LOGS_TO_LEVEL);
    expect(
      await page
        .getByRole("group", { name: "Woodcutting Guild location" })
        .getByRole("button", { pressed: true })
        .innerText(),
    ).toBe("In the Woodcutting Guild");
    expect((await chips(page)).split("\n")).toEqual(["Woodcutting 60 · rune axe (dragon needs 61)", "+7 in the guild"]);
    expect((await page.locator("thead").innerText()).trim()).toMatch(
      /^Tree\s+XP\/log\s+Logs\/h\s+XP\/h\s+Logs\s+Hours$/,
    );
    expect(table(await rows(page))).toEqual([
      ["Oak", "37.5", "1,500", "56,250", "340,286", "226.9"],
      ["Willow", "67.5", "802.7", "54,184.6", "189,048", "235.5"],
      ["Teak", "85", "—", "—", "—", "—", NOT_IN_GUILD],
      ["Maple", "100", "404.3", "40,429.7", "127,607", "315.6"],
      ["Mahogany", "125", "—", "—", "—", "—", NOT_IN_GUILD],
      ["Yew", "175", "205.1", "35,888.7", "72,919", "355.6"],
      ["Magic", "250", "99.6", "24,902.3", "51,043", "512.4", "Woodcutting 75", "dimmed"],
      ["Redwood", "380", "99.6", "37,851.6", "33,581", "337.1", "Woodcutting 90", "dimmed"],
    ]);
    const text = await mainText(page);
    for (const absent of [GUILD_LOCK, LOW_LOCK, "You're already there", "Logs counts successful chops"])
      expect(text).not.toContain(absent);
    expect(await footnotes(page)).toContain("Inside the guild an invisible +7 raises the success roll");
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("fills teak and mahogany outside the guild and drops the guild chip", async () => {
    const page = await openWith(LOGS_TO_LEVEL);
    await page.getByRole("button", { name: "Outside the guild" }).click();
    expect((await chips(page)).split("\n")).toEqual(["Woodcutting 60 · rune axe (dragon needs 61)"]);
    const found = table(await rows(page));
    expect(found[1]).toEqual(["Willow", "67.5", "755.9", "51,020.5", "189,048", "250.1"]);
    expect(found[2]).toEqual(["Teak", "85", "714.8", "60,761.7", "150,126", "210"]);
    expect(found[4]).toEqual(["Mahogany", "125", "386.7", "48,339.8", "102,086", "264"]);
    expect(await stored(page, "inGuild")).toBe("false");
    await page.close();
  });

  it("dashes logs and hours once the target is reached, keeping the per-hour columns", async () => {
    const page = await openWith(LOGS_TO_LEVEL, { "woodcutting:v1:target": "50" });
    expect(await mainText(page)).toContain(
      `${TARGET_BANNER} The per-hour columns still apply; raise the target in Settings → Levels & target to plan a push.`,
    );
    const found = await rows(page);
    expect(found.map(({ figures }) => figures.slice(-2))).toEqual(found.map(() => ["—", "—"]));
    expect(found[0].figures).toEqual(["37.5", "1,500", "56,250", "—", "—"]);
    await page.close();
  });

  it("counts logs from an exact XP between two levels", async () => {
    // Five million XP is level 89, which has 4,842,295 XP: the logs count from the exact figure.
    const page = await openWith(LOGS_TO_LEVEL, {
      "woodcutting:v1:xpMode": "true",
      "woodcutting:v1:xp": "5000000",
      "woodcutting:v1:level": "89",
    });
    expect(await chips(page)).toContain("Woodcutting 89 · dragon axe");
    const found = table(await rows(page));
    expect(found[0]).toEqual(["Oak", "37.5", "1,500", "56,250", "214,252", "142.8"]);
    expect(found[6]).toEqual(["Magic", "250", "134.8", "33,691.4", "32,138", "238.5"]);
    await page.close();
  });

  it("at level 10 shows both lock banners and dims every row, with the steel axe's figures", async () => {
    const page = await openWith(LOGS_TO_LEVEL, { "woodcutting:v1:level": "10" });
    const text = await mainText(page);
    expect(text).toContain(LOW_LOCK);
    expect(text).toContain(
      `${GUILD_LOCK} Every number below is live, so you can already see what each tree will pay once you get in.`,
    );
    expect(await chips(page)).toContain("Woodcutting 10 · steel axe (dragon needs 61)");
    const found = await rows(page);
    // Every row dimmed, its level badge repeating the level line.
    expect(found.filter(({ dimmed, tree }) => dimmed && tree[2] === tree[1])).toHaveLength(8);
    expect(found[0].figures).toEqual(["37.5", "509.8", "19,116.2", "347,555", "681.8"]);
    await page.close();
  });

  it("with rations gives 1.1 times the XP per log and its footnote; at 61 the axe chip and note settle", async () => {
    const page = await openWith(LOGS_TO_LEVEL);
    await openAxeTab(page);
    const note = "Dragon axe needs Woodcutting 61; using the rune axe until then.";
    expect(await page.getByRole("dialog").innerText()).toContain(note);
    await page.getByRole("switch", { name: /Felling axe \+ forester's rations/ }).click();
    await page.keyboard.press("Escape");
    expect(await chips(page)).toContain("felling axe + rations: on");
    expect(table(await rows(page))[0]).toEqual(["Oak", "41.3", "1,500", "61,875", "309,351", "206.2"]);
    expect(await footnotes(page)).toContain(
      "Logs counts successful chops; with rations you keep 0.8 times that many logs and use one ration per chop.",
    );

    await page.getByRole("button", { name: "Settings" }).click();
    await page.locator("#woodcutting-current-level").fill("61");
    await page.getByRole("tab", { name: "Axe & modifiers" }).click();
    expect(await page.getByRole("dialog").innerText()).not.toContain(note);
    await page.keyboard.press("Escape");
    expect((await chips(page)).split("\n")[0]).toBe("Woodcutting 61 · dragon axe");
    await page.close();
  });
});

describe("Gather Time page", () => {
  it("shows the first-visit table", async () => {
    const page = await openWith(GATHER_TIME);
    expect((await page.locator("thead").innerText()).trim()).toMatch(
      /^Tree\s+Logs\/h\s+Kept logs\/h\s+Hours for 5,000\s+XP gained\s+Level after$/,
    );
    expect(table(await rows(page))).toEqual([
      ["Oak", "1,500", "1,500", "3.3", "187,500", "65"],
      ["Willow", "802.7", "802.7", "6.2", "337,500", "68"],
      ["Teak", "—", "—", "—", "—", "—", NOT_IN_GUILD],
      ["Maple", "404.3", "404.3", "12.4", "500,000", "70"],
      ["Mahogany", "—", "—", "—", "—", "—", NOT_IN_GUILD],
      ["Yew", "205.1", "205.1", "24.4", "875,000", "74"],
      ["Magic", "99.6", "99.6", "50.2", "1,250,000", "77", "Woodcutting 75", "dimmed"],
      ["Redwood", "99.6", "99.6", "50.2", "1,900,000", "80", "Woodcutting 90", "dimmed"],
    ]);
    expect((await chips(page)).split("\n")).toEqual(["Woodcutting 60 · rune axe (dragon needs 61)", "+7 in the guild"]);
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("with rations keeps 0.8 of the chops and counts the rations in its footnote", async () => {
    const page = await openWith(GATHER_TIME, { "woodcutting:v1:fellingAxeRations": "true" });
    expect(table(await rows(page))[5]).toEqual(["Yew", "205.1", "164.1", "30.5", "1,203,125", "77"]);
    expect(await footnotes(page)).toContain(
      "To keep 5,000 logs you chop 6,250 times, using 6,250 rations; XP counts every successful chop.",
    );
    await page.close();
  });

  it("stores what the quantity box may hold, keeping the typed text", async () => {
    const page = await openWith(GATHER_TIME);
    const box = page.locator("#woodcutting-gather-quantity");
    for (const [typed, kept, shownAfterwards] of [
      ["0", "1", "1"],
      ["2000000", "1000000", "1000000"],
      ["", "1", "1"],
      ["250", "250", "250"],
    ]) {
      await box.fill(typed);
      await expect.poll(() => stored(page, "gatherQuantity")).toBe(kept);
      expect(await box.inputValue()).toBe(typed);
      await box.blur();
      expect(await box.inputValue()).toBe(shownAfterwards);
    }
    await box.pressSequentially("e");
    await box.blur();
    expect(await stored(page, "gatherQuantity")).toBe("250");
    expect(await page.locator("thead").innerText()).toContain("Hours for 250");
    await page.close();
  });

  it("never shows a level after above 99, and ignores the target level", async () => {
    const page = await openWith(GATHER_TIME, {
      "woodcutting:v1:level": "98",
      "woodcutting:v1:gatherQuantity": "1000000",
    });
    const before = table(await rows(page));
    expect(before[0]).toEqual(["Oak", "1,500", "1,500", "666.7", "37,500,000", "99"]);
    await page.getByRole("button", { name: "Settings" }).click();
    await page.locator("#woodcutting-target-level").fill("2");
    await page.keyboard.press("Escape");
    await expect.poll(() => stored(page, "target")).toBe("2");
    expect(table(await rows(page))).toEqual(before);
    expect(await mainText(page)).not.toContain("You're already there");
    await page.close();
  });
});

describe("narrow screens", () => {
  it.each([
    [
      LOGS_TO_LEVEL,
      ["Woodcutting 15 · 1,500 logs/h · 37.5 xp/log", "Woodcutting 35 · — logs/h · — xp/log"],
      ["56,250", "340,286", "226.9"],
    ],
    [
      GATHER_TIME,
      ["Woodcutting 15 · 187,500 xp gained · level 65 after", "Woodcutting 35 · — xp gained · level —"],
      ["1,500", "3.3"],
    ],
  ])("%s folds its hidden columns into the tree cell", async (path, [oak, teak], oakFigures) => {
    const page = await openWith(path, {}, 600);
    const found = await rows(page);
    expect([found[0].tree[1], found[2].tree[1]]).toEqual([oak, teak]);
    expect(found[0].figures).toEqual(oakFigures);
    await page.close();
  });
});

describe("the Woodcutting settings holder", () => {
  it("keeps its state between the two pages without a reload, and every setting across a reload", async () => {
    const page = await openWith(LOGS_TO_LEVEL);
    await page.evaluate(() => ((window as { sameDocument?: boolean }).sameDocument = true));
    await page.getByRole("button", { name: "Settings" }).click();
    await page.getByRole("button", { name: "Exact XP" }).click();
    await page.locator("#woodcutting-current-xp").fill("800000");
    await page.locator("#woodcutting-target-level").fill("90");
    await page.getByRole("tab", { name: "Axe & modifiers" }).click();
    await page.getByRole("combobox", { name: "Axe" }).selectOption("crystal");
    await page.getByRole("switch", { name: /Lumberjack or forestry outfit/ }).click();
    await page.getByRole("switch", { name: /Felling axe/ }).click();
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Outside the guild" }).click();

    await page.click(`aside a[href="${GATHER_TIME}"]`);
    await waitForHeading(page, "Gather Time");
    expect(await page.evaluate(() => (window as { sameDocument?: boolean }).sameDocument)).toBe(true);
    await page.locator("#woodcutting-gather-quantity").fill("777");
    const expectedChips = [
      "Woodcutting 70 · dragon axe (crystal needs 71)",
      "lumberjack outfit: on",
      "felling axe + rations: on",
    ];
    expect((await chips(page)).split("\n")).toEqual(expectedChips);

    const settings = { xp: "800000", xpMode: "true", target: "90", axe: '"crystal"', inGuild: "false" };
    const switches = { lumberjackOutfit: "true", fellingAxeRations: "true", gatherQuantity: "777" };
    await page.reload();
    await waitForHydration(page);
    await waitForHeading(page, "Gather Time");
    for (const [key, value] of Object.entries({ ...settings, ...switches }))
      expect(await stored(page, key)).toBe(value);
    expect((await chips(page)).split("\n")).toEqual(expectedChips);
    expect(await page.locator("thead").innerText()).toContain("Hours for 777");
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
