// @vitest-environment happy-dom
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { leave, mount, typeInto, typeRejected } from "../testing/mount";
import type { InputBounds } from "./NumberBox";
import { NumberBox } from "./NumberBox";

afterEach(() => {
  document.body.innerHTML = "";
});

const floorToLevel: InputBounds = { min: 1, max: 99, whole: true };
const limitToLevel: InputBounds = { min: 1, max: 99, whole: false };
const limitKillRate: InputBounds = { min: 0, max: 10_000, whole: false };

function mountBox(initial: number, bounds: InputBounds) {
  let stored = initial;
  let commits = 0;
  function Holder() {
    const [value, setValue] = useState(initial);
    stored = value;
    return (
      <NumberBox
        id="box"
        value={value}
        bounds={bounds}
        onCommit={(next) => {
          commits += 1;
          setValue(next);
        }}
      />
    );
  }
  const { container } = mount(<Holder />);
  const box = container.querySelector<HTMLInputElement>("#box")!;
  return { box, stored: () => stored, commits: () => commits };
}

describe("NumberBox", () => {
  it("keeps every keystroke while typing: 99, Backspace, Backspace, 7 shows 7 and stores 7", () => {
    const { box, stored } = mountBox(99, floorToLevel);
    const seen: [string, number][] = [];
    for (const text of ["9", "", "7"]) {
      typeInto(box, text);
      seen.push([box.value, stored()]);
    }
    // The emptied box commits its lower bound yet stays empty under the cursor.
    expect(seen).toEqual([
      ["9", 9],
      ["", 1],
      ["7", 7],
    ]);
  });

  it.each([
    ["floors a level", floorToLevel, "42.9", 42],
    ["keeps a fractional level", limitToLevel, "59.5", 59.5],
    ["limits a level without flooring", limitToLevel, "120.5", 99],
    ["limits a kill rate without rounding", limitKillRate, "250.75", 250.75],
    ["limits a kill rate to 10000", limitKillRate, "99999", 10_000],
    ["empties a kill rate to 0", limitKillRate, "", 0],
  ])("commits within its bounds: %s", (_case, bounds, text, expected) => {
    const { box, stored } = mountBox(50, bounds);
    typeInto(box, text);
    expect(stored()).toBe(expected);
    expect(box.value).toBe(text);
    leave(box);
    expect(box.value).toBe(String(expected));
  });

  it("commits nothing for text that reads as no number", () => {
    const { box, stored, commits } = mountBox(40, floorToLevel);
    typeRejected(box);
    expect([stored(), commits()]).toEqual([40, 0]);
    leave(box);
    expect(box.value).toBe("40");
  });
});
