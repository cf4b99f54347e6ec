import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import { formatInteger, formatNumber } from "../shell/format";
import { waitForFigures } from "./support/dom";
import { tableLayoutProblems } from "./support/layout";
import { openWithStorage, useSession, waitForHydration } from "./support/session";

const session = useSession();
const PATH = "/herblore/bank-xp";

const json = (value: unknown) => JSON.stringify(value);
const text = (page: Page, testId: string) => page.getByTestId(testId).innerText();
const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);
const breakdownRows = (page: Page) => page.getByTestId("breakdown").locator("tbody tr").allInnerTexts();

function openWith(entries: Record<string, string> = {}): Promise<Page> {
  return openWithStorage(session, PATH, "Bank XP", entries);
}

// The example bank's ranarr: 87 grimy and 60 seeds at Y herbs each.
const Y = 6 / (1 - 89 / 256);
const RANARR = 87 + 60 * Y;
const NBSP = "\u00a0";
const MINUS = "\u2212";
const integer = (shown: string) => Number(shown.replace(/[,+]/g, "").replace(MINUS, "-"));

// A bank as players have them: herbs, seeds, unfinished potions of every base, a pack and secondaries.
const REAL_BANK = [
  "199\tGrimy guam leaf\t310",
  "201\tGrimy marrentill\t122",
  "203\tGrimy tarromin\t96",
  "205\tGrimy harralander\t154",
  "207\tGrimy ranarr weed\t87",
  "3049\tGrimy toadflax\t45",
  "209\tGrimy irit leaf\t64",
  "211\tGrimy avantoe\t38",
  "213\tGrimy kwuarm\t52",
  "3051\tGrimy snapdragon\t40",
  "215\tGrimy cadantine\t29",
  "2485\tGrimy lantadyme\t61",
  "217\tGrimy dwarf weed\t51",
  "219\tGrimy torstol\t31",
  "5295\tRanarr seed\t60",
  "5300\tSnapdragon seed\t24",
  "5304\tTorstol seed\t12",
  "5296\tToadflax seed\t8",
  "97\tHarralander potion (unf)\t20",
  "99\tRanarr potion (unf)\t14",
  "3002\tToadflax potion (unf)\t9",
  "101\tIrit potion (unf)\t30",
  "5942\tAntidote+ (unf)\t30",
  "5951\tAntidote++ (unf)\t12",
  "22443\tCadantine blood potion (unf)\t18",
  "12859\tEye of newt pack\t2",
  "231\tSnape grass\t229",
  "239\tWhite berries\t41",
  "223\tRed spiders' eggs\t17",
  "245\tWine of zamorak\t22",
  "3138\tPotato cactus\t9",
  "6049\tYew roots\t20",
  "6051\tMagic roots\t11",
  "5935\tCoconut milk\t15",
  "22446\tVial of blood\t6",
  "235\tUnicorn horn dust\t33",
  "2970\tMort myre fungus\t48",
  "247\tJangerberries\t12",
  "241\tDragon scale dust\t25",
  "29993\tAldarium\t5",
  "225\tLimpwurt root\t70",
  "30007\tAga paste\t9276",
  "30009\tLye paste\t6410",
  "995\tCoins\t1499195",
].join("\n");

describe("Bank XP limited to the secondaries in the bank", () => {
  it("holds the example bank's prayer potions to its 229 snape grass and sends the rest of the ranarr to Mixology", async () => {
    const page = await openWith({ "hc:paste": json(EXAMPLE_BANK), "hc:limitSecondaries": "true" });
    await page.getByRole("button", { name: "Limited to your secondaries" }).waitFor();

    const rows = await breakdownRows(page);
    expect(rows[0].split("\t").map((cell) => cell.trim())).toEqual([
      "Prayer potion Ranarr weed",
      `229 / ${formatNumber(RANARR)}`,
      formatInteger(229 * 87.5),
    ]);
    // The other herbs' choices stay listed with nothing made: the bank holds none of their secondaries.
    expect(rows.slice(1).map((row) => row.split("\t")[1].split(" / ")[0].trim())).toEqual(["0", "0", "0", "0"]);
    expect(await text(page, "tile-From potions")).toBe(formatInteger(229 * 87.5));
    expect(await text(page, "to-mixology")).toBe(
      "5 herbs → Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander…)",
    );

    // Only what the bank holds or the plan uses: no rows of 0 / 0.
    const table = (await page.getByTestId("secondaries-table").locator("tbody tr").allInnerTexts()).map((row) =>
      row.split("\t").map((cell) => cell.trim()),
    );
    expect(table).toEqual([["Snape grass", "229", "229"]]);
    // Most XP first: red spiders' eggs would turn the snapdragon into super restores and the harralander into restores.
    const lines = await page.getByTestId("shortfalls").locator("li").allInnerTexts();
    const snapdragon = 40 + 24 * Y;
    const flat = lines.map((line) => line.replace(/\s*\n\s*/g, " "));
    expect(flat[0]).toMatch(
      new RegExp(
        `^${formatNumber(snapdragon + 154)}${NBSP}more red spiders' eggs \\+${formatInteger(snapdragon * 142.5 + 154 * 62.5)} potion XP, ${MINUS}[\\d,]+ in total: those herbs earn more as paste$`,
      ),
    );
    // Adding the snape grass the line names lowers the page's total by what the line says.
    const snapeLine = flat.find((line) => line.includes("more snape grass"));
    expect(snapeLine).toMatch(
      new RegExp(
        `^${formatNumber(RANARR - 229)}${NBSP}more snape grass \\+${formatInteger((RANARR - 229) * 87.5)} potion XP, `,
      ),
    );
    const change = integer(/([+\u2212][\d,]+) in total/.exec(snapeLine!)![1]);
    expect(change).toBeLessThan(0);
    // Why the total is higher with the limit on.
    const uncovered = RANARR - 229 + 40 + 24 * Y + 31 + 12 * Y + 51 + 154;
    expect(await text(page, "uncovered")).toBe(
      `${formatNumber(uncovered)} herbs the secondaries don't cover go to Mixology`,
    );
    const before = integer(await text(page, "total-xp"));
    await page.close();

    const more = await openWith({
      "hc:paste": json(`${EXAMPLE_BANK}\n231\tSnape grass\t${Math.ceil(RANARR - 229)}`),
      "hc:limitSecondaries": "true",
    });
    await more.getByRole("button", { name: "Limited to your secondaries" }).waitFor();
    expect(Math.abs(integer(await text(more, "total-xp")) - (before + change))).toBeLessThanOrEqual(1);
    expect(await more.getByTestId("shortfalls").locator("li", { hasText: "snape grass" }).count()).toBe(0);
    await more.close();
    expect(session.errors).toEqual([]);
  });

  it("shows two supplies short together as one line and names base unfinished potions left unmade", async () => {
    const bank = "209\tGrimy irit leaf\t10\n5942\tAntidote+ (unf)\t30\n6049\tYew roots\t20";
    const page = await openWith({ "hc:paste": json(bank), "hc:limitSecondaries": "true" });
    const lines = (await page.getByTestId("shortfalls").locator("li").allInnerTexts()).map((line) =>
      line.replace(/\s*\n\s*/g, " "),
    );
    // Antidote++ needs both; neither alone adds anything.
    expect(lines[0]).toMatch(
      new RegExp(`^10${NBSP}magic roots and 10${NBSP}coconut milk \\+1,775 potion XP, ${MINUS}[\\d,]+ in total`),
    );
    expect(lines.some((line) => line.includes("more magic roots"))).toBe(false);
    expect(await text(page, "unused-unf")).toBe("10 Antidote+ (unf) unmade: 10 more yew roots needed");
    await page.close();
  });

  it("says what is made with the limit on, in the About text and the Potions tab", async () => {
    const page = await openWith({ "hc:paste": json(EXAMPLE_BANK), "hc:limitSecondaries": "true" });
    expect(await text(page, "secondaries-assumption")).toMatch(/^Secondaries are limited to your bank/);
    expect(await page.getByText("Secondaries are assumed unlimited").count()).toBe(0);
    await page.getByRole("button", { name: "Settings" }).click();
    await page.getByRole("tab", { name: "Potions" }).click();
    expect(await text(page, "potions-rule")).toMatch(
      /^Each banked herb is made into the enabled potions your secondaries allow/,
    );
    const goesTo = (herbId: string) => page.getByTestId(`herb-${herbId}`).getByTestId("herb-choice").innerText();
    expect(await goesTo("ranarr")).toBe("Prayer potion, Mixology");
    expect(await goesTo("harralander")).toBe("Mixology");
    expect(await goesTo("guam")).toBe("Attack potion"); // not banked: its choice
    await page.getByRole("switch", { name: /Limit to the secondaries in my bank/ }).click();
    expect(await goesTo("harralander")).toBe("Goading potion");
    expect(await text(page, "potions-rule")).toMatch(/^Each herb is made into its highest-XP enabled potion/);
    await page.keyboard.press("Escape");
    expect(await text(page, "secondaries-assumption")).toMatch(/^Secondaries are assumed unlimited/);
    await page.close();
  });

  it.each([320, 360, 1280])(
    "keeps every secondary's name and figure readable at %i px on a real bank",
    async (width) => {
      const page = await openWith({ "hc:paste": json(REAL_BANK), "hc:limitSecondaries": "true" });
      await page.setViewportSize({ width, height: 900 });
      await page.getByTestId("secondaries-table").waitFor();
      const problems = await tableLayoutProblems(page);
      expect(
        problems.filter((problem) => problem.startsWith("secondaries-table") || problem.startsWith("the page")),
      ).toEqual([]);
      const card = page.getByTestId("secondaries");
      // The columns fit: nothing to scroll sideways for.
      expect(await card.locator("[data-overflowing]").count()).toBe(0);
      // A figure and its unit never part: each stays on one line.
      const figures = card.locator("[data-figure]");
      expect(await figures.count()).toBeGreaterThan(0);
      const split = await figures.evaluateAll((spans) =>
        spans.filter((span) => span.getClientRects().length > 1).map((span) => span.textContent),
      );
      expect(split).toEqual([]);
      expect(await card.locator("li").count()).toBeGreaterThan(0);
      await page.close();
    },
  );

  it("switches from the Potions tab, opened by the chip, and keeps the switch across a reload", async () => {
    const page = await openWith({ "hc:paste": json(EXAMPLE_BANK) });
    const unlimited = await text(page, "total-xp");
    expect(await page.getByTestId("secondaries").count()).toBe(0);

    await page.getByRole("button", { name: "Settings" }).click();
    await page.getByRole("tab", { name: "Potions" }).click();
    const limit = page.getByRole("switch", { name: /Limit to the secondaries in my bank/ });
    expect(await limit.getAttribute("aria-checked")).toBe("false");
    await limit.click();
    await expect.poll(() => stored(page, "hc:limitSecondaries")).toBe("true");
    await page.keyboard.press("Escape");
    // The figures follow the switch at a lower priority.
    await waitForFigures(page);
    expect(await text(page, "tile-From potions")).toBe(formatInteger(229 * 87.5));
    expect(await page.getByTestId("secondaries").count()).toBe(1);

    await page.reload();
    await waitForHydration(page);
    const chip = page.getByRole("button", { name: "Limited to your secondaries" });
    await chip.click();
    await page.getByRole("dialog", { name: "Herblore settings" }).waitFor();
    expect(await page.getByRole("tab", { name: "Potions" }).getAttribute("aria-selected")).toBe("true");
    await limit.click();
    await expect.poll(() => stored(page, "hc:limitSecondaries")).toBe("false");
    await page.keyboard.press("Escape");
    await waitForFigures(page);
    expect(await text(page, "total-xp")).toBe(unlimited);
    expect(await chip.count()).toBe(0);
    await page.close();
  });

  it("shows a herb on two lines when its herbs and unfinished potions go to different potions", async () => {
    const bank = "209\tGrimy irit leaf\t10\n101\tIrit potion (unf)\t100\n5942\tAntidote+ (unf)\t24";
    const page = await openWith({
      "hc:paste": json(bank),
      "hc:enabled": json(["antidote-plus-plus", "superantipoison", "super-attack"]),
    });
    const rows = (await breakdownRows(page)).map((row) => row.split("\t").map((cell) => cell.trim()));
    expect(rows).toEqual([
      ["Superantipoison Irit leaf · unfinished", "100", formatInteger(100 * 106.3)],
      ["Antidote++ Irit leaf · herbs", "10", formatInteger(10 * 177.5)],
    ]);
    expect(await text(page, "unused-unf")).toBe("24 Antidote+ (unf) unused: Antidote+ is off");
    await page.close();
  });

  it("keeps a herb on one line when all its forms go to one potion", async () => {
    const bank = "205\tGrimy harralander\t10\n97\tHarralander potion (unf)\t5";
    const page = await openWith({ "hc:paste": json(bank) });
    const rows = (await breakdownRows(page)).map((row) => row.split("\t").map((cell) => cell.trim()));
    expect(rows).toEqual([["Goading potion Harralander", "15", formatInteger(15 * 132)]]);
    await page.close();
  });
});
