// Writes every route to its own HTML file in out/, with the page already drawn
// (the calculator core runs in Node for it), ready to hydrate in the browser.
// Runs after `vite build`, which leaves the client bundle and out/index.html.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createServer } from "vite";

interface ServerEntry {
  render(path: string): string;
  headHtml(meta: unknown): string;
  routeMeta(path: string): unknown;
  loadCalcInNode(): Promise<void>;
  loadAllSkillRoutes(): Promise<void>;
  areaOfPath(path: string): { area: { id: string }; core: string } | null;
  THEME_SCRIPT: string;
  PAGES: readonly { path: string; file: string }[];
}

const uiRoot = fileURLToPath(new URL("..", import.meta.url));
const outDir = join(uiRoot, "..", "out");

interface ManifestChunk {
  file: string;
  imports?: string[];
}
type Manifest = Record<string, ManifestChunk>;

function chunk(manifest: Manifest, key: string): ManifestChunk {
  const found = manifest[key];
  if (!found) throw new Error(`pre-render: the build manifest has no ${key}`);
  return found;
}

/** A chunk's file and the files of everything it imports, depth first. */
function chunkFiles(manifest: Manifest, key: string, seen = new Set<string>()): string[] {
  if (seen.has(key)) return [];
  seen.add(key);
  const { file, imports = [] } = chunk(manifest, key);
  return [file, ...imports.flatMap((next) => chunkFiles(manifest, next, seen))];
}

/**
 * Early fetches for one page: its skill's chunk and core module (scripts the
 * entry already preloads are left out), then the Latin font subsets.
 */
function preloadTags(
  manifest: Manifest,
  entryFiles: Set<string>,
  area: { area: { id: string }; core: string } | null,
): string {
  const assets = readdirSync(join(outDir, "assets"));
  const font = (pattern: RegExp) => {
    const name = assets.find((file) => pattern.test(file));
    if (!name) throw new Error(`pre-render: no asset matches ${pattern}`);
    return `/assets/${name}`;
  };
  const tags: string[] = [];
  if (area) {
    const wasm = chunk(manifest, `generated/calc-${area.core}.wasm`).file;
    tags.push(`<link rel="preload" href="/${wasm}" as="fetch" type="application/wasm" crossorigin>`);
    const scripts = [
      ...chunkFiles(manifest, `generated/calc-${area.core}.mjs`),
      ...chunkFiles(manifest, `${area.area.id}/routes.ts`),
    ];
    for (const file of new Set(scripts))
      if (!entryFiles.has(file)) tags.push(`<link rel="modulepreload" href="/${file}">`);
  }
  tags.push(
    `<link rel="preload" href="${font(/^geist-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
    `<link rel="preload" href="${font(/^geist-mono-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
  );
  return tags.join("\n    ");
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
    await Promise.all([entry.loadCalcInNode(), entry.loadAllSkillRoutes()]);
    const manifestFile = join(outDir, ".vite", "manifest.json");
    const manifest = JSON.parse(readFileSync(manifestFile, "utf8")) as Manifest;
    const template = readFileSync(join(outDir, "index.html"), "utf8");
    // The scripts the page template loads already (the entry and what it imports).
    const entryFiles = new Set([...template.matchAll(/(?:src|href)="\/(assets\/[^"]+\.js)"/g)].map((m) => m[1]));
    if (!template.includes("<!--app-head-->") || !template.includes('<div id="root"><!--app-html--></div>')) {
      throw new Error("pre-render: out/index.html lacks the <!--app-head--> and <!--app-html--> markers");
    }
    for (const page of entry.PAGES) {
      const html = template
        .replace(
          "<!--app-head-->",
          () =>
            `<script>${entry.THEME_SCRIPT}</script>\n    ${preloadTags(manifest, entryFiles, entry.areaOfPath(page.path))}\n    ${entry.headHtml(entry.routeMeta(page.path))}`,
        )
        .replace(
          '<div id="root"><!--app-html--></div>',
          () => `<div id="root" data-route="${escapeAttribute(page.path)}">${entry.render(page.path)}</div>`,
        );
      const file = join(outDir, page.file);
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, html);
    }
    // The manifest only guides the pre-render; it is not part of the site.
    rmSync(join(outDir, ".vite"), { recursive: true, force: true });
    console.log(`pre-rendered ${entry.PAGES.length} pages into ${outDir}`);
  } finally {
    await vite.close();
  }
}

await main();
