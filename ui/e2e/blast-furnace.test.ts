import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { waitForFigures, waitForHeading } from "./support/dom";
import { openWithStorage, useSession, waitForHydration } from "./support/session";

const session = useSession();
const PATH = "/smithing/blast-furnace";

/** Opens a Smithing page on a storage holding exactly these raw entries. */
function openWith(entries: Record<string, string> = {}, path = PATH, heading = "Blast Furnace"): Promise<Page> {
  return openWithStorage(session, path, heading, entries);
}

const json = (value: unknown) => JSON.stringify(value);
const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);
const row = (page: Page, bar: string) => page.locator(`[data-testid="bf-rates"] tr[data-bar="${bar}"]`);
// The rates and the picked bar's card follow a change at a lower priority, so reads wait for them first.
const detail = async (page: Page) => {
  await waitForFigures(page);
  return page.getByTestId("bf-detail").innerText();
};
/** The cost lines under the shopping list, each as one line of text. */
async function costLines(page: Page): Promise<string[]> {
  await waitForFigures(page);
  const lines = await page.getByTestId("bf-costs").locator(":scope > div").allInnerTexts();
  return lines.map((line) => line.replace(/\s*\n\s*/g, " "));
}

/** Each body row as [bar id, bar cell lines, bars/h, XP/h, total gp/h, gp/XP, hours, total gp]. */
async function tableOf(page: Page): Promise<string[][]> {
  await waitForFigures(page);
  return page
    .locator('[data-testid="bf-rates"] tbody tr')
    .evaluateAll((rows) =>
      rows.map((tr) => [
        (tr as HTMLElement).dataset.bar!,
        ...[...tr.querySelectorAll("td")]
          .slice(1)
          .map((td) => (td as HTMLElement).innerText.trim().replace(/\s*\n\s*/g, " | ")),
      ]),
    );
}

/** Figures of one row, by the bar's id, once the table shows them. */
async function figuresOf(page: Page, bar: string): Promise<string[]> {
  const table = await tableOf(page);
  return table.find(([id]) => id === bar)!.slice(2);
}

async function openSettings(page: Page, tab?: string) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  await page.getByRole("dialog", { name: "Smithing settings" }).waitFor();
  if (tab) await page.getByRole("tab", { name: tab }).click();
}

// Level 15, target 70, penalty 20, every switch off.
const DEFAULT_TABLE = [
  [
    "gold",
    "Gold bar | 22.5 xp/bar | no gauntlets | level 40",
    "2,901",
    "65,272.5",
    "739,725",
    "11.33",
    "11.3",
    "8,225,671",
  ],
  ["silver", "Silver bar | 13.7 xp/bar | level 20", "2,901", "39,743.7", "411,912", "10.36", "18.5", "7,444,920"],
  ["iron", "Iron bar | 12.5 xp/bar", "2,901", "36,262.5", "159,525", "4.40", "20.3", "3,042,474"],
  ["mithril", "Mithril bar | 30 xp/bar | level 50", "958", "28,740", "448,166", "15.59", "25.6", "11,223,006"],
  ["steel", "Steel bar | 17.5 xp/bar | level 30", "1,447", "25,322.5", "220,124", "8.69", "29", "6,116,376"],
  ["bronze", "Bronze bar | 6.2 xp/bar", "1,447", "8,971.4", "98,576", "10.99", "82", "7,302,810"],
];

const storage = (page: Page) => page.evaluate(() => ({ ...localStorage }));
const selectedTab = (page: Page) => page.getByRole("tab", { selected: true }).innerText();

describe("Blast Furnace page", () => {
  it("shows every bar at the defaults, dimming what the level does not allow", async () => {
    const page = await openWith();
    expect(await tableOf(page)).toEqual(DEFAULT_TABLE);
    for (const [bar, eligible] of [
      ["gold", false],
      ["silver", false],
      ["iron", true],
      ["mithril", false],
      ["steel", false],
      ["bronze", true],
    ] as const) {
      expect(await row(page, bar).getByRole("radio").isDisabled()).toBe(!eligible);
      expect(await row(page, bar).evaluate((tr) => tr.classList.contains("dimmed"))).toBe(!eligible);
    }
    expect(await detail(page)).toContain("Pick a bar above to see your ore shopping list.");
    expect(await page.getByTestId("bf-reached").count()).toBe(0);
    // Clicking a dimmed row picks nothing.
    await row(page, "gold").click({ force: true });
    expect(await stored(page, "bf:v1:bar")).toBeNull();
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    expect(await page.title()).toBe("Blast Furnace Calculator (Ironman Smithing) · Harthwick");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("lists iron's ore, worlds and costs to level 70", async () => {
    const page = await openWith();
    await row(page, "iron").click();
    expect(await row(page, "iron").getByRole("radio").isChecked()).toBe(true);
    expect(await stored(page, "bf:v1:bar")).toBe(json("iron"));
    expect(await page.getByTestId("bf-base-rates").innerText()).toBe(
      "base 6,325 bars/h smelt · 8,500 ores/h buy · both ×0.80 → hour split 43% buying / 57% smelting",
    );
    // 58,818 = ceil((737,627 − 2,411) ÷ 12.5); the hours are 735,216 ÷ 36,262.5.
    expect(await page.getByTestId("bf-plan-summary").innerText()).toBe("58,818 bars · 20.3 h → level 70");
    expect(await page.getByTestId("bf-ores").locator("tbody tr").innerText()).toBe("Iron ore\t58,818\t589\t1,470,450");
    expect(await costLines(page)).toEqual([
      "Ore gp 1,470,450 gp",
      "Coffer gp (20.3 h × 72,000 gp/h) 1,459,788 gp",
      "Foreman gp below level 60 112,236 gp",
      "Total 3,042,474 gp",
    ]);
    expect(await detail(page)).toContain(
      "The Giant Dwarf required · official Blast Furnace world (72,000 gp/h coffer) assumed · ice gloves or a bucket of water to collect the bars",
    );
    await page.close();
  });

  it("applies goldsmith gauntlets to gold's XP and smelt rate", async () => {
    const page = await openWith({ "bf:v1:gauntlets": "true", "gf:v1:level": "40" });
    const gold = (await tableOf(page))[0];
    expect(gold.slice(0, 4)).toEqual(["gold", "Gold bar | 56.2 xp/bar | gauntlets", "2,841", "159,664.2"]);
    await row(page, "gold").click();
    expect(await detail(page)).toContain("goldsmith gauntlets must be worn at the XP drop");
    await row(page, "iron").click();
    expect(await detail(page)).not.toContain("goldsmith gauntlets");
    await page.close();
  });

  it("speeds up gold to 3,551 bars/h with gauntlets at penalty 0", async () => {
    const page = await openWith({ "bf:v1:gauntlets": "true", "bf:v1:penalty": "0" });
    expect((await figuresOf(page, "gold"))[0]).toBe("3,551");
    expect(await page.getByRole("button", { name: /^Ironman penalty/ }).innerText()).toBe("Ironman penalty: 0% · edit");
    await page.close();
  });

  it("speeds up only steel and mithril with the coal bag", async () => {
    const page = await openWith({ "bf:v1:coalBag": "true" });
    const table = await tableOf(page);
    expect(table.map(([id]) => id)).toEqual(["gold", "silver", "mithril", "iron", "steel", "bronze"]);
    expect((await figuresOf(page, "steel")).slice(0, 2)).toEqual(["1,846", "32,305"]);
    expect((await figuresOf(page, "mithril")).slice(0, 2)).toEqual(["1,240", "37,200"]);
    expect((await figuresOf(page, "iron")).slice(0, 2)).toEqual(["2,901", "36,262.5"]);
    expect((await figuresOf(page, "gold")).slice(0, 2)).toEqual(["2,901", "65,272.5"]);
    await page.close();
  });

  it("charges the foreman only for the stretch below 60 from 55 to 65 with gold", async () => {
    const page = await openWith({ "gf:v1:level": "55", "gf:v1:target": "65", "bf:v1:bar": json("gold") });
    expect(await page.getByTestId("bf-plan-summary").innerText()).toBe("12,569 bars · 4.3 h → level 65");
    expect(await costLines(page)).toEqual([
      "Ore gp 2,828,025 gp",
      "Coffer gp (4.3 h × 72,000 gp/h) 311,939 gp",
      "Foreman gp below level 60 24,614 gp",
      "Total 3,164,578 gp",
    ]);
    await page.close();
  });

  it.each([
    [59, false, "159,525", "Foreman gp below level 60"],
    [59, true, "152,025", "Foreman gp below level 60 · halved by ring of charos (a)"],
    [60, false, "144,525", null],
    [60, true, "144,525", null],
  ] as const)(
    "level %i, Ring of charos %s: iron costs %s gp/h; foreman line %s",
    async (level, charos, ironGpPerHour, foreman) => {
      const page = await openWith({
        "gf:v1:level": json(level),
        "gf:v1:target": "70",
        "bf:v1:charos": json(charos),
        "bf:v1:bar": json("iron"),
      });
      expect((await figuresOf(page, "iron"))[2]).toBe(ironGpPerHour);
      const foremanLine = (await costLines(page)).find((line) => line.startsWith("Foreman"));
      expect(foremanLine?.replace(/ [\d,]+ gp$/, "") ?? null).toBe(foreman);
      await page.close();
    },
  );

  it("says when the target is already reached", async () => {
    const page = await openWith({ "gf:v1:level": "80", "gf:v1:target": "70", "bf:v1:bar": json("iron") });
    expect(await page.getByTestId("bf-reached").innerText()).toBe(
      "You're already there: level 80 meets a target of 70. The per-hour columns still apply; raise the target in Settings → Levels & target to plan a push.",
    );
    for (const figures of await tableOf(page)) expect(figures.slice(-2)).toEqual(["—", "—"]);
    const card = await detail(page);
    expect(card).toContain(
      "You're already there, nothing to buy. Raise the target level in Settings → Levels & target to plan a Blast Furnace push.",
    );
    expect(card).toContain("base 6,325 bars/h smelt");
    expect(card).toContain("The Giant Dwarf required");
    expect(await page.getByTestId("bf-costs").count()).toBe(0);
    await page.close();
  });

  it("keeps a pick above the level and asks for a new one", async () => {
    const page = await openWith({ "bf:v1:bar": json("gold") });
    const gold = row(page, "gold");
    expect(await gold.getByRole("radio").isChecked()).toBe(true);
    expect(await gold.getByRole("radio").isDisabled()).toBe(true);
    expect(await gold.innerText()).toContain("needs re-selection");
    expect(await detail(page)).toContain(
      "Your saved pick (Gold bar) needs level 40 Smithing, and you're level 15. The shopping list leaves it out until you pick another bar (or reach the level; your pick is kept).",
    );
    expect(await stored(page, "bf:v1:bar")).toBe(json("gold"));
    await page.close();
  });

  it("opens the dialog on Blast Furnace here and on Levels & target from Giants' Foundry", async () => {
    const page = await openWith();
    await openSettings(page);
    expect(await selectedTab(page)).toBe("Blast Furnace");
    await page.getByRole("tab", { name: "Foundry", exact: true }).click();
    await page.keyboard.press("Escape");
    await openSettings(page);
    expect(await selectedTab(page)).toBe("Blast Furnace");
    await page.keyboard.press("Escape");

    await page.getByRole("button", { name: "Ironman penalty: 20% · edit" }).click();
    await page.getByRole("dialog", { name: "Smithing settings" }).waitFor();
    expect(await selectedTab(page)).toBe("Blast Furnace");
    expect(await page.locator("#bf-penalty").inputValue()).toBe("20");
    await page.keyboard.press("Escape");

    await page.click('aside a:has-text("Giants\' Foundry")');
    await waitForHeading(page, "Giants' Foundry");
    await openSettings(page);
    expect(await selectedTab(page)).toBe("Levels & target");
    expect(await page.getByRole("tab").allInnerTexts()).toEqual([
      "Levels & target",
      "Foundry",
      "Foundry unlocks",
      "Blast Furnace",
    ]);
    await page.close();
  });

  it("stores every edit clamped, recomputes at once, and keeps it all across a reload", async () => {
    const page = await openWith();
    await openSettings(page, "Levels & target");
    await page.getByRole("button", { name: "Exact XP" }).click();
    const xp = page.locator("#gf-current-xp");
    expect(await xp.inputValue()).toBe("2411");
    expect(await page.getByTestId("gf-xp-level").innerText()).toBe("= level 15");
    expect(await stored(page, "gf:v1:xp")).toBeNull();
    await xp.fill("250000000");
    expect(await stored(page, "gf:v1:xp")).toBe("200000000");
    expect(await page.getByTestId("gf-xp-level").innerText()).toBe("= level 99");
    await page.getByRole("button", { name: "Level", exact: true }).click();
    await page.locator("#gf-target-level").fill("");
    expect(await stored(page, "gf:v1:target")).toBe("1");
    await page.locator("#gf-target-level").fill("75");
    await page.locator("#gf-current-level").fill("20");

    await page.getByRole("tab", { name: "Foundry", exact: true }).click();
    await page.locator("#gf-seconds-per-visit").fill("");
    expect(await stored(page, "gf:v1:secsPerVisit")).toBe("10");
    await page.locator("#gf-seconds-per-visit").fill("45");
    await page.locator("#gf-mould-preset").selectOption("custom");
    await page.locator("#gf-mould-custom").fill("99");
    expect(await stored(page, "gf:v1:mouldCustom")).toBe("69");
    await page.locator("#gf-mistakes").fill("2");
    await page.getByRole("switch", { name: /^Kovac's grog/ }).click();
    await page.locator("#gf-owned-iron").fill("1500");
    await page.getByRole("tab", { name: "Foundry unlocks" }).click();
    await page.getByRole("switch", { name: /^Warriors' Guild/ }).click();
    await page.getByRole("switch", { name: /^Members/ }).click();
    expect(await stored(page, "gf:v1:unlocks")).toBe(json(["warriorsGuild", "members"]));

    await page.getByRole("tab", { name: "Blast Furnace" }).click();
    await page.locator("#bf-penalty").fill("75");
    expect(await stored(page, "bf:v1:penalty")).toBe("50");
    for (const name of [/^Coal bag/, /^Goldsmith gauntlets/, /^Ring of charos/])
      await page.getByRole("switch", { name }).click();
    await page.keyboard.press("Escape");
    expect(await page.getByRole("button", { name: /^Ironman penalty/ }).innerText()).toBe(
      "Ironman penalty: 50% · edit",
    );
    await row(page, "silver").click();
    const table = await tableOf(page);
    // Every rate halved before rounding down: gold with gauntlets smelts 1 / (1/4250 + 1/3050) bars/h.
    expect(table[0].slice(0, 4)).toEqual(["gold", "Gold bar | 56.2 xp/bar | gauntlets | level 40", "1,775", "99,755"]);
    // Unlocks are read back in their canonical order and written back that way.
    const saved = { ...(await storage(page)), "gf:v1:unlocks": json(["members", "warriorsGuild"]) };

    await page.reload();
    await waitForHydration(page);
    await expect.poll(() => tableOf(page)).toEqual(table);
    expect(await storage(page)).toEqual(saved);
    expect(await row(page, "silver").getByRole("radio").isChecked()).toBe(true);
    await openSettings(page);
    expect(await page.locator("#bf-penalty").inputValue()).toBe("50");
    for (const name of [/^Coal bag/, /^Goldsmith gauntlets/, /^Ring of charos/]) {
      expect(await page.getByRole("switch", { name }).getAttribute("aria-checked")).toBe("true");
    }
    await page.getByRole("tab", { name: "Levels & target" }).click();
    expect([
      await page.locator("#gf-current-level").inputValue(),
      await page.locator("#gf-target-level").inputValue(),
    ]).toEqual(["20", "75"]);
    await page.getByRole("tab", { name: "Foundry", exact: true }).click();
    expect(await page.locator("#gf-seconds-per-visit").inputValue()).toBe("45");
    expect(await page.locator("#gf-mould-custom").inputValue()).toBe("69");
    expect(await page.locator("#gf-owned-iron").inputValue()).toBe("1500");
    await page.close();
    expect(session.errors).toEqual([]);
  }, 120_000);

  it("draws the defaults over corrupt storage", async () => {
    const page = await openWith({
      "gf:v1:level": json("55"),
      "gf:v1:xp": "{not json",
      "gf:v1:xpMode": "1",
      "gf:v1:target": "null",
      "gf:v1:unlocks": json({ members: true }),
      "gf:v1:selections": json(["steel-pure"]),
      "bf:v1:penalty": json([30]),
      "bf:v1:coalBag": json("yes"),
      "bf:v1:gauntlets": "0",
      "bf:v1:charos": json({}),
      "bf:v1:bar": json("adamant"),
    });
    expect(await tableOf(page)).toEqual(DEFAULT_TABLE);
    expect(await detail(page)).toContain("Pick a bar above to see your ore shopping list.");
    expect(await stored(page, "bf:v1:penalty")).toBe("20");
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
