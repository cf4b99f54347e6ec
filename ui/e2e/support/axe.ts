// axe-core, injected into the page, run on the page or on its open dialog.
import { createRequire } from "node:module";
import type { Page } from "playwright-core";

const AXE_SCRIPT = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

/** The impacts that fail a page: what keeps a reader from the content or a control. */
const FAILING = new Set(["serious", "critical"]);

interface Violation {
  id: string;
  impact: string | null;
  help: string;
  nodes: { target: string[]; failureSummary?: string }[];
}

/**
 * The serious and critical violations axe finds in `scope` (a CSS selector, the whole page by default), one line
 * each: the rule, its help text and the elements at fault with axe's own summary.
 */
export async function seriousViolations(page: Page, scope = "html"): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: AXE_SCRIPT });
  const violations = await page.evaluate(async (selector) => {
    const axe = (window as unknown as { axe: { run: (context: string, options: object) => Promise<unknown> } }).axe;
    const result = (await axe.run(selector, { resultTypes: ["violations"] })) as { violations: Violation[] };
    return result.violations;
  }, scope);
  return violations
    .filter((violation) => FAILING.has(violation.impact ?? ""))
    .flatMap((violation) =>
      violation.nodes.map(
        (node) =>
          `${violation.id} (${violation.impact}): ${violation.help} at ${node.target.join(" ")}: ${(node.failureSummary ?? "").replace(/\s+/g, " ")}`,
      ),
    );
}
