import { beforeAll, describe, expect, it } from "vitest";
import { calcUnchecked } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { SECTIONS } from "../app/registry";
import { waitForHeading } from "./support/dom";
import { useSession, waitForHydration } from "./support/session";

const session = useSession();

const SKILLS = ["herblore", "smithing", "woodcutting", "fletching"] as const;
let storageKeys: string[] = [];

beforeAll(async () => {
  await loadCalcInNode();
  storageKeys = SKILLS.flatMap((skill) =>
    (calcUnchecked(`${skill}.settingsFields`, {}) as { storageKey: string }[]).map((f) => f.storageKey),
  );
});

const TOOLS = SECTIONS.flatMap((section) => section.tools);

describe("stored settings of any shape", () => {
  it.each([
    ["out-of-range numbers", "123456789.5"],
    ["strings", '"12"'],
    ["arrays and objects", '[{"a": 1}, "members"]'],
    ["null", "null"],
    ["truncated JSON", '{"level": 4'],
  ])(
    "every key holding %s leaves every tool page working",
    async (_kind, text) => {
      const page = await session.open("/download");
      for (const { href, label } of TOOLS) {
        await page.evaluate(
          ([keys, value]) => {
            localStorage.clear();
            for (const key of keys) localStorage.setItem(key, value);
          },
          [storageKeys, text] as const,
        );
        await page.goto(session.site.url(href));
        await waitForHydration(page);
        await waitForHeading(page, label);
        // The stored values are read after the first drawing; give them that drawing.
        await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
        expect(await page.getByRole("button", { name: "Settings" }).isEnabled(), href).toBe(true);
      }
      await page.close();
      expect(session.errors).toEqual([]);
    },
    180_000,
  );
});
