import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync } from "node:fs";
import { defineConfig, type Plugin } from "vitest/config";

// The program's version from its one source, CMakeLists.txt; it names the Linux package.
function programVersion(): string {
  const cmake = readFileSync(new URL("../CMakeLists.txt", import.meta.url), "utf8");
  const version = /^project\(harthwick VERSION ([0-9.]+)/m.exec(cmake)?.[1];
  if (!version) throw new Error("CMakeLists.txt names no project version");
  return version;
}

// The release information the download page reads, generated at build time.
// HARTHWICK_RELEASE_FILE may name a JSON file with { version, releasedAt,
// windows, macos, linux }; without it nothing is released yet. The module also
// exports the program's version as programVersion.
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
      return `export default ${JSON.stringify(release)};\nexport const programVersion = ${JSON.stringify(programVersion())};`;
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
        // A library index re-exports every part: following it would pull parts that only
        // lazy chunks use (the dialogs) into the entry chunk.
        if (/node_modules\/radix-ui\//.test(id)) continue;
        pending.push(...(this.getModuleInfo(id)?.importedIds ?? []));
      }
    },
  };
}

export default defineConfig({
  plugins: [react(), tailwindcss(), releaseInfoPlugin(), entryClosurePlugin()],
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
