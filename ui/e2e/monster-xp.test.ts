import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { formatInteger } from "../shell/format";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();
const PATH = "/herblore/monster-xp";

/** Opens the Monster XP page on a storage holding exactly these raw entries. */
function openWith(entries: Record<string, string> = {}): Promise<Page> {
  return openWithStorage(session, PATH, "Monster XP", entries);
}

const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);
const stat = (page: Page, label: string) => page.getByTestId(`stat-${label}`).getByTestId("stat-value").innerText();
const statHint = (page: Page, label: string) => page.getByTestId(`stat-${label}`).getByTestId("stat-hint").innerText();
const figure = async (page: Page, label: string) => Number((await stat(page, label)).replace(/,/g, ""));
/** A card's text with the blank lines between its paragraphs dropped. */
const textOf = async (page: Page, testId: string) => (await page.getByTestId(testId).innerText()).replace(/\n+/g, "\n");
const summary = (page: Page) => textOf(page, "monster-summary");

/** The breakdown's rows as [herb and potion, seeds, herbs, potion XP]. */
async function breakdown(page: Page): Promise<string[][]> {
  const rows = await page.getByTestId("herb-breakdown").locator("tbody tr").all();
  return Promise.all(rows.map(async (row) => (await row.locator("td").allInnerTexts()).map((cell) => cell.trim())));
}

/** The ranking page shown, each entry as [rank, name, "N xp/kill"], once the ranking has finished. */
async function rankingPage(page: Page): Promise<string[][]> {
  const entries = page.getByTestId("best-to-farm").locator("ol button");
  await entries.first().waitFor();
  return (await entries.allInnerTexts()).map((entry) => entry.split("\n").map((part) => part.trim()));
}

const topOfRanking = async (page: Page, n: number) =>
  (await rankingPage(page)).slice(0, n).map(([, name, xp]) => [name, xp]);

/** Records in the page whether the ranking placeholder appears from now on. */
async function watchPlaceholder(page: Page): Promise<() => Promise<boolean>> {
  await page.evaluate(() => {
    const w = window as unknown as { placeholderSeen: boolean };
    w.placeholderSeen = document.querySelector('[data-testid="best-to-farm-placeholder"]') !== null;
    new MutationObserver(() => {
      if (document.querySelector('[data-testid="best-to-farm-placeholder"]')) w.placeholderSeen = true;
    }).observe(document.body, { childList: true, subtree: true });
  });
  return () => page.evaluate(() => (window as unknown as { placeholderSeen: boolean }).placeholderSeen);
}

async function openSettings(page: Page, tab: string) {
  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("dialog", { name: "Herblore settings" }).waitFor();
  await page.getByRole("tab", { name: tab }).click();
}

describe("Monster XP page", () => {
  it("shows the empty state beside the ranking of farmable monsters", async () => {
    const page = await openWith();
    expect(await textOf(page, "monster-empty")).toBe(
      "Select a monster to see herb/seed drops and Herblore XP per hour.\nOr pick one of the suggested farms.",
    );
    expect(await topOfRanking(page, 5)).toEqual([
      ["Aberrant spectre", "229 xp/kill"],
      ["Nechryael", "210 xp/kill"],
      ["Deviant spectre", "169 xp/kill"],
      ["Turoth", "165 xp/kill"],
      ["Cave horror", "135 xp/kill"],
    ]);
    expect(await page.getByRole("combobox", { name: "Monster" }).innerText()).toBe("Select a monster…");
    expect(await page.locator("#kills-per-hour").inputValue()).toBe("250");
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("draws its first view without its core module, which arrives once the page is hydrated", async () => {
    const html = await (await fetch(session.site.url(PATH))).text();
    // The served page already holds the ranking's placeholder, the empty state and no early fetch of the module.
    expect(html).toContain('data-testid="best-to-farm-placeholder"');
    expect(html).toContain('data-testid="monster-empty"');
    expect(html).not.toMatch(/calc-[a-z]+-[^"]*\.(wasm|js)/);
    expect(html).toContain('<script type="application/json" id="calc-answers">');

    const page = await openWith({ "hc:monsterId": "2" });
    await page.getByTestId("herb-breakdown").waitFor();
    const timing = await page.evaluate(() => {
      const wasm = performance
        .getEntriesByType("resource")
        .filter((entry) => /\/calc-[a-z]+-[^/]*\.wasm$/.test(entry.name))
        .map((entry) => ({ name: entry.name.replace(/^.*\/calc-([a-z]+)-.*$/, "$1"), start: entry.startTime }));
      return { hydrated: performance.getEntriesByName("hydrated")[0].startTime, wasm };
    });
    expect(timing.wasm.map((entry) => entry.name)).toEqual(["herblore"]);
    expect(timing.wasm[0].start).toBeGreaterThan(timing.hydrated);
    // Figures and the ranking are those of the default settings once it is in.
    expect(await stat(page, "Herbs / hr")).toBe("510.7");
    expect((await topOfRanking(page, 2)).map(([name, xp]) => `${name} ${xp}`)).toEqual([
      "Aberrant spectre 229 xp/kill",
      "Nechryael 210 xp/kill",
    ]);
    expect(await page.getByTestId("monster-result").getAttribute("aria-busy")).toBe("false");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("marks the figures as pending, not current and never faded, while a change is worked out", async () => {
    const page = await openWith({ "hc:monsterId": "2" });
    await page.getByTestId("herb-breakdown").waitFor();
    // Every drawing of the figures records whether it was marked busy and what it said.
    await page.evaluate(() => {
      type Drawing = { busy: string | null; text: string; opacity: string; markDelay: string | null };
      const w = window as unknown as { drawn: Drawing[] };
      w.drawn = [];
      const result = document.querySelector<HTMLElement>('[data-testid="monster-result"]')!;
      new MutationObserver(() => {
        const mark = result.querySelector('[data-testid="updating-mark"]');
        w.drawn.push({
          busy: result.getAttribute("aria-busy"),
          text: result.querySelector('[data-testid="monster-summary"]')!.textContent ?? "",
          opacity: getComputedStyle(result).opacity,
          markDelay: mark && getComputedStyle(mark).animationDelay,
        });
      }).observe(result, { attributes: true, childList: true, subtree: true, characterData: true });
    });
    await page.locator("#kills-per-hour").fill("100");
    await expect.poll(() => summary(page)).toContain("At 100 kills/hour.");
    expect(await page.getByTestId("monster-result").getAttribute("aria-busy")).toBe("false");
    const drawn = await page.evaluate(
      () =>
        (window as unknown as { drawn: { busy: string; text: string; opacity: string; markDelay: string | null }[] })
          .drawn,
    );
    // Figures of the old rate are never shown without the busy mark once the new rate is typed.
    for (const { busy, text } of drawn) if (text.includes("At 250 kills/hour.")) expect(busy).toBe("true");
    // They keep their full contrast, and the "Updating" mark waits before it shows, so a quick answer never flickers.
    expect(drawn.map(({ opacity }) => opacity).filter((opacity) => opacity !== "1")).toEqual([]);
    for (const { markDelay } of drawn)
      if (markDelay !== null) expect(parseFloat(markDelay)).toBeGreaterThanOrEqual(0.1);
    await page.close();
  });

  it("values Aberrant spectre at 250 kills per hour", async () => {
    const page = await openWith({ "hc:monsterId": "2" });
    await page.getByTestId("herb-breakdown").waitFor();
    expect(await summary(page)).toContain("Aberrant spectre\nAt 250 kills/hour.");
    expect(await stat(page, "Herbs / hr")).toBe("510.7");
    expect(await stat(page, "Seeds / hr")).toBe("22.5");
    expect((await breakdown(page)).slice(0, 3)).toEqual([
      ["Guam leaf → Attack potion", "—", "75.8", "1,894"],
      ["Toadflax → Saradomin brew", "7.4", "68", "12,245"],
      ["Irit leaf → Antidote++", "5", "65.3", "11,587"],
    ]);
    const potions = await figure(page, "All as potions");
    expect(await stat(page, "Your Bank setup")).toBe(await stat(page, "All as potions"));
    expect(await statHint(page, "Your Bank setup")).toBe(`${await stat(page, "All as potions")} potions + 0 mixology`);
    expect(await figure(page, "All as Mixology")).toBeGreaterThan(1.5 * potions);
    expect(await statHint(page, "All as Mixology")).toBe("optimal");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it.each([
    ["0", "0"],
    ["20000", "10000"],
    ["-40", "0"],
    ["12.5", "12.5"],
    ["", "0"],
  ])("limits a typed kill rate of %j to 0 … 10000 without rounding", async (typed, kept) => {
    const page = await openWith({ "hc:monsterId": "2" });
    const box = page.locator("#kills-per-hour");
    await box.fill(typed);
    await expect.poll(() => stored(page, "hc:kph")).toBe(kept);
    // The box keeps what was typed until it is left.
    expect(await box.inputValue()).toBe(typed);
    await box.blur();
    expect(await box.inputValue()).toBe(kept);
    expect(await summary(page)).toContain(`At ${formatInteger(Number(kept))} kills/hour.`);
    if (kept === "0") {
      const rows = await breakdown(page);
      // Eleven herbs dropped grimy, three more only as seeds.
      expect(rows.length).toBe(14);
      for (const [, seeds, herbs, xp] of rows) expect([seeds, herbs, xp]).toEqual(["—", "0", "0"]);
      for (const label of ["Herbs / hr", "Seeds / hr", "All as potions", "All as Mixology", "Your Bank setup"]) {
        expect(await stat(page, label)).toBe("0");
      }
    }
    await page.close();
  });

  it.each([
    ["seeds only", "8", "Nechryael", (seeds: string) => seeds !== "—"],
    ["grimy herbs only", "26", "Zombie", (seeds: string) => seeds === "—"],
  ])("lists the herbs of a monster that drops %s", async (_kind, id, name, seedsCell) => {
    const page = await openWith({ "hc:monsterId": id });
    await page.getByTestId("herb-breakdown").waitFor();
    expect(await summary(page)).toContain(name);
    const rows = await breakdown(page);
    expect(rows.length).toBeGreaterThan(5);
    for (const [, seeds, herbs] of rows) {
      expect(seedsCell(seeds)).toBe(true);
      expect(Number(herbs)).toBeGreaterThan(0);
    }
    await page.close();
  });

  it("pages through all 225 farmable monsters and keeps a clicked selection across pages", async () => {
    const page = await openWith();
    const card = page.getByTestId("best-to-farm");
    const previous = card.getByRole("button", { name: "Previous page" });
    const next = card.getByRole("button", { name: "Next page" });
    await rankingPage(page);
    expect(await card.innerText()).toContain("225 farmable monsters");
    expect(await card.getByTestId("ranking-page").innerText()).toBe("1 / 23");
    expect(await previous.isDisabled()).toBe(true);

    const third = card.locator("ol button").nth(2);
    await third.click();
    expect(await third.getAttribute("aria-pressed")).toBe("true");
    expect(await card.locator('ol button[aria-pressed="true"]').count()).toBe(1);
    await expect.poll(() => stored(page, "hc:monsterId")).toBe("7279");
    expect(await summary(page)).toContain("Deviant spectre");

    for (let i = 1; i < 23; i++) await next.click();
    expect(await card.getByTestId("ranking-page").innerText()).toBe("23 / 23");
    expect(await next.isDisabled()).toBe(true);
    const last = await rankingPage(page);
    expect(last.map(([rank]) => rank)).toEqual(["221", "222", "223", "224", "225"]);
    expect(await card.locator('ol button[aria-pressed="true"]').count()).toBe(0);

    for (let i = 1; i < 23; i++) await previous.click();
    expect(await card.getByTestId("ranking-page").innerText()).toBe("1 / 23");
    expect(await card.locator("ol button").nth(2).getAttribute("aria-pressed")).toBe("true");
    expect(await summary(page)).toContain("Deviant spectre");
    await page.close();
  });

  it("ranks with every potion disabled and the gate on at Herblore 70", async () => {
    const page = await openWith({ "hc:enabled": "[]", "hc:gate": "true", "hc:herblore": "70" });
    expect(await topOfRanking(page, 3)).toEqual([
      ["Aberrant spectre", "420 xp/kill"],
      ["Deviant spectre", "301 xp/kill"],
      ["Nechryael", "296 xp/kill"],
    ]);
    await page.close();
  });

  it.each([
    ["gate off", { "hc:gate": "false" }, "mixology"],
    ["gate on below Herblore 60", { "hc:gate": "true", "hc:herblore": "59" }, "zero"],
  ])(
    "with every potion disabled and the %s, the Bank setup is all Mixology or nothing",
    async (_case, settings, expected) => {
      const page = await openWith({ "hc:monsterId": "2", "hc:enabled": "[]", ...settings });
      await page.getByTestId("herb-breakdown").waitFor();
      const mixology = await stat(page, "All as Mixology");
      await expect.poll(() => statHint(page, "Your Bank setup")).toMatch(/^0 potions/);
      expect(await stat(page, "Your Bank setup")).toBe(expected === "mixology" ? mixology : "0");
      // The all-as-Mixology view ignores the user's gate and potions.
      expect(await figure(page, "All as Mixology")).toBeGreaterThan(1000);
      await page.close();
    },
  );

  it("shows the placeholder for new settings, then the cached ranking at once when they come back", async () => {
    const page = await openWith({ "hc:monsterId": "2" });
    expect((await topOfRanking(page, 1))[0]).toEqual(["Aberrant spectre", "229 xp/kill"]);
    const bankSetup = await stat(page, "Your Bank setup");

    const placeholderSeen = await watchPlaceholder(page);
    await openSettings(page, "Potions");
    await page.getByRole("switch", { name: "Disable Attack potion" }).click();
    // The selected monster's figures follow at once: its guam now goes to Mixology.
    await expect.poll(() => stat(page, "Your Bank setup")).not.toBe(bankSetup);
    await expect.poll(placeholderSeen).toBe(true);
    await page.keyboard.press("Escape");
    const changed = (await topOfRanking(page, 1))[0];
    expect(changed[1]).not.toBe("229 xp/kill");

    const seenAgain = await watchPlaceholder(page);
    await openSettings(page, "Potions");
    await page.getByRole("switch", { name: "Enable Attack potion" }).click();
    await page.keyboard.press("Escape");
    expect((await topOfRanking(page, 1))[0]).toEqual(["Aberrant spectre", "229 xp/kill"]);
    expect(await stat(page, "Your Bank setup")).toBe(bankSetup);
    expect(await seenAgain()).toBe(false);
    await page.close();
  });

  it("never restarts the ranking for a new monster or kill rate", async () => {
    const page = await openWith();
    await rankingPage(page);
    const placeholderSeen = await watchPlaceholder(page);
    await page.getByTestId("best-to-farm").locator("ol button").first().click();
    await page.locator("#kills-per-hour").fill("90");
    await page.getByRole("combobox", { name: "Monster" }).click();
    await page.getByPlaceholder("Search monsters…").fill("nechr");
    await page.getByRole("option", { name: /Greater Nechryael/ }).click();
    expect(await summary(page)).toContain("Greater Nechryael\nAt 90 kills/hour.");
    expect(await placeholderSeen()).toBe(false);
    await page.close();
  });

  it("picks a monster from the searchable list", async () => {
    const page = await openWith({ "hc:monsterId": "2" });
    const select = page.getByRole("combobox", { name: "Monster" });
    await expect.poll(() => select.innerText()).toBe("Aberrant spectre");
    await select.click();
    const search = page.getByPlaceholder("Search monsters…");
    await search.waitFor();
    // Only the rows in view are drawn; each tells the list's full length.
    expect(await page.getByRole("option").first().getAttribute("aria-setsize")).toBe("279");
    expect(await page.getByRole("option").count()).toBeLessThan(40);
    const chosen = page.getByRole("option", { name: /Aberrant spectre/ });
    expect((await chosen.innerText()).split("\n")).toEqual(["Aberrant spectre", "cb 96"]);
    await search.fill("zzqx");
    await page.getByText("No monster found.").waitFor();
    await search.fill("ice troll");
    expect(await page.getByRole("option").allInnerTexts()).toEqual(
      expect.arrayContaining([expect.stringMatching(/^Ice troll\n/), expect.stringMatching(/^Ice Troll\n/)]),
    );
    await page.getByRole("option", { name: /^Ice Troll/ }).click();
    expect(await page.getByRole("listbox").count()).toBe(0);
    await expect.poll(() => select.innerText()).toBe("Ice Troll");
    expect(await summary(page)).toContain("Ice Troll");
    await page.close();
  });

  it.each([
    ["names no monster", "3"],
    ["is not a number", '"abc"'],
    ["is not JSON", "{oops"],
  ])("shows the empty state when the stored monster id %s", async (_case, storedId) => {
    const page = await openWith({ "hc:monsterId": storedId, "hc:kph": '"fast"' });
    await rankingPage(page);
    expect(await page.getByTestId("monster-empty").count()).toBe(1);
    expect(await page.getByRole("combobox", { name: "Monster" }).innerText()).toBe("Select a monster…");
    expect(await page.locator("#kills-per-hour").inputValue()).toBe("250");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("names every yield bonus the seed answer of its FAQ counts", async () => {
    const page = await openWith();
    const answer = await page.locator("dt", { hasText: "Are seed drops counted as XP?" }).locator("+ dd").innerText();
    for (const part of [
      "Farming level",
      "compost",
      "magic secateurs",
      "Farming cape",
      "Attas plant",
      "Kandarin",
      "Kourend & Kebos",
      "herb patches",
    ]) {
      expect(answer).toContain(part);
    }
    await page.close();
  });
});
