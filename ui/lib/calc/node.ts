// Loads the core in Node (pre-rendering, tests, benchmarks): this emscripten
// build targets the web, so the wasm bytes are read from disk and handed over.
// Paths are built from the file path, not with new URL(…, import.meta.url),
// which Vite rewrites into a web address in browser-like test environments.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { initCalc } from "./index";

const generated = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "generated");

export function loadCalcInNode(): Promise<void> {
  const wasmBinary = readFileSync(join(generated, "calc.wasm"));
  return initCalc(() => import(/* @vite-ignore */ pathToFileURL(join(generated, "calc.mjs")).href).then((m) => m.default), {
    wasmBinary,
  });
}
