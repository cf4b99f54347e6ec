// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, mount } from "../testing/mount";
import { Hint } from "./tooltip";

vi.mock("./HintBubble", () => ({
  default: ({ id, label }: { id: string; label: string }) => (
    <div role="tooltip" id={id}>
      {label}
    </div>
  ),
}));

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

const pointer = (type: string, target: Element, init: PointerEventInit = {}) =>
  act(() => void target.dispatchEvent(new PointerEvent(type, { bubbles: true, pointerType: "mouse", ...init })));
const hover = (target: Element) => {
  pointer("pointerover", target);
  pointer("pointermove", target);
};
const leave = (target: Element) => pointer("pointerout", target, { relatedTarget: document.body });
/** Lets timers run and the lazily loaded bubble arrive. */
const wait = async (ms: number) => {
  await act(async () => {
    vi.advanceTimersByTime(ms);
  });
  await act(async () => {});
};
const tooltip = () => document.querySelector('[role="tooltip"]');

function Buttons({ onClick }: { onClick?: () => void }) {
  return (
    <>
      <Hint label="First hint">
        <button type="button" aria-describedby="own-note" onClick={onClick}>
          first
        </button>
      </Hint>
      <Hint label="Second hint">
        <button type="button">second</button>
      </Hint>
    </>
  );
}

describe("Hint", () => {
  it("opens after the hover delay, describes the same trigger node, and Escape closes it", async () => {
    const { container } = mount(<Buttons />);
    const [first] = container.querySelectorAll("button");
    hover(first);
    await wait(299);
    expect(tooltip()).toBeNull();
    await wait(1);
    expect(tooltip()?.textContent).toBe("First hint");
    expect(container.querySelectorAll("button")[0]).toBe(first);
    expect(first.getAttribute("aria-describedby")).toBe(`own-note ${tooltip()!.id}`);

    act(() => void document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(tooltip()).toBeNull();
    expect(first.getAttribute("aria-describedby")).toBe("own-note");
  });

  it("opens the next hint without delay right after one was shown, and with it again later", async () => {
    const { container } = mount(<Buttons />);
    const [first, second] = container.querySelectorAll("button");
    hover(first);
    await wait(300);
    leave(first);
    expect(tooltip()).toBeNull();
    await wait(100);
    hover(second);
    await wait(0);
    expect(tooltip()?.textContent).toBe("Second hint");
    leave(second);
    await wait(300);
    hover(first);
    await wait(0);
    expect(tooltip()).toBeNull();
    await wait(300);
    expect(tooltip()?.textContent).toBe("First hint");
  });

  it("closes on pointer down, runs the child's own click, and stays closed while the pointer rests", async () => {
    const clicked = vi.fn();
    const { container } = mount(<Buttons onClick={clicked} />);
    const [first] = container.querySelectorAll("button");
    hover(first);
    await wait(300);
    pointer("pointerdown", first);
    act(() => first.click());
    expect(clicked).toHaveBeenCalledOnce();
    expect(tooltip()).toBeNull();
    pointer("pointermove", first);
    await wait(600);
    expect(tooltip()).toBeNull();
  });

  it("ignores touch, and closes when the trigger goes away", async () => {
    const { container, rerender } = mount(<Buttons />);
    const [first] = container.querySelectorAll("button");
    pointer("pointermove", first, { pointerType: "touch" });
    await wait(600);
    expect(tooltip()).toBeNull();
    hover(first);
    await wait(300);
    expect(tooltip()).not.toBeNull();
    rerender(null);
    expect(tooltip()).toBeNull();
  });
});
