// Loads core modules in the browser; each .wasm file is served beside the scripts.
import { initCalcModule } from "./index";
import type { CalcModuleName } from "./modules";

type Factory = Parameters<typeof initCalcModule>[1];
type CreateModule = Awaited<ReturnType<Factory>>;

// Every module the core's build wrote: the .wasm addresses now, the scripts when first used.
const wasmFiles = import.meta.glob<string>("../../generated/calc-*.wasm", {
  query: "?url",
  import: "default",
  eager: true,
});
const scripts = import.meta.glob<CreateModule>("../../generated/calc-*.mjs", { import: "default" });

export function loadCalc(name: CalcModuleName): Promise<void> {
  const stem = `../../generated/calc-${name}`;
  const wasm = wasmFiles[`${stem}.wasm`];
  const script = scripts[`${stem}.mjs`];
  if (!wasm || !script) return Promise.reject(new Error(`The core module calc-${name} was not built`));
  return initCalcModule(name, script, { locateFile: () => wasm });
}
