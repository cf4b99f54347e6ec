import { beforeAll, describe, expect, it } from "vitest";
import { calc } from "./index";
import { loadCalcInNode } from "./node";

beforeAll(() => loadCalcInNode());

const shown = (value: number | null, digits: number) =>
  value === null
    ? "—"
    : new Intl.NumberFormat("en-US", { maximumFractionDigits: digits, minimumFractionDigits: 0 }).format(value);

describe("woodcutting and fletching plans through WebAssembly", () => {
  it("reproduces the first-visit Logs to Level table", () => {
    const plan = calc("woodcutting.logsToLevelPlan", {});
    expect(plan.effectiveAxe).toBe("rune");
    const table = plan.rows.map(({ tree, cells, rates }) => [
      tree.name,
      shown(cells.xpPerLog, 1),
      shown(cells.chopRatePerHour, 1),
      shown(cells.xpPerHour, 1),
      shown(cells.logsToTarget, 0),
      shown(cells.hoursToTarget, 1),
      rates.eligible,
    ]);
    expect(table).toEqual([
      ["Oak", "37.5", "1,500", "56,250", "340,286", "226.9", true],
      ["Willow", "67.5", "802.7", "54,184.6", "189,048", "235.5", true],
      ["Teak", "85", "—", "—", "—", "—", true],
      ["Maple", "100", "404.3", "40,429.7", "127,607", "315.6", true],
      ["Mahogany", "125", "—", "—", "—", "—", true],
      ["Yew", "175", "205.1", "35,888.7", "72,919", "355.6", true],
      ["Magic", "250", "99.6", "24,902.3", "51,043", "512.4", false],
      ["Redwood", "380", "99.6", "37,851.6", "33,581", "337.1", false],
    ]);
  });

  it("reproduces the first-visit Vale Totems table", () => {
    const plan = calc("fletching.valeTotemsPlan", {});
    const table = plan.rows.map(({ totemLog, cells: { banked } }) => [
      totemLog.name,
      shown(banked.xpPerRun, 1),
      `${shown(banked.cycleSeconds, 0)} s`,
      shown(banked.runsPerHour, 1),
      shown(banked.fletchingXpPerHour, 1),
      shown(banked.logsToTarget, 0),
      shown(banked.hoursToTarget, 1),
    ]);
    expect(table).toEqual([
      ["Oak logs", "2,038.4", "320 s", "11.3", "22,932", "104,825", "232.9"],
      ["Willow logs", "5,075.2", "320 s", "11.3", "57,096", "42,102", "93.6"],
      ["Maple logs", "8,057.6", "320 s", "11.3", "90,648", "26,519", "58.9"],
      ["Yew logs", "13,081.6", "320 s", "11.3", "147,168", "16,334", "36.3"],
      ["Magic logs", "24,828.8", "320 s", "11.3", "279,324", "8,606", "19.1"],
      ["Redwood logs", "30,297.6", "320 s", "11.3", "340,848", "7,053", "15.7"],
    ]);
    expect(plan.rows[0].cells.selfSufficient.gatherSecondsPerRun).toBe(96);
    expect(plan.rows[5].rates.selfSufficient).toBeNull();
  });
});
