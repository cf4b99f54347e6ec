import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import { formatInteger } from "../shell/format";
import { waitForFigures, waitForHeading } from "./support/dom";
import { openWithStorage, useSession, waitForHydration } from "./support/session";

const session = useSession();
const PATH = "/herblore/bank-xp";

/** Opens the Bank XP page on a storage holding exactly these raw entries. */
function openWith(entries: Record<string, string> = {}): Promise<Page> {
  return openWithStorage(session, PATH, "Bank XP", entries);
}

const json = (value: unknown) => JSON.stringify(value);
const text = (page: Page, testId: string) => page.getByTestId(testId).innerText();
const stored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);

async function openSettings(page: Page, tab?: string) {
  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("dialog", { name: "Herblore settings" }).waitFor();
  if (tab) await page.getByRole("tab", { name: tab }).click();
}

// The worked example: herb units with Y herbs per seed (Farming 99, ultracompost,
// secateurs) and the Mixology mix that spends all the aga and lye exactly.
const Y = 6 / (1 - 89 / 256);
const POTION_XP = [
  ["Prayer potion", 87 + 60 * Y, 87.5],
  ["Super restore", 40 + 24 * Y, 142.5],
  ["Surge potion", 31 + 12 * Y, 185],
  ["Goading potion", 154, 132],
  ["Menaphite remedy", 51, 200],
] as const;
const potionXp = POTION_XP.reduce((sum, [, units, xp]) => sum + units * xp, 0);
const aqualux = (2 * 9276 - 6410) / 30;
const antiLeech = (2 * 6410 - 9276) / 30;
const mixologyXp = 290 * aqualux + 340 * antiLeech + 14 * (aqualux + antiLeech);

describe("Bank XP page", () => {
  it("shows zeros and hints with nothing pasted", async () => {
    const page = await openWith();
    expect(await text(page, "total-xp")).toBe("0");
    expect(await text(page, "tile-From potions")).toBe("0");
    expect(await text(page, "tile-From Mixology")).toBe("0");
    expect(await page.getByTestId("share-bar").count()).toBe(0);
    const body = await page.locator("main").innerText();
    expect(body).toContain("Set a target level above your current Herblore level (99) to see XP remaining.");
    expect(body).toContain("No potions yet. Add your bank in Settings → Bank export.");
    expect(body).toContain("No leftover herbs or bank paste yet.");
    for (const colour of ["mox", "aga", "lye"]) {
      expect(await text(page, `paste-${colour}`)).toMatch(/^\w+\s+0\s+0 herbs · 0 bank$/);
    }
    expect(await stored(page, "hc:paste")).toBeNull();
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("prices the example bank with the default settings", async () => {
    const page = await openWith();
    await openSettings(page);
    await page.getByRole("button", { name: "Load an example" }).click();
    expect(await text(page, "bank-counts")).toMatch(/^9 herb items\s*2 paste stacks\s*2 non-herb items ignored$/);
    expect(await page.getByRole("textbox", { name: "Bank export" }).inputValue()).toBe(EXAMPLE_BANK);
    expect(JSON.parse((await stored(page, "hc:paste"))!)).toBe(EXAMPLE_BANK);
    await page.keyboard.press("Escape");
    await waitForFigures(page);

    const rows = await page.getByTestId("breakdown").locator("tbody tr").allInnerTexts();
    expect(rows.map((row) => row.split("\t")[0].trim())).toEqual(
      POTION_XP.map(([name]) => expect.stringMatching(new RegExp(`^${name} `))),
    );
    expect(rows.map((row) => row.split("\t").at(-1))).toEqual(
      POTION_XP.map(([, units, xp]) => formatInteger(units * xp)),
    );
    expect(await page.getByTestId("to-mixology").count()).toBe(0);

    expect(await text(page, "paste-aga")).toContain("9,276");
    expect(await text(page, "paste-lye")).toContain("6,410");
    expect(await text(page, "mixology-xp")).toMatch(/^Refining · 0 leftover herbs\s+0\n/);
    expect((await text(page, "recipe-mix")).split("\n")).toEqual([
      "Optimal recipe mix",
      "Aqualux amalgam",
      "×405",
      "Anti-leech lotion",
      "×118",
    ]);

    expect(await text(page, "tile-From potions")).toBe(formatInteger(potionXp));
    expect(await text(page, "tile-From Mixology")).toBe(formatInteger(mixologyXp));
    expect(await text(page, "total-xp")).toBe(formatInteger(potionXp + mixologyXp));
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it.each([
    ["60", "70"],
    ["70", "60"],
  ])("shows the goal from Herblore %s to target %s", async (current, target) => {
    // 6,000 Prayer potions: 525,000 XP, more than the 463,885 from level 60 to 70.
    const bank = "207\tGrimy ranarr weed\t6000";
    const page = await openWith({ "hc:paste": json(bank), "hc:herblore": current, "hc:target": target });
    const main = page.locator("main");
    if (Number(target) > Number(current)) {
      const goal = await text(page, "goal");
      expect(goal).toContain("Goal: level 60 → 70");
      expect(goal).toContain("Target reached! 🎉");
      expect(await page.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("100");
      // XP of level 70 minus XP of level 60, twice.
      expect(goal).toContain("Banked XP takes you to level 70, with 463,885 of 463,885 XP toward the goal.");
    } else {
      await expect.poll(() => main.innerText()).toContain("Set a target level above your current Herblore level (70)");
      expect(await page.getByTestId("goal").count()).toBe(0);
    }
    await page.close();
  });

  it("counts nothing in Mixology when gated below its level", async () => {
    const page = await openWith({ "hc:paste": json(EXAMPLE_BANK), "hc:herblore": "59", "hc:gate": "true" });
    await page.getByText("Mixology is locked below Herblore 60").waitFor();
    expect(await text(page, "tile-From Mixology")).toBe("0");
    expect(await page.getByTestId("mixology-xp").count()).toBe(0);
    expect(await page.getByTestId("recipe-mix").count()).toBe(0);
    // Snapdragon, dwarf weed and torstol have nothing to make at 59: their paste still shows.
    expect(await text(page, "to-mixology")).toBe("3 herbs → Mixology (Snapdragon, Dwarf weed, Torstol)");
    expect(await text(page, "paste-aga")).toContain("9,276");
    await page.close();
  });

  it("lists six unrecognized herb-like items, then an ellipsis", async () => {
    const bank = [1, 2, 3, 4, 5, 6, 7].map((n) => `9000${n}\tGrimy mystery herb ${n}\t1`).join("\n");
    const page = await openWith({ "hc:paste": json(bank) });
    await openSettings(page);
    expect(await page.getByText("7 herb-like items not recognized:").count()).toBe(1);
    expect(await text(page, "unrecognized")).toBe(
      [1, 2, 3, 4, 5, 6].map((n) => `Grimy mystery herb ${n} (#9000${n})`).join(", ") + "…",
    );
    await page.close();
  });

  it("clears the bank with an Undo that restores the text and storage", async () => {
    const page = await openWith({ "hc:paste": json(EXAMPLE_BANK) });
    const notices = page.getByRole("region", { name: "Notifications alt+T" });
    expect(await notices.count()).toBe(1);
    await openSettings(page);
    await page.getByRole("button", { name: "Clear" }).click();
    const box = page.getByRole("textbox", { name: "Bank export" });
    expect(await box.inputValue()).toBe("");
    await expect.poll(() => stored(page, "hc:paste")).toBe('""');
    // The notice sits outside the modal dialog, which stays open.
    await page
      .locator("[data-sonner-toast]", { hasText: "Bank input cleared" })
      .locator("button", { hasText: "Undo" })
      .click();
    expect(await page.getByRole("dialog", { name: "Herblore settings" }).isVisible()).toBe(true);
    expect(await notices.count()).toBe(1);
    expect(await box.inputValue()).toBe(EXAMPLE_BANK);
    await expect.poll(() => stored(page, "hc:paste")).toBe(json(EXAMPLE_BANK));
    await page.close();
  });

  it("limits typed levels to 1..99 without dropping decimals", async () => {
    const page = await openWith({ "hc:herblore": "50" });
    await openSettings(page, "Levels & farming");
    const box = page.locator("#herblore-level");
    for (const [typed, level] of [
      ["150", "99"],
      ["0", "1"],
      ["", "1"],
      ["59.5", "59.5"],
    ]) {
      await box.fill(typed);
      await expect.poll(() => stored(page, "hc:herblore")).toBe(level);
      // The box keeps what was typed until it is left, then shows what was stored.
      expect(await box.inputValue()).toBe(typed);
      await box.blur();
      expect(await box.inputValue()).toBe(level);
    }
    await page.close();
  });

  it("keeps each keystroke in a level box: 99, Backspace, Backspace, 7 shows 7 and stores 7", async () => {
    const page = await openWith();
    await openSettings(page, "Levels & farming");
    const box = page.locator("#target-level");
    await box.click();
    await page.keyboard.press("End");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    expect(await box.inputValue()).toBe("");
    await expect.poll(() => stored(page, "hc:target")).toBe("1");
    await page.keyboard.press("7");
    expect(await box.inputValue()).toBe("7");
    await expect.poll(() => stored(page, "hc:target")).toBe("7");
    await page.close();
  });

  it("keeps every setting across a reload, and the dialog keeps its tab within the section", async () => {
    const page = await openWith();
    await openSettings(page, "Levels & farming");
    await page.locator("#farming-level").fill("70");
    await page.getByText("Only count what I can make now").click();
    await page.locator("#herblore-compost").selectOption("bottomless");
    await page.getByRole("switch", { name: "Magic secateurs" }).click();
    await page.getByRole("tab", { name: "Potions" }).click();
    await page.getByRole("switch", { name: "Disable Prayer potion" }).click();
    await page.getByRole("switch", { name: "Disable Bastion potion" }).click();
    await page.getByRole("switch", { name: "Enable Bastion potion" }).click();
    await page.getByRole("button", { name: "use Battlemage potion" }).click();
    const cadantine = page.getByTestId("herb-cadantine").getByTestId("herb-choice");
    expect(await cadantine.innerText()).toBe("Battlemage potion");
    await page.keyboard.press("Escape");

    // Client-side to the other Herblore tool and back: the dialog reopens on Potions.
    await page.click('aside a:has-text("Monster XP")');
    await waitForHeading(page, "Monster XP");
    await page.click('aside a:has-text("Bank XP")');
    await waitForHeading(page, "Bank XP");
    await openSettings(page);
    expect(await page.getByRole("tab", { name: "Potions" }).getAttribute("aria-selected")).toBe("true");
    expect(await page.getByTestId("ingredient-panel").count()).toBe(0);

    await page.reload();
    await waitForHydration(page);
    await openSettings(page, "Levels & farming");
    await expect.poll(() => page.locator("#farming-level").inputValue()).toBe("70");
    expect(
      await page.getByRole("switch", { name: /Only count what I can make now/ }).getAttribute("aria-checked"),
    ).toBe("true");
    expect(await page.locator("#herblore-compost").inputValue()).toBe("bottomless");
    expect(await page.getByRole("switch", { name: "Magic secateurs" }).getAttribute("aria-checked")).toBe("false");
    await page.getByRole("tab", { name: "Potions" }).click();
    expect(await page.getByRole("switch", { name: "Enable Prayer potion" }).getAttribute("aria-checked")).toBe("false");
    expect(await cadantine.innerText()).toBe("Battlemage potion");
    await page.getByRole("button", { name: "auto Battlemage potion" }).click();
    expect(await cadantine.innerText()).toBe("Bastion potion");
    expect(await stored(page, "hc:overrides")).toBe("[]");
    await page.close();
  });

  it("toggles a whole ingredient category from the ingredient panel", async () => {
    const page = await openWith();
    await openSettings(page, "Potions");
    await page.getByRole("button", { name: "Ingredients" }).click();
    const chip = page.getByTestId("ingredient-panel").getByRole("button", { name: "unicorn horn dust" });
    expect(await chip.getAttribute("data-state")).toBe("on");
    await page.getByRole("switch", { name: "Disable Antipoison" }).click();
    expect(await chip.getAttribute("data-state")).toBe("mixed");
    await chip.click();
    expect(await chip.getAttribute("data-state")).toBe("off");
    expect(await chip.getAttribute("aria-pressed")).toBe("false");
    expect(await page.getByTestId("herb-marrentill").getByTestId("herb-choice").innerText()).toBe("Mixology");
    await chip.click();
    expect(await chip.getAttribute("data-state")).toBe("on");
    await page.close();
  });

  it("keeps the default in place of a corrupt stored value", async () => {
    const page = await openWith({
      "hc:paste": json(EXAMPLE_BANK),
      "hc:farming": "{not json",
      "hc:enabled": "5",
      "hc:overrides": '"cadantine"',
      "hc:compost": json("mulch"),
    });
    await expect.poll(() => text(page, "total-xp")).toBe(formatInteger(potionXp + mixologyXp));
    await openSettings(page, "Levels & farming");
    expect(await page.locator("#farming-level").inputValue()).toBe("99");
    expect(await stored(page, "hc:farming")).toBe("{not json");
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
