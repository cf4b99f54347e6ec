// The desktop program's window driven through WebKitWebDriver (Debian's
// webkit2gtk-driver), as the window tests drive it: the driver started on a free
// loopback port with automation allowed and a private home, one session whose
// browser is the program itself, its input sent as X events. Needs a display
// (make bench runs it under Xvfb) and xdotool.
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { freePort } from "../e2e/support/site";
import { centreOf, sleep, type Driver, type Key } from "./input-driver";

/** X key names (xdotool) of the named keys the benchmark presses. */
const X_KEYS: Record<string, string> = {
  Backspace: "BackSpace",
  Enter: "Return",
  Escape: "Escape",
  End: "End",
  ArrowUp: "Up",
  ArrowDown: "Down",
  Control: "ctrl",
  Shift: "shift",
};

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" }).trim();

export interface DesktopWindow extends Driver {
  /** Loads a page of the program's bundle ("/herblore/bank-xp") and returns once it has loaded. */
  navigate(path: string): Promise<void>;
  close(): Promise<void>;
}

export async function openDesktopWindow(program: string): Promise<DesktopWindow> {
  const home = mkdtempSync(join(tmpdir(), "harthwick-bench-window-"));
  for (const dir of ["run", "data", "cache"]) mkdirSync(join(home, dir));
  chmodSync(join(home, "run"), 0o700);
  const port = await freePort();
  const driver: ChildProcess = spawn("WebKitWebDriver", [`--port=${port}`], {
    stdio: "ignore",
    env: {
      ...process.env,
      HARTHWICK_ALLOW_AUTOMATION: "1",
      XDG_RUNTIME_DIR: join(home, "run"),
      XDG_DATA_HOME: join(home, "data"),
      XDG_CACHE_HOME: join(home, "cache"),
      GSK_RENDERER: process.env.GSK_RENDERER ?? "cairo",
      NO_AT_BRIDGE: "1",
    },
  });
  const base = `http://127.0.0.1:${port}`;
  const send = async (method: string, path: string, body?: unknown): Promise<unknown> => {
    const reply = await fetch(`${base}${path}`, {
      method,
      headers: body === undefined ? undefined : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = (await reply.json()) as { value: unknown };
    if (!reply.ok) throw new Error(`WebDriver ${method} ${path}: ${reply.status} ${JSON.stringify(json.value)}`);
    return json.value;
  };
  const stop = () => {
    driver.kill("SIGTERM");
    rmSync(home, { recursive: true, force: true, maxRetries: 5 });
  };

  let session = "";
  try {
    for (let i = 0; ; i++) {
      try {
        if ((await fetch(`${base}/status`)).ok) break;
      } catch {
        if (i > 100) throw new Error("WebKitWebDriver did not start");
      }
      await sleep(50);
    }
    const created = (await send("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: program, args: [] } } },
    })) as { sessionId: string };
    session = `/session/${created.sessionId}`;
    await send("POST", `${session}/timeouts`, { script: 120_000, pageLoad: 120_000 });
  } catch (error) {
    stop();
    throw error;
  }

  const evaluate = async <T>(expression: string): Promise<T> => {
    const answer = (await send("POST", `${session}/execute/async`, {
      script: `const done = arguments[0];
        Promise.resolve().then(() => ${expression}).then(
          (value) => done({ ok: true, value: value === undefined ? null : value }),
          (error) => done({ ok: false, error: String(error && error.stack || error) }));`,
      args: [],
    })) as { ok: boolean; value?: T; error?: string };
    if (!answer.ok) throw new Error(`in the window: ${answer.error}`);
    return answer.value as T;
  };
  // WebKitGTK's driver answers "unsupported operation" to Actions, Element Click and Element Send Keys
  // for this window, so clicks and keys go in as X input events (xdotool), like a user's. The web view
  // fills the window, so page coordinates are window coordinates.
  let window = "";
  for (let i = 0; i < 600 && !window; i++) {
    window = xdotool("search", "--onlyvisible", "--name", "^Harthwick$").split("\n")[0] ?? "";
    if (!window) await sleep(50);
  }
  if (!window) throw new Error("no window titled Harthwick");
  xdotool("windowfocus", "--sync", window);
  const keyName = (key: Key) =>
    key
      .split("+")
      .map((part) => X_KEYS[part] ?? part)
      .join("+");

  return {
    evaluate,
    async click(target) {
      const at = await centreOf({ evaluate } as Driver, target);
      xdotool("mousemove", "--window", window, String(Math.round(at.x)), String(Math.round(at.y)), "click", "1");
    },
    async press(key) {
      xdotool("key", "--clearmodifiers", keyName(key));
    },
    async navigate(path) {
      const url = `harthwick://localhost${path}`;
      await send("POST", `${session}/url`, { url });
      // The driver can report an earlier load as done: wait for this page's own.
      for (let i = 0; i < 400; i++) {
        try {
          if (
            await evaluate<boolean>(`location.href === ${JSON.stringify(url)} && document.readyState === "complete"`)
          ) {
            // Key events go to the focused window: make sure it is this one.
            xdotool("windowfocus", "--sync", window);
            return;
          }
        } catch {
          // asked while the previous page was unloading
        }
        await sleep(50);
      }
      throw new Error(`${url} did not load`);
    },
    async close() {
      try {
        if (session) await send("DELETE", session);
      } finally {
        stop();
      }
    },
  };
}
