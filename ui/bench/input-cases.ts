// The inputs the input benchmark times on each tool page, written against the
// small Driver of input-driver.ts so that Chromium and the desktop window run the same ones.
import { clickOn, count, css, type Driver, fill, focus, settle, type, waitUntil } from "./input-driver";

export interface Change {
  /** Sets the page up before the first change (outside the measured windows). */
  prepare?: (driver: Driver) => Promise<void>;
  /** Before each change, outside its window (opening the list a choice is made in). */
  before?: (driver: Driver, run: number) => Promise<void>;
  /** One change; `run` counts from 0, so changes alternate on its parity. */
  change: (driver: Driver, run: number) => Promise<void>;
  /** After the window closes (closing what the change opened). */
  after?: (driver: Driver) => Promise<void>;
  /** What the change opens: it must be on screen in the first frame after the change's task. */
  opens?: string;
  /** A condition the window waits for before it closes: content mounted after the first frame. */
  ready?: string;
}

export interface PageCase {
  path: string;
  heading: string;
  storage?: Record<string, string>;
  inputs: Record<string, Change>;
}

const DIALOG = '[role="dialog"]';
const PICKER_OPTION = '[data-radix-popper-content-wrapper] [role="option"]';

/** Closes an open dialog or list (a picker left open would take the next click to close itself). */
async function closeDialogs(driver: Driver): Promise<void> {
  for (const open of [PICKER_OPTION, DIALOG]) {
    if ((await count(driver, css(open))) > 0) await driver.press("Escape");
    await waitUntil(driver, `document.querySelector('${open}') === null`);
  }
}

async function openSettings(driver: Driver, tab: string): Promise<void> {
  if ((await count(driver, css(DIALOG))) === 0) await clickOn(driver, { css: "button", text: "Settings" });
  await clickOn(driver, { css: `${DIALOG} [role="tab"]`, text: tab });
  await settle(driver);
}

/** Types a level digit by digit: 9 → 99 and back, one key press per change. */
function typeLevel(tab: string, box: string): Change {
  return {
    async prepare(driver) {
      await openSettings(driver, tab);
      await fill(driver, css(box), "9");
      await driver.press("End");
    },
    change: (driver, run) => driver.press(run % 2 === 0 ? "9" : "Backspace"),
  };
}

/** Flips the first switch of a settings tab on and off. */
function flipSwitch(tab: string): Change {
  return {
    prepare: (driver) => openSettings(driver, tab),
    change: (driver) => clickOn(driver, css(`${DIALOG} [role="tabpanel"] [role="switch"]:not([disabled])`)),
  };
}

/** Steps a native list (a <select>) down and up with the arrow keys. */
function stepSelect(tab: string | null, selector: string): Change {
  return {
    async prepare(driver) {
      if (tab) await openSettings(driver, tab);
      await focus(driver, css(selector));
    },
    change: (driver, run) => driver.press(run % 2 === 0 ? "ArrowDown" : "ArrowUp"),
  };
}

/** Clicks the first and second of a set of choices in turn (rows of a table, segments). */
function alternate(selector: string): Change {
  return {
    prepare: closeDialogs,
    change: (driver, run) => clickOn(driver, css(selector, run % 2 === 0 ? 1 : 0)),
  };
}

const OPEN_SETTINGS: Change = {
  prepare: closeDialogs,
  change: (driver) => clickOn(driver, { css: "button", text: "Settings" }),
  opens: DIALOG,
  // The active tab's content, which may mount after the dialog's first frame.
  ready: `document.querySelector('${DIALOG} [role="tabpanel"]')?.childElementCount > 0`,
  after: closeDialogs,
};

const OPEN_COMMAND_MENU: Change = {
  async prepare(driver) {
    await closeDialogs(driver);
    // Ctrl+K is the text's own in a text box.
    await driver.evaluate("document.activeElement?.blur()");
  },
  change: (driver) => driver.press("Control+k"),
  opens: `${DIALOG} [cmdk-input]`,
  after: closeDialogs,
};

const LEVELS = "Levels & target";

const common = (inputs: Record<string, Change>): Record<string, Change> => ({
  ...inputs,
  "open the dialog": OPEN_SETTINGS,
  "open the command menu": OPEN_COMMAND_MENU,
});

export const PAGES: PageCase[] = [
  {
    path: "/herblore/bank-xp",
    heading: "Bank XP",
    inputs: common({
      "type a level": typeLevel("Levels & farming", "#farming-level"),
      "flip a switch": flipSwitch("Potions"),
      "pick from a list": stepSelect("Levels & farming", "#herblore-compost"),
    }),
  },
  {
    path: "/herblore/monster-xp",
    heading: "Monster XP",
    storage: { "hc:monsterId": "2" },
    inputs: common({
      "type a level": typeLevel("Levels & farming", "#farming-level"),
      "flip a switch": flipSwitch("Potions"),
      "type the kill rate": {
        async prepare(driver) {
          await closeDialogs(driver);
          await focus(driver, css("#kills-per-hour"));
          await driver.press("End");
        },
        change: (driver, run) => driver.press(run % 2 === 0 ? "7" : "Backspace"),
      },
      "type the session hours": {
        async prepare(driver) {
          await closeDialogs(driver);
          await focus(driver, css("#session-hours"));
          await driver.press("End");
        },
        change: (driver, run) => driver.press(run % 2 === 0 ? "2" : "Backspace"),
      },
      "open the picker": {
        prepare: closeDialogs,
        change: (driver) => clickOn(driver, css("#monster")),
        opens: PICKER_OPTION,
        async after(driver) {
          await driver.press("Escape");
          await waitUntil(driver, `document.querySelector('${PICKER_OPTION}') === null`);
        },
      },
      "choose in the picker": {
        async before(driver) {
          await clickOn(driver, css("#monster"));
          await waitUntil(driver, `document.querySelector('${PICKER_OPTION}') !== null`);
          await settle(driver);
        },
        async change(driver, run) {
          await type(driver, run % 2 === 0 ? "nechryael" : "aberrant", 30);
          await driver.press("Enter");
        },
      },
    }),
  },
  {
    path: "/smithing/blast-furnace",
    heading: "Blast Furnace",
    inputs: common({
      "type a level": typeLevel(LEVELS, `${DIALOG} input[id*="current"]`),
      "flip a switch": flipSwitch("Blast Furnace"),
      "pick from a list": alternate('input[name="bf-bar"]:not([disabled])'),
    }),
  },
  {
    path: "/smithing/giants-foundry",
    heading: "Giants' Foundry",
    inputs: common({
      "type a level": typeLevel(LEVELS, `${DIALOG} input[id*="target"]`),
      "flip a switch": flipSwitch("Foundry unlocks"),
      "pick from a list": alternate('table input[type="radio"]:not([disabled])'),
    }),
  },
  {
    path: "/fletching/vale-totems",
    heading: "Vale Totems",
    inputs: common({
      "type a level": typeLevel(LEVELS, `${DIALOG} input[id*="target"]`),
      "flip a switch": flipSwitch("Vale Totems"),
      "pick from a list": alternate('[role="group"] button'),
    }),
  },
  {
    path: "/woodcutting/logs-to-level",
    heading: "Logs to Level",
    inputs: common({
      "type a level": typeLevel(LEVELS, `${DIALOG} input[id*="target"]`),
      "flip a switch": flipSwitch("Axe & modifiers"),
      "pick from a list": stepSelect("Axe & modifiers", `${DIALOG} select`),
    }),
  },
  {
    path: "/woodcutting/gather-time",
    heading: "Gather Time",
    inputs: common({
      "type a level": typeLevel(LEVELS, `${DIALOG} input[id*="target"]`),
      "flip a switch": flipSwitch("Axe & modifiers"),
      "pick from a list": stepSelect("Axe & modifiers", `${DIALOG} select`),
    }),
  },
];
