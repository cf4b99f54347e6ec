// Draws a React tree into the test document (happy-dom) and runs updates to completion.
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export interface Mounted {
  container: HTMLElement;
  rerender(element: ReactNode): void;
  unmount(): void;
}

export function mount(element: ReactNode): Mounted {
  const container = document.createElement("div");
  document.body.appendChild(container);
  let root: Root;
  act(() => {
    root = createRoot(container);
    root.render(element);
  });
  return {
    container,
    rerender: (next) => act(() => root.render(next)),
    unmount: () => {
      act(() => root.unmount());
      container.remove();
    },
  };
}

/** Types into a React-controlled input the way a user edit arrives. */
export function typeInto(input: HTMLInputElement, text: string): void {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    setter.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

/** A number box edit the browser rejected (letters): it reports an empty value and bad input. */
export function typeRejected(input: HTMLInputElement): void {
  Object.defineProperty(input, "validity", { configurable: true, value: { ...input.validity, badInput: true } });
  try {
    typeInto(input, "");
  } finally {
    delete (input as { validity?: unknown }).validity;
  }
}

/** Moves focus out of an input, as leaving the box does. */
export function leave(input: HTMLInputElement): void {
  act(() => {
    input.dispatchEvent(new FocusEvent("focusout", { bubbles: true }));
  });
}

export { act };
