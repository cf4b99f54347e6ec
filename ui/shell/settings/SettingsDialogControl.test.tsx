// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { act, mount } from "../testing/mount";
import { createSettingsOpener } from "./opener";
import { SettingsDialogControl } from "./SettingsDialogControl";
import { SettingsDialogFrame, type SettingsDialogProps } from "./SettingsDialogFrame";

afterEach(() => {
  document.body.innerHTML = "";
});

type Tab = "levels" | "axe";

const TABS = [
  { value: "levels", label: "Levels & target" },
  { value: "axe", label: "Axe & modifiers" },
] as const;

function TestDialog(props: SettingsDialogProps<Tab>) {
  return (
    <SettingsDialogFrame {...props} idPrefix="test" title="Test settings" description="For the tests." tabs={TABS}>
      <p data-testid="panel">{props.tab}</p>
    </SettingsDialogFrame>
  );
}

/** A dialog module that arrives only when the test lets it, like code fetched on first use. */
function slowModule() {
  let release = () => {};
  const arrived = new Promise<void>((resolve) => (release = resolve));
  const load = () => arrived.then(() => ({ default: TestDialog }));
  return { load, release };
}

const panel = () => document.querySelector('[data-testid="panel"]')?.textContent ?? null;
const settingsButton = () => [...document.querySelectorAll("button")].find((b) => b.textContent === "Settings")!;
const tab = (label: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('[role="tab"]')].find((b) => b.textContent === label)!;

async function settle(release?: () => void) {
  await act(async () => {
    release?.();
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

describe("SettingsDialogControl", () => {
  it("opens on the asked tab when the opener is the very first click, before the dialog code is in", async () => {
    const opener = createSettingsOpener<Tab>("levels");
    const { load, release } = slowModule();
    mount(<SettingsDialogControl load={load} initialTab="levels" opener={opener} />);
    act(() => opener.open("axe"));
    expect(panel()).toBeNull();
    await settle(release);
    expect(panel()).toBe("axe");
    expect(tab("Axe & modifiers").getAttribute("aria-selected")).toBe("true");
  });

  it("opens on its initial tab from the button, switches tabs, and gives focus back on close", async () => {
    const opener = createSettingsOpener<Tab>("levels");
    const { load, release } = slowModule();
    mount(<SettingsDialogControl load={load} initialTab="levels" opener={opener} />);
    act(() => opener.open("axe"));
    await settle(release);
    act(() => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    await settle();
    expect(panel()).toBeNull();
    expect(document.activeElement).toBe(settingsButton());

    act(() => settingsButton().click());
    await settle();
    expect(panel()).toBe("levels");
    act(() => tab("Axe & modifiers").click());
    expect(panel()).toBe("axe");
  });

  it("focuses the tab it opened on, and gives focus back to the card control that opened it", async () => {
    const opener = createSettingsOpener<Tab>("levels");
    const { load, release } = slowModule();
    release();
    mount(
      <>
        <SettingsDialogControl load={load} initialTab="levels" opener={opener} />
        <button type="button" onClick={() => opener.open("axe")}>
          Axe chip
        </button>
      </>,
    );
    const chip = [...document.querySelectorAll("button")].find((b) => b.textContent === "Axe chip")!;
    chip.focus();
    act(() => chip.click());
    await settle();
    expect(document.activeElement).toBe(tab("Axe & modifiers"));
    act(() => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    await settle();
    expect(panel()).toBeNull();
    expect(document.activeElement).toBe(chip);
  });

  it("reopens on the last tab when asked to keep it", async () => {
    const { load, release } = slowModule();
    release();
    mount(<SettingsDialogControl load={load} initialTab="levels" keepLastTab />);
    act(() => settingsButton().click());
    await settle();
    act(() => tab("Axe & modifiers").click());
    act(() => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    await settle();
    act(() => settingsButton().click());
    await settle();
    expect(panel()).toBe("axe");
  });
});

describe("createSettingsOpener", () => {
  it("keeps one opener, the last registered; a stale unregister leaves the newer one; no opener does nothing", () => {
    const opener = createSettingsOpener<Tab>("levels");
    const calls: string[] = [];
    expect(() => opener.open("axe")).not.toThrow();
    const unregisterFirst = opener.register((t) => calls.push(`first:${t}`));
    const unregisterSecond = opener.register((t) => calls.push(`second:${t}`));
    opener.open();
    unregisterFirst();
    opener.open("axe");
    unregisterSecond();
    opener.open("axe");
    expect(calls).toEqual(["second:levels", "second:axe"]);
  });
});
