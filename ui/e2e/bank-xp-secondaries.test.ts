import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import { formatInteger, formatNumber } from "../shell/format";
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

    const snape = page.getByTestId("secondaries-table").locator("tr", { hasText: "snape grass" });
    expect((await snape.innerText()).split("\t").map((cell) => cell.trim())).toEqual(["snape grass", "229", "229"]);
    const shortfalls = (await text(page, "shortfalls")).split("\n");
    expect(shortfalls[0]).toBe("Short of");
    // Most XP first: red spiders' eggs would turn the snapdragon into super restores and the harralander into restores.
    const snapdragon = 40 + 24 * Y;
    expect(shortfalls.slice(1, 3)).toEqual([
      `${formatNumber(snapdragon + 154)} more red spiders' eggs`,
      `+${formatInteger(snapdragon * 142.5 + 154 * 62.5)} XP`,
    ]);
    expect(shortfalls).toContain(`${formatNumber(RANARR - 229)} more snape grass`);
    expect(shortfalls).toContain(`+${formatInteger((RANARR - 229) * 87.5)} XP`);
    await page.close();
    expect(session.errors).toEqual([]);
  });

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
});
