// The files of the static export as site paths ("/index.html", "/assets/…").
import { readdirSync } from "node:fs";
import { join, relative, sep } from "node:path";

export function exportFiles(outDir: string): string[] {
  return readdirSync(outDir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => `/${relative(outDir, join(entry.parentPath, entry.name)).split(sep).join("/")}`)
    .sort();
}
