// The size of the built site: every file under out/, in bytes, against its budget.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { OUT_DIR } from "./site";

export const OUT_BUDGET_BYTES = 3.2e6;

export function filesUnder(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesUnder(join(dir, entry.name)) : [join(dir, entry.name)],
  );
}

export function outBytes(dir = OUT_DIR): number {
  return filesUnder(dir).reduce((sum, file) => sum + statSync(file).size, 0);
}
