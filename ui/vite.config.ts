import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { defineConfig, type Plugin } from "vitest/config";

// The release information the download page reads, generated at build time.
// HARTHWICK_RELEASE_FILE may name a JSON file with { version, releasedAt,
// windows, macos, linux }; without it nothing is released yet.
function releaseInfoPlugin(): Plugin {
  const id = "virtual:release-info";
  return {
    name: "harthwick-release-info",
    resolveId: (source) => (source === id ? `\0${id}` : undefined),
    load(source) {
      if (source !== `\0${id}`) return undefined;
      const file = process.env.HARTHWICK_RELEASE_FILE;
      const raw: Record<string, unknown> = file ? JSON.parse(readFileSync(file, "utf8")) : {};
      const text = (value: unknown) => (typeof value === "string" ? value : null);
      const release = {
        version: text(raw.version),
        releasedAt: text(raw.releasedAt),
        windows: raw.windows === true,
        macos: raw.macos === true,
        linux: raw.linux === true,
      };
      return `export default ${JSON.stringify(release)};`;
    },
  };
}

// Chunks a page runs as it loads (the entry, what it imports, and each skill's
// pages) ask the browser to compile every function up front: with the hint
// the script engine compiles them while streaming the file in, off the main
// thread, instead of one by one on first call during hydration.
const SKILL_PAGES = /\/(herblore|smithing|woodcutting|fletching)\/routes\.ts$/;
const COMPILE_HINT = "//# allFunctionsCalledOnLoad\n";

function compileHintsPlugin(): Plugin {
  return {
    name: "harthwick-compile-hints",
    apply: "build",
    // After writing: other plugins still prepend code while generating the bundle,
    // and the hint only counts on the file's first line.
    writeBundle(options, bundle) {
      const chunks = Object.values(bundle).filter((file) => file.type === "chunk");
      const byName = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
      const eager = new Set<string>();
      const visit = (fileName: string) => {
        if (eager.has(fileName)) return;
        eager.add(fileName);
        for (const next of byName.get(fileName)?.imports ?? []) visit(next);
      };
      for (const chunk of chunks) {
        if (chunk.isEntry || (chunk.facadeModuleId && SKILL_PAGES.test(chunk.facadeModuleId))) visit(chunk.fileName);
      }
      for (const fileName of eager) {
        const file = join(options.dir!, fileName);
        writeFileSync(file, COMPILE_HINT + readFileSync(file, "utf8"));
      }
    },
  };
}

// Everything the entry imports statically goes into one chunk next to it:
// fewer files for the browser to fetch and link before a page can start.
const entryClosure = new Set<string>();

function entryClosurePlugin(): Plugin {
  return {
    name: "harthwick-entry-closure",
    apply: "build",
    buildEnd() {
      entryClosure.clear();
      const entries = [...this.getModuleIds()].filter((id) => this.getModuleInfo(id)?.isEntry);
      const pending = entries.flatMap((id) => this.getModuleInfo(id)?.importedIds ?? []);
      while (pending.length > 0) {
        const id = pending.pop()!;
        if (entryClosure.has(id) || entries.includes(id)) continue;
        entryClosure.add(id);
        // A library's index re-exports every part; the parts the entry uses are reached through their own imports.
        if (/node_modules\/radix-ui\//.test(id)) continue;
        pending.push(...(this.getModuleInfo(id)?.importedIds ?? []));
      }
    },
  };
}

export default defineConfig({
  plugins: [react(), tailwindcss(), releaseInfoPlugin(), entryClosurePlugin(), compileHintsPlugin()],
  build: {
    outDir: "../out",
    emptyOutDir: true,
    // Read by the pre-render to preload each page's own chunks, then removed.
    manifest: true,
    rolldownOptions: {
      output: {
        codeSplitting: { groups: [{ name: "app", test: (id: string) => entryClosure.has(id) }] },
      },
    },
  },
  test: {
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "e2e/**"],
    environment: "node",
  },
});
