// Writes every route to its own HTML file in out/, with the page already drawn
// (the calculator core runs in Node for it), ready to hydrate in the browser.
// Runs after `vite build`, which leaves the client bundle and out/index.html.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createServer } from "vite";

interface ServerEntry {
  render(path: string): { html: string; answers: Map<string, string> };
  operationsOfModule(name: string): readonly string[];
  recordedOperation(key: string): string;
  CALC_ANSWERS_ID: string;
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
 * Early fetches for one page: its skill's chunk (scripts the entry already
 * preloads are left out), then the Latin font subsets. The page's core module
 * is not among them: the page hydrates from its recorded answers and loads it
 * once it is live.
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
    for (const file of new Set(chunkFiles(manifest, `${area.area.id}/pages.ts`)))
      if (!entryFiles.has(file)) tags.push(`<link rel="modulepreload" href="/${file}">`);
  }
  tags.push(
    `<link rel="preload" href="${font(/^geist-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
    `<link rel="preload" href="${font(/^geist-mono-latin-wght-normal-[\w-]+\.woff2$/)}" as="font" type="font/woff2" crossorigin>`,
  );
  return tags.join("\n    ");
}

const escapeAttribute = (text: string) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");

/**
 * The answers a page's drawing used, as a JSON script element. Tables the core
 * serves without arguments are read once and kept by the pages, so a later
 * page draws from a copy an earlier page asked for: those of the page's module
 * come along too.
 */
function answersScript(entry: ServerEntry, own: Map<string, string>, tables: Map<string, string>, core: string) {
  const operations = new Set(entry.operationsOfModule(core));
  // Each answer as JSON in place, not as a string of JSON: no escaped quotes (an eighth of the bytes).
  const answers: Record<string, unknown> = {};
  for (const [key, text] of tables) if (operations.has(entry.recordedOperation(key))) answers[key] = JSON.parse(text);
  for (const [key, text] of own) answers[key] = JSON.parse(text);
  // "<" written as its escape, so no text in it can end the script element.
  const json = JSON.stringify(answers).replace(/</g, "\\u003c");
  return `<script type="application/json" id="${entry.CALC_ANSWERS_ID}">${json}</script>`;
}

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
    // Answers of the core asked without arguments (tables), from every page drawn so far.
    const tables = new Map<string, string>();
    for (const page of entry.PAGES) {
      const area = entry.areaOfPath(page.path);
      const { html: body, answers } = entry.render(page.path);
      for (const [key, text] of answers) if (key.endsWith(" {}")) tables.set(key, text);
      const answersTag = area ? `\n    ${answersScript(entry, answers, tables, area.core)}` : "";
      const html = template
        .replace(
          "<!--app-head-->",
          () =>
            `<script>${entry.THEME_SCRIPT}</script>${answersTag}\n    ${preloadTags(manifest, entryFiles, area)}\n    ${entry.headHtml(entry.routeMeta(page.path))}`,
        )
        .replace(
          '<div id="root"><!--app-html--></div>',
          () => `<div id="root" data-route="${escapeAttribute(page.path)}">${body}</div>`,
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
