// Loads the core in Node (pre-rendering, tests, benchmarks): this emscripten
// build targets the web, so the wasm bytes are read from disk and handed over.
// Paths are built from the file path, not with new URL(…, import.meta.url),
// which Vite rewrites into a web address in browser-like test environments.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { initCalcModule } from "./index";
import { CALC_MODULES, type CalcModuleName } from "./modules";

const generated = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "generated");

/** Loads the named core modules, every one by default. */
export async function loadCalcInNode(names: readonly CalcModuleName[] = CALC_MODULES): Promise<void> {
  await Promise.all(
    names.map((name) =>
      initCalcModule(
        name,
        () => import(/* @vite-ignore */ pathToFileURL(join(generated, `calc-${name}.mjs`)).href).then((m) => m.default),
        { wasmBinary: readFileSync(join(generated, `calc-${name}.wasm`)) },
      ),
    ),
  );
}
