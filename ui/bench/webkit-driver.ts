// The desktop program's window driven through WebKitWebDriver (Debian's
// webkit2gtk-driver), as the window tests drive it: the driver started on a free
// loopback port with automation allowed and a private home, one session whose
// browser is the program itself. Needs a display (make bench runs it under Xvfb).
import { spawn, type ChildProcess } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { find, sleep, type Driver, type Key } from "./input-driver";

/** The W3C WebDriver key values of the named keys the benchmark presses. */
const KEYS: Record<string, string> = {
  Backspace: "\uE003",
  Enter: "\uE007",
  Escape: "\uE00C",
  End: "\uE010",
  ArrowUp: "\uE013",
  ArrowDown: "\uE015",
  Control: "\uE009",
  Shift: "\uE008",
};

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const address = probe.address();
      const port = typeof address === "object" && address ? address.port : 0;
      probe.close(() => resolve(port));
    });
  });
}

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
      GSK_RENDERER: "cairo",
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
    rmSync(home, { recursive: true, force: true });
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
  // WebKitGTK's driver does not support Actions: clicks and keys go through Element Click
  // and Element Send Keys, which it turns into the window's own mouse and key events.
  const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
  const element = async (expression: string): Promise<string> => {
    const found = (await send("POST", `${session}/execute/sync`, {
      script: `return ${expression};`,
      args: [],
    })) as Record<string, string> | null;
    if (!found?.[ELEMENT]) throw new Error(`in the window: no element for ${expression}`);
    return found[ELEMENT];
  };
  const text = (key: Key) => {
    const parts = key.split("+").map((part) => KEYS[part] ?? part);
    // A modifier stays down until the NULL key.
    return parts.length > 1 ? `${parts.join("")}\uE000` : parts[0];
  };

  return {
    evaluate,
    async click(target) {
      await send("POST", `${session}/element/${await element(find(target))}/click`, {});
    },
    async press(key) {
      const active = await element("document.activeElement ?? document.body");
      await send("POST", `${session}/element/${active}/value`, { text: text(key) });
    },
    async navigate(path) {
      const url = `harthwick://localhost${path}`;
      await send("POST", `${session}/url`, { url });
      // The driver can report an earlier load as done: wait for this page's own.
      for (let i = 0; i < 400; i++) {
        try {
          if (await evaluate<boolean>(`location.href === ${JSON.stringify(url)} && document.readyState === "complete"`))
            return;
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
