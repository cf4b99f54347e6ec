// Loads the core in the browser; the .wasm file is served beside the scripts.
import wasmUrl from "../../generated/calc.wasm?url";
import { initCalc } from "./index";

export const calcWasmUrl: string = wasmUrl;

export function loadCalc(): Promise<void> {
  return initCalc(() => import("../../generated/calc.mjs").then((m) => m.default), {
    locateFile: () => wasmUrl,
  });
}
