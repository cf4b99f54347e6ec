import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync } from "node:fs";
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

export default defineConfig({
  plugins: [react(), tailwindcss(), releaseInfoPlugin()],
  build: {
    outDir: "../out",
    emptyOutDir: true,
    // Read by the pre-render to preload each page's own chunks, then removed.
    manifest: true,
  },
  test: {
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "e2e/**"],
    environment: "node",
  },
});
