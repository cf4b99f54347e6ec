import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { waitForFigures, waitForHeading } from "./support/dom";
import { useSession, waitForHydration } from "./support/session";

const session = useSession();
const PATH = "/smithing/giants-foundry";

/** Opens the Giants' Foundry page on a storage holding exactly these settings (stored as JSON). */
async function openWith(settings: Record<string, unknown> = {}): Promise<Page> {
  const page = await session.open("/download");
  await page.evaluate((items) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, JSON.stringify(value));
  }, settings);
  await page.goto(session.site.url(PATH));
  await waitForHydration(page);
  await waitForHeading(page, "Giants' Foundry");
  await waitForFigures(page);
  return page;
}

async function reload(page: Page) {
  await page.reload();
  await waitForHydration(page);
  await waitForFigures(page);
}

const PICKS = { "1": "bronze-iron-9-19", "30": "iron-steel-14-14", "50": "iron-steel-14-14" };

const stored = async (page: Page, key: string) =>
  JSON.parse((await page.evaluate((k) => localStorage.getItem(k), key)) ?? "null");
// The figures follow a change at a lower priority, so every read waits for them first.
async function texts(locator: Locator): Promise<string[]> {
  await waitForFigures(locator.page());
  return (await locator.allInnerTexts()).map((t) => t.replace(/\s+/g, " ").trim());
}
async function tile(page: Page, label: string): Promise<string> {
  await waitForFigures(page);
  return page.getByTestId(`tile-${label}`).innerText();
}
const band = (page: Page, key: string) => page.getByTestId(`band-${key}`);
const bandSummary = (page: Page, key: string) => texts(band(page, key).locator("summary"));
/** The alloy labels of a band's rows, top to bottom. */
const alloyOrder = (page: Page, key: string) =>
  texts(band(page, key).locator("tbody tr td:nth-child(2) > div:first-child"));
/** One row's cells after the radio, by alloy label. */
async function rowCells(page: Page, key: string, alloy: string): Promise<string[]> {
  const row = band(page, key).locator("tbody tr", { has: page.getByText(alloy, { exact: true }) });
  return (await texts(row.locator("td"))).slice(1);
}
/** Each shop box of a section as "name · N visits · item count, item count…". */
async function shopBoxes(section: Locator): Promise<string[]> {
  await waitForFigures(section.page());
  const boxes = section.locator(
    '[data-testid^="shop-"]:not([data-testid="shop-name"]):not([data-testid="shop-visits"])',
  );
  const out: string[] = [];
  for (const box of await boxes.all()) {
    const name = await box.getByTestId("shop-name").innerText();
    const visits = await box.getByTestId("shop-visits").innerText();
    const items = (await box.locator("tbody tr").all()).map((row) => row.locator("td").allInnerTexts());
    const lines = (await Promise.all(items)).map(([item, count]) => `${item} ${count}`);
    out.push(`${name} · ${visits} · ${lines.join(", ")}`);
  }
  return out;
}

describe("Giants' Foundry page", () => {
  it("shows the bands and their strategies with nothing picked", async () => {
    const page = await openWith();
    const summary = page.getByTestId("plan-summary");
    expect(await summary.innerText()).toContain("Giants' Foundry plan · level 15 → 70");
    expect(await page.getByTestId("plan-xp").innerText()).toBe("0");
    expect(await summary.innerText()).toContain("Smithing XP from selected strategies · 735,216 XP needed");
    expect(await tile(page, "Swords")).toMatch(/\b0$/m);
    expect(await tile(page, "Hours")).toMatch(/^Hours\s+0\s+0 play \+ 0 shopping$/);
    expect(await tile(page, "Net gp")).toMatch(/\+0$/m);
    for (const label of ["To spend", "Gp back", "Reputation"]) expect(await tile(page, label)).toMatch(/^\S.*\n0\n/);
    expect(await page.getByTestId("note-pick").innerText()).toBe(
      "Totals appear once you pick a strategy for each level band below; the tool never auto-selects an alloy.",
    );
    expect(await page.getByTestId("note-quest").count()).toBe(0);

    expect(await bandSummary(page, "1")).toEqual(["15 to 30"]);
    expect(await alloyOrder(page, "1")).toEqual(["Bronze + Iron 9:19"]);
    expect(await alloyOrder(page, "30")).toEqual(["Iron + Steel 14:14", "Bronze + Iron 9:19", "Steel (pure)"]);
    expect(await alloyOrder(page, "50")).toEqual([
      "Iron + Steel 14:14",
      "Bronze + Iron 9:19",
      "Steel + Mithril 14:14",
      "Steel (pure)",
      "Mithril (pure)",
    ]);
    expect(await page.getByTestId("band-70").count()).toBe(0);
    expect(await rowCells(page, "1", "Bronze + Iron 9:19")).toEqual([
      "Bronze + Iron 9:19 score 21",
      "59",
      "4,080",
      "3",
      "0.2",
      "1,990",
      "8,160",
      "+6,170",
      "+1.51",
    ]);
    await band(page, "1").locator("tbody td:nth-child(6) span").hover();
    expect(await page.getByRole("tooltip").innerText()).toBe("0.2h play + 0.1h shop");
    for (const key of ["1", "30", "50"]) {
      const [from, to] = (await bandSummary(page, key))[0].split(" to ");
      expect(await band(page, key).innerText()).toContain(
        `Pick a strategy for ${from} to ${to} to build your shopping list.`,
      );
    }

    const shopping = page.getByTestId("shopping-list");
    expect(await shopping.innerText()).toContain(
      "No strategies selected yet. Pick one per band above to build the shopping list.",
    );
    expect(await shopping.getByTestId("shopping-totals").count()).toBe(0);
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    expect(await page.locator("main").innerText()).toContain(
      "Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups.",
    );
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("re-orders the band tables by the chosen sort, and keeps it", async () => {
    const page = await openWith();
    const sort = page.getByRole("group", { name: "Sort" });
    await sort.getByRole("button", { name: "XP/hour" }).click();
    expect(await alloyOrder(page, "50")).toEqual([
      "Steel + Mithril 14:14",
      "Iron + Steel 14:14",
      "Mithril (pure)",
      "Steel (pure)",
      "Bronze + Iron 9:19",
    ]);
    await sort.getByRole("button", { name: "Total cost" }).click();
    expect(await alloyOrder(page, "50")).toEqual([
      "Bronze + Iron 9:19",
      "Iron + Steel 14:14",
      "Steel + Mithril 14:14",
      "Steel (pure)",
      "Mithril (pure)",
    ]);
    expect(await stored(page, "gf:v1:sort")).toBe("totalCost");
    await reload(page);
    expect(await sort.getByRole("button", { name: "Total cost" }).getAttribute("aria-pressed")).toBe("true");
    expect((await alloyOrder(page, "50"))[0]).toBe("Bronze + Iron 9:19");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("picks the best net row of every band and lists what to buy, shop by shop", async () => {
    const page = await openWith();
    await page.getByRole("button", { name: "Use best net for every band" }).click();
    expect(await stored(page, "gf:v1:selections")).toEqual(PICKS);
    expect(await bandSummary(page, "50")).toEqual(["50 to 70 · Iron + Steel 14:14"]);
    expect(await page.getByRole("radio", { name: "Use Iron + Steel 14:14 for levels 30 to 50" }).isChecked()).toBe(
      true,
    );

    expect(await tile(page, "Swords")).toMatch(/\n123$/);
    expect(await tile(page, "Hours")).toMatch(/\n9\.2\n7\.7 play \+ 1\.6 shopping$/);
    expect(await page.getByTestId("plan-xp").innerText()).toBe("735,840");
    expect(await tile(page, "To spend")).toMatch(/\n913,108\n/);
    expect(await tile(page, "Gp back")).toMatch(/\n1,471,680\n/);
    expect(await tile(page, "Net gp")).toMatch(/\n\+558,572$/);
    expect(await tile(page, "Reputation")).toMatch(/\n9,537\n/);
    expect(await page.getByTestId("note-pick").count()).toBe(0);

    const first = page.getByTestId("shopping-band-1");
    expect(await first.locator("h3").innerText()).toMatch(/^Level 15 to 30\s+Bronze \+ Iron 9:19 · 3 swords$/);
    expect(await shopBoxes(first)).toEqual([
      "Zeke's Superior Scimitars · 1 visits · Bronze scimitar 3, Iron scimitar 3",
      "Horvik's Armour Shop · 4 visits · Bronze chainbody 10, Iron chainbody 12, Bronze platebody 1, Iron platebody 4, Iron platelegs 4",
      "Brian's Battleaxe Bazaar · 1 visits · Iron battleaxe 3",
    ]);
    for (const [key, heading] of [
      ["30", /^Level 30 to 50\s+Iron \+ Steel 14:14 · 15 swords$/],
      ["50", /^Level 50 to 70\s+Iron \+ Steel 14:14 · 105 swords$/],
    ] as const) {
      const section = page.getByTestId(`shopping-band-${key}`);
      expect(await section.locator("h3").innerText()).toMatch(heading);
      expect((await shopBoxes(section)).map((box) => box.split(" · ")[0])).toEqual(["Horvik's Armour Shop"]);
    }
    expect(await page.getByTestId("shopping-aggregate").locator("h3").innerText()).toMatch(
      /^All bands, aggregate\s+merged per shop & item, visits recomputed$/,
    );
    const totals = await page.getByTestId("shopping-totals").innerText();
    expect(totals).toMatch(/Shopping time\s+≈ 1\.6h \(at 30s\/visit\)/);
    expect(totals).toMatch(
      /^Total to spend\s+913,108 gp\s+Minigame pays back\s+\+1,471,680 gp\s+Net\s+\+558,572 gp\s+Shopping time/,
    );
    expect(await page.getByTestId("world-visits").innerText()).toMatch(/^186 world visits \(one per shop hop/);

    // Picks and the sort survive a restart.
    await reload(page);
    expect(await bandSummary(page, "1")).toEqual(["15 to 30 · Bronze + Iron 9:19"]);
    expect(await tile(page, "Swords")).toMatch(/\n123$/);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("stores a click on a row as the band's pick", async () => {
    const page = await openWith();
    await band(page, "30")
      .locator("tbody tr", { has: page.getByText("Steel (pure)", { exact: true }) })
      .click();
    expect(await stored(page, "gf:v1:selections")).toEqual({ "30": "steel-pure" });
    expect(await page.getByRole("radio", { name: "Use Steel (pure) for levels 30 to 50" }).isChecked()).toBe(true);
    expect(await page.getByTestId("shopping-band-30").locator("h3").innerText()).toMatch(
      /Steel \(pure\) · \d+ swords$/,
    );
    expect(await page.getByTestId("shopping-aggregate").count()).toBe(0);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it.each([
    {
      name: "below the quest's level: the quest note, and the first band starts at the current level",
      settings: { "gf:v1:level": 10 },
      check: async (page: Page) => {
        expect(await page.getByTestId("note-quest").innerText()).toBe(
          "Giants' Foundry requires the Sleeping Giants quest (15 Smithing), and the quest itself awards 6,000 Smithing XP, which takes you past the requirement.",
        );
        expect(await bandSummary(page, "1")).toEqual(["10 to 30"]);
        expect(await alloyOrder(page, "1")).toEqual(["Bronze + Iron 9:19"]);
      },
    },
    {
      name: "grog: the bands shift four levels down",
      settings: { "gf:v1:grog": true },
      check: async (page: Page) => {
        const summaries = await texts(page.getByTestId("strategy-bands").locator("summary"));
        expect(summaries).toEqual([
          "15 to 26 grog: −4 lvl",
          "26 to 46 grog: −4 lvl",
          "46 to 66 grog: −4 lvl",
          "66 to 70 grog: −4 lvl",
        ]);
      },
    },
    {
      name: "mould score 0 with 5 mistakes: the degenerate box and zero qualities in the destructive colour",
      settings: { "gf:v1:mouldPreset": "custom", "gf:v1:mouldCustom": 0, "gf:v1:mistakes": 5 },
      check: async (page: Page) => {
        expect(await page.getByTestId("degenerate").innerText()).toBe(
          "Current assumptions (mould score 0, 5 mistakes/sword) drop some rows to quality 0, ruined swords at the 30 XP floor. The assumption is degenerate; raise the mould score or lower mistakes.",
        );
        const quality = band(page, "1").locator("tbody tr td:nth-child(3)");
        expect(await quality.innerText()).toBe("0");
        expect(await quality.getAttribute("class")).toContain("text-destructive");
      },
    },
    {
      name: "target reached: only the summary",
      settings: { "gf:v1:level": 80, "gf:v1:target": 70 },
      check: async (page: Page) => {
        expect((await page.getByTestId("plan-summary").innerText()).split(/\n+/)).toEqual([
          "You're already there: level 80 meets a target of 70.",
          "Raise the target level in Settings → Levels & target to plan your next Giants' Foundry push.",
        ]);
        expect(await page.getByTestId("strategy-bands").count()).toBe(0);
        expect(await page.getByTestId("shopping-list").count()).toBe(0);
      },
    },
  ])("$name", async ({ settings, check }) => {
    const page = await openWith(settings);
    await check(page);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("keeps a pick whose unlock was removed, and leaves its band out of the plan", async () => {
    const page = await openWith({
      "gf:v1:target": 99,
      "gf:v1:unlocks": ["members", "sote"],
      "gf:v1:selections": { ...PICKS, "85": "adamant-rune-14-14" },
    });
    expect(await bandSummary(page, "85")).toEqual(["85 to 99 · Adamant + Rune 14:14"]);
    expect(await page.getByTestId("shopping-band-85").count()).toBe(1);

    await page.getByRole("button", { name: "Settings" }).click();
    await page.getByRole("dialog", { name: "Smithing settings" }).waitFor();
    await page.getByRole("tab", { name: "Foundry unlocks" }).click();
    await page.locator("#gf-unlock-sote").click();
    await page.keyboard.press("Escape");
    expect(await stored(page, "gf:v1:unlocks")).toEqual(["members"]);
    expect(await bandSummary(page, "85")).toEqual(["85 to 99 needs re-selection"]);
    expect(await band(page, "85").getByTestId("blocked-pick").innerText()).toMatch(
      /^Your saved pick \(Adamant \+ Rune 14:14\) can't be sourced with the current unlocks: unlock Song of the Elves\. Totals and the shopping list leave this band out until you pick another strategy \(or restore the unlock; your pick is kept\)\.$/,
    );
    const radio = page.getByRole("radio", { name: "Use Adamant + Rune 14:14 for levels 85 to 99" });
    expect(await radio.isChecked()).toBe(true);
    expect(await radio.isDisabled()).toBe(true);
    expect(await page.getByTestId("note-invalid").innerText()).toMatch(
      /^A selected strategy needs re-selection because its unlock was removed; totals and the shopping list exclude this band: 85 to 99\.$/,
    );
    expect(await band(page, "85").innerText()).toContain("Pick a strategy for 85 to 99 to build your shopping list.");
    expect(await page.getByTestId("shopping-band-85").count()).toBe(0);
    expect(await page.getByTestId("shopping-band-50").count()).toBe(1);

    // A blocked row ignores clicks; the stored pick stays.
    await band(page, "85")
      .locator("tbody tr", { has: page.getByText("Adamant + Rune 14:14", { exact: true }) })
      .click({ force: true });
    expect((await stored(page, "gf:v1:selections"))["85"]).toBe("adamant-rune-14-14");

    // After a restart the unlocks and picks are as they were left.
    await reload(page);
    expect(await bandSummary(page, "85")).toEqual(["85 to 99 needs re-selection"]);
    expect(await bandSummary(page, "50")).toEqual(["50 to 70 · Iron + Steel 14:14"]);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("deducts owned bars from the earliest band and reports the leftovers", async () => {
    const page = await openWith({ "gf:v1:selections": PICKS, "gf:v1:ownedBars": { bronze: 5, iron: 33, steel: 1 } });
    // The owned bronze and iron cover the scimitars, the battleaxes and part of the armour.
    expect(await shopBoxes(page.getByTestId("shopping-band-1"))).toEqual([
      "Horvik's Armour Shop · 2 visits · Bronze chainbody 5, Iron chainbody 6, Bronze platebody 3, Iron platebody 2, Iron platelegs 2",
    ]);
    expect(await page.getByTestId("leftovers").innerText()).toBe(
      "Leftover bars (purchase overshoot + unused owned): Steel 1",
    );
    expect(await tile(page, "To spend")).toMatch(/\n909,210\n/);
    expect(await page.getByTestId("world-visits").innerText()).toMatch(/^184 world visits/);
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
