// @vitest-environment happy-dom
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { act, leave, mount, typeInto, typeRejected } from "../testing/mount";
import { calc } from "../../lib/calc";
import { loadCalcInNode } from "../../lib/calc/node";
import { LevelsAndTargetTab, type LevelsState } from "./LevelsAndTargetTab";

beforeAll(() => loadCalcInNode());
afterEach(() => {
  document.body.innerHTML = "";
});

/** The level rows of the Woodcutting settings, as its holder hands them out. */
function levelRows() {
  const row = (field: string) => calc("woodcutting.settingsFields", {}).find((r) => r.field === field)!;
  return { currentLevel: row("currentLevel"), currentXp: row("currentXp"), targetLevel: row("targetLevel") };
}

/** The block bound to a plain state holder, as a skill's settings holder binds it. */
function mountTab(initial: LevelsState) {
  let state = initial;
  function Holder() {
    const [current, setCurrent] = useState(initial);
    state = current;
    const patch = (part: Partial<LevelsState>) => setCurrent((previous) => ({ ...previous, ...part }));
    return (
      <LevelsAndTargetTab
        skillName="Woodcutting"
        idPrefix="woodcutting"
        state={current}
        fields={levelRows()}
        actions={{
          setCurrentLevel: (currentLevel) => patch({ currentLevel }),
          setCurrentXp: (currentXp) => patch({ currentXp }),
          setXpMode: (xpMode) => patch({ xpMode }),
          setTargetLevel: (targetLevel) => patch({ targetLevel }),
        }}
      />
    );
  }
  const { container } = mount(<Holder />);
  const box = (id: string) => container.querySelector<HTMLInputElement>(`#woodcutting-${id}`);
  return { container, box, state: () => state };
}

const LEVEL_MODE: LevelsState = { currentLevel: 40, currentXp: null, xpMode: false, targetLevel: 70 };

describe("LevelsAndTargetTab", () => {
  it("shows the level boxes with their ids and bounds in level mode", () => {
    const { container, box } = mountTab(LEVEL_MODE);
    expect(container.textContent).toContain("Current Woodcutting");
    expect(box("current-level")!.value).toBe("40");
    expect(box("current-level")!.min).toBe("1");
    expect(box("current-level")!.max).toBe("99");
    expect(box("target-level")!.value).toBe("70");
    expect(box("current-xp")).toBeNull();
    expect(container.querySelectorAll('[role="slider"][aria-label="Target level"]')).toHaveLength(1);
  });

  it.each([
    ["", 1],
    ["42.9", 42],
    ["120", 99],
    ["0", 1],
    ["-5", 1],
  ])("a level box edited to %j stores %i, keeps the text and shows the level once left", (text, level) => {
    const { box, state } = mountTab(LEVEL_MODE);
    typeInto(box("target-level")!, text);
    expect(state().targetLevel).toBe(level);
    expect(box("target-level")!.value).toBe(text);
    leave(box("target-level")!);
    expect(box("target-level")!.value).toBe(String(level));
  });

  it("a level box ignores letters", () => {
    const { box, state } = mountTab(LEVEL_MODE);
    typeRejected(box("current-level")!);
    expect(state().currentLevel).toBe(40);
  });

  it("shows the stored level's XP in exact-XP mode until XP is typed; 0 reads level 1", () => {
    const { box, state, container } = mountTab({ ...LEVEL_MODE, xpMode: true });
    const readout = () => container.querySelector('[data-testid="woodcutting-xp-level"]')!.textContent;
    expect(box("current-xp")!.value).toBe("37224");
    expect(readout()).toBe("= level 40");
    typeInto(box("current-xp")!, "0");
    expect(state().currentXp).toBe(0);
    expect(readout()).toBe("= level 1");
    typeInto(box("current-xp")!, "250000000");
    expect(state().currentXp).toBe(200_000_000);
    expect(readout()).toBe("= level 99");
    typeRejected(box("current-xp")!);
    expect(state().currentXp).toBe(200_000_000);
  });

  it("switches modes with the segmented buttons", () => {
    const { container, box, state } = mountTab(LEVEL_MODE);
    const button = (label: string) => [...container.querySelectorAll("button")].find((b) => b.textContent === label)!;
    expect(button("Level").getAttribute("aria-pressed")).toBe("true");
    act(() => button("Exact XP").click());
    expect(state().xpMode).toBe(true);
    expect(button("Exact XP").getAttribute("aria-pressed")).toBe("true");
    expect(box("current-xp")).not.toBeNull();
    expect(box("current-level")).toBeNull();
  });
});
