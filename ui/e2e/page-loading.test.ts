// Every tool page hydrates from the core's answers recorded with its HTML and
// loads its WebAssembly core only then; its figures with stored settings follow.
// The whole built site stays within its size budget.
import { describe, expect, it } from "vitest";
import { SECTIONS } from "../app/registry";
import { waitForHeading } from "./support/dom";
import { OUT_BUDGET_BYTES, outBytes } from "./support/out-size";
import { useSession } from "./support/session";

const session = useSession();
const TOOLS = SECTIONS.flatMap((section) => section.tools);

describe("page loading", () => {
  // A size, not a timing, so it holds on a busy machine too.
  it("keeps the whole built site within its budget", () => {
    expect(outBytes()).toBeLessThanOrEqual(OUT_BUDGET_BYTES);
  });

  it.each(TOOLS.map((tool) => [tool.href, tool.label]))(
    "%s hydrates before its core module is fetched",
    async (href, label) => {
      const html = await (await fetch(session.site.url(href))).text();
      expect(html).toContain('<script type="application/json" id="calc-answers">');
      expect(html).not.toMatch(/href="[^"]*calc-[a-z]+-[^"]*\.(wasm|js)"/);

      const page = await session.open(href);
      await waitForHeading(page, label);
      const timing = await page.evaluate(() => ({
        hydrated: performance.getEntriesByName("hydrated")[0]?.startTime,
        wasm: performance
          .getEntriesByType("resource")
          .filter((entry) => entry.name.endsWith(".wasm"))
          .map((entry) => entry.startTime),
      }));
      expect(timing.wasm).toHaveLength(1);
      expect(timing.wasm[0]).toBeGreaterThan(timing.hydrated);
      await page.close();
      expect(session.errors).toEqual([]);
    },
  );
});
