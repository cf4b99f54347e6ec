// axe-core, injected into the page, run on the page or on its open dialog.
import { createRequire } from "node:module";
import type { Page } from "playwright-core";

const AXE_SCRIPT = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

/** The impacts that fail a page: what keeps a reader from the content or a control. */
const FAILING = new Set(["serious", "critical"]);

interface Result {
  id: string;
  impact: string | null;
  help: string;
  nodes: { target: string[]; failureSummary?: string }[];
}

/**
 * The serious and critical violations axe finds in `scope` (a CSS selector, the whole page by default), one line
 * each: the rule, its help text and the elements at fault with axe's own summary. Text whose contrast axe leaves
 * undecided (a tinted or layered background) is measured here instead, and fails like a violation when it is
 * below AA.
 */
export async function seriousViolations(page: Page, scope = "html"): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: AXE_SCRIPT });
  const { violations, incomplete } = await page.evaluate(async (selector) => {
    const axe = (window as unknown as { axe: { run: (context: string, options: object) => Promise<unknown> } }).axe;
    return (await axe.run(selector, { resultTypes: ["violations", "incomplete"] })) as {
      violations: Result[];
      incomplete: Result[];
    };
  }, scope);
  const lines = violations
    .filter((violation) => FAILING.has(violation.impact ?? ""))
    .flatMap((violation) =>
      violation.nodes.map(
        (node) =>
          `${violation.id} (${violation.impact}): ${violation.help} at ${node.target.join(" ")}: ${(node.failureSummary ?? "").replace(/\s+/g, " ")}`,
      ),
    );
  const undecided = incomplete
    .filter((result) => result.id === "color-contrast")
    .flatMap((result) => result.nodes.map((node) => node.target));
  return [...lines, ...(await measuredContrastFailures(page, undecided))];
}

/**
 * Measures the text contrast of the elements axe could not decide: the text colour against the element's background
 * and those of its ancestors laid over one another (gradients read as their first colour), each faded by the
 * opacity of the boxes around it. A line for each one below 4.5 : 1 (3 : 1 for large text).
 */
function measuredContrastFailures(page: Page, targets: string[][]): Promise<string[]> {
  if (targets.length === 0) return Promise.resolve([]);
  return page.evaluate((selectors) => {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 1;
    const context = canvas.getContext("2d", { willReadFrequently: true })!;
    /** Any CSS colour (oklab, color-mix results included) as sRGB 0..255 with alpha 0..1. */
    function rgba(css: string): [number, number, number, number] {
      context.clearRect(0, 0, 1, 1);
      context.fillStyle = "#000";
      context.fillStyle = css;
      context.fillRect(0, 0, 1, 1);
      const [r, g, b, a] = context.getImageData(0, 0, 1, 1).data;
      return [r, g, b, a / 255];
    }
    const over = (top: number[], below: number[]) => [0, 1, 2].map((i) => top[i] * top[3] + below[i] * (1 - top[3]));
    const luminance = (rgb: number[]) => {
      const [r, g, b] = rgb.map((channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const failures: string[] = [];
    for (const target of selectors) {
      const element = document.querySelector(target[target.length - 1]);
      if (!element || !(element.textContent ?? "").trim()) continue;
      const layers: number[][] = [];
      let opacity = 1;
      for (let box: Element | null = element; box; box = box.parentElement) {
        const style = getComputedStyle(box);
        opacity *= parseFloat(style.opacity);
        const gradient = /(?:rgb|oklab|oklch|color|hsl)a?\([^)]*\)/.exec(style.backgroundImage)?.[0];
        if (gradient) layers.push(rgba(gradient));
        layers.push(rgba(style.backgroundColor));
      }
      let background = [255, 255, 255];
      for (const layer of layers.reverse()) background = over(layer, background);
      const style = getComputedStyle(element);
      const text = rgba(style.color);
      const foreground = over([text[0], text[1], text[2], text[3] * opacity], background);
      const [light, dark] = [luminance(foreground), luminance(background)].sort((a, b) => b - a);
      const ratio = (light + 0.05) / (dark + 0.05);
      const size = parseFloat(style.fontSize);
      const large = size >= 24 || (size >= 18.66 && parseInt(style.fontWeight, 10) >= 700);
      if (ratio < (large ? 3 : 4.5)) {
        const hex = (rgb: number[]) => "#" + rgb.map((c) => Math.round(c).toString(16).padStart(2, "0")).join("");
        failures.push(
          `color-contrast (measured): ${ratio.toFixed(2)}:1, ${hex(foreground)} on ${hex(background)} at ${target.join(" ")}: "${(element.textContent ?? "").trim().slice(0, 40)}"`,
        );
      }
    }
    return failures;
  }, targets);
}
