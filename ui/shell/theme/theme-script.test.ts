// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { THEME_SCRIPT } from "./theme-script";

const root = document.documentElement;

afterEach(() => {
  localStorage.clear();
  root.className = "";
  root.style.colorScheme = "";
});

describe("pre-paint theme script", () => {
  it.each([
    [null, "dark"],
    ["", "dark"],
    ["dark", "dark"],
    ["light", "light"],
    ["blue", "dark"],
    ["system", "dark"],
    ["Light", "dark"],
  ])("stored %j paints %s and leaves storage as it was", (stored, theme) => {
    if (stored !== null) localStorage.setItem("theme", stored);
    root.className = "light dark";
    new Function(THEME_SCRIPT)();
    expect(root.className).toBe(theme);
    expect(root.style.colorScheme).toBe(theme);
    expect(localStorage.getItem("theme")).toBe(stored);
  });
});
