// @vitest-environment happy-dom
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, mount } from "../testing/mount";
import { PageErrorBoundary } from "./PageErrorBoundary";

afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

describe("page error boundary", () => {
  it("shows the error panel, logs the error once, and draws the page again on Try again", () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("table exploded");
    let broken = true;
    function Page() {
      if (broken) throw failure;
      return <p>tool body</p>;
    }
    const { container } = mount(
      <MemoryRouter>
        <PageErrorBoundary resetKey="/herblore/bank-xp">
          <Page />
        </PageErrorBoundary>
      </MemoryRouter>,
    );
    expect(container.querySelector("h1")?.textContent).toBe("Something went wrong");
    expect(container.querySelector('a[href="/"]')?.textContent).toBe("Back to home");
    expect(logged.mock.calls.filter((call) => call[0] === failure)).toHaveLength(1);

    broken = false;
    const retry = [...container.querySelectorAll("button")].find((b) => b.textContent === "Try again")!;
    act(() => retry.click());
    expect(container.textContent).toBe("tool body");
  });
});
