// Writes every route to its own HTML file in out/, with the page already drawn
// (the calculator core runs in Node for it), ready to hydrate in the browser.
// Runs after `vite build`, which leaves the client bundle and out/index.html.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createServer } from "vite";

interface ServerEntry {
  render(path: string): string;
  headHtml(meta: unknown): string;
  routeMeta(path: string): unknown;
  loadCalcInNode(): Promise<void>;
  THEME_SCRIPT: string;
  PAGES: readonly { path: string; file: string }[];
}

const uiRoot = fileURLToPath(new URL("..", import.meta.url));
const outDir = join(uiRoot, "..", "out");

/** Early fetches every page needs: the core's WebAssembly and module, and the Latin font subsets. */
function preloadTags(): string {
  const assets = readdirSync(join(outDir, "assets"));
  const find = (pattern: RegExp) => {
    const name = assets.find((file) => pattern.test(file));
    if (!name) throw new Error(`pre-render: no asset matches ${pattern}`);
    return `/assets/${name}`;
  };
  return [
    `<link rel="preload" href="${find(/^calc-[\w-]+\.wasm$/)}" as="fetch" type="application/wasm" crossorigin>`,
    `<link rel="modulepreload" href="${find(/^calc-[\w-]+\.js$/)}">`,
    `<link rel="preload" href="${find(/^geist-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
    `<link rel="preload" href="${find(/^geist-mono-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
  ].join("\n    ");
}

const escapeAttribute = (text: string) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");

async function main() {
  const vite = await createServer({
    root: uiRoot,
    mode: "production",
    logLevel: "error",
    appType: "custom",
    server: { middlewareMode: true, hmr: false, ws: false },
  });
  try {
    const entry = (await vite.ssrLoadModule("/app/server.tsx")) as ServerEntry;
    await entry.loadCalcInNode();
    const template = readFileSync(join(outDir, "index.html"), "utf8");
    if (!template.includes("<!--app-head-->") || !template.includes('<div id="root"><!--app-html--></div>')) {
      throw new Error("pre-render: out/index.html lacks the <!--app-head--> and <!--app-html--> markers");
    }
    const head = `<script>${entry.THEME_SCRIPT}</script>\n    ${preloadTags()}`;
    for (const page of entry.PAGES) {
      const html = template
        .replace("<!--app-head-->", () => `${head}\n    ${entry.headHtml(entry.routeMeta(page.path))}`)
        .replace(
          '<div id="root"><!--app-html--></div>',
          () => `<div id="root" data-route="${escapeAttribute(page.path)}">${entry.render(page.path)}</div>`,
        );
      const file = join(outDir, page.file);
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, html);
    }
    console.log(`pre-rendered ${entry.PAGES.length} pages into ${outDir}`);
  } finally {
    await vite.close();
  }
}

await main();
