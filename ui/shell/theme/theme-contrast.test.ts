// The colour tokens read at WCAG AA in both themes: text at 4.5 : 1 on the surfaces and tints it is drawn on, and
// what marks a control (its focus ring, a field's edge) at 3 : 1 against every surface a control sits on.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

const CSS = readFileSync(new URL("./theme.css", import.meta.url), "utf8");

type Rgba = [number, number, number, number];

/** The hexadecimal token values of one block of the style sheet (`:root` or `.dark`). */
function tokens(selector: string): Record<string, Rgba> {
  const block = new RegExp(`^${selector.replace(".", "\\.")} \\{([^}]*)\\}`, "m").exec(CSS)?.[1] ?? "";
  const found: Record<string, Rgba> = {};
  for (const [, name, hex] of block.matchAll(/--([a-z-]+):\s*#([0-9a-f]+);/g)) {
    const full = hex.length <= 4 ? [...hex].map((digit) => digit + digit).join("") : hex;
    const channels = [0, 2, 4, 6].map((at) => parseInt(full.slice(at, at + 2) || "ff", 16));
    found[name] = [channels[0], channels[1], channels[2], channels[3] / 255];
  }
  return found;
}

const LIGHT = tokens(":root");
const DARK = { ...LIGHT, ...tokens(".dark") };

/** `top` at `alpha` of its own opacity laid over the opaque `below`. */
function over(top: Rgba, below: Rgba, alpha = 1): Rgba {
  const a = top[3] * alpha;
  return [0, 1, 2].map((i) => top[i] * a + below[i] * (1 - a)).concat(1) as Rgba;
}

function luminance([r, g, b]: Rgba): number {
  const linear = (channel: number) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(a: Rgba, b: Rgba): number {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

const SURFACES = ["background", "card", "popover", "muted"];

describe.each([
  ["light", LIGHT],
  ["dark", DARK],
] as const)("the %s theme", (_name, t) => {
  const surface = (name: string) => over(t[name], t.background);

  it.each(["ring", "input"])("--%s marks a control at 3 : 1 on every surface", (token) => {
    for (const name of SURFACES)
      expect(contrast(over(t[token], surface(name)), surface(name))).toBeGreaterThanOrEqual(3);
  });

  it.each([
    // text, its tint (token and strength) or none, the surface under both
    ["foreground", null, "background"],
    ["muted-foreground", null, "muted"],
    ["muted-foreground", null, "card"],
    // A chip or a notice: coloured text on a 10 % tint of its own colour.
    ["primary", 0.1, "card"],
    ["primary", 0.1, "background"],
    ["destructive", 0.1, "card"],
    ["destructive", 0.1, "background"],
    ["lye", 0.1, "card"],
    ["mox", 0.1, "card"],
    ["aga", 0.1, "card"],
    // A selected entry's rank: muted text on the 15 % primary tint is too faint, so the rank turns foreground.
    ["foreground", 0.15, "card"],
  ] as const)("--%s (on a tint of %s) over --%s reads at 4.5 : 1", (text, tint, under) => {
    const base = surface(under);
    const behind = tint === null ? base : over(t[text === "foreground" ? "primary" : text], base, tint);
    expect(contrast(over(t[text], behind), behind)).toBeGreaterThanOrEqual(4.5);
  });
});
