// Serves the built out/ folder on 127.0.0.1 (a free port) with scripts/serve.mjs.
import { spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
import { fileURLToPath } from "node:url";

const repoRoot = fileURLToPath(new URL("../../../", import.meta.url));
export const OUT_DIR = `${repoRoot}out`;

/** A port on 127.0.0.1 that nothing listens on now. */
export function freePort(): Promise<number> {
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

export interface Site {
  url(path: string): string;
  close(): Promise<void>;
}

export async function serveSite(dir = OUT_DIR): Promise<Site> {
  if (!existsSync(`${dir}/index.html`)) throw new Error(`${dir} has no index.html: build the pages first (make ui)`);
  const port = await freePort();
  const child: ChildProcess = spawn(process.execPath, [`${repoRoot}scripts/serve.mjs`, dir, String(port)], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  await new Promise<void>((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error(`static server exited with ${code}`)));
    child.stdout!.once("data", () => resolve());
  });
  return {
    url: (path) => `http://127.0.0.1:${port}${path}`,
    close: () =>
      new Promise((resolve) => {
        child.removeAllListeners("exit");
        child.once("exit", () => resolve());
        child.kill();
      }),
  };
}
