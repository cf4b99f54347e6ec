// Loads the core in Node (pre-rendering, tests, benchmarks): this emscripten
// build targets the web, so the wasm bytes are read from disk and handed over.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { initCalc } from "./index";

const generated = new URL("../../generated/", import.meta.url);

export function loadCalcInNode(): Promise<void> {
  const wasmBinary = readFileSync(fileURLToPath(new URL("calc.wasm", generated)));
  return initCalc(() => import(/* @vite-ignore */ new URL("calc.mjs", generated).href).then((m) => m.default), {
    wasmBinary,
  });
}
