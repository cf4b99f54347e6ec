// Loads core modules in the browser; each .wasm file is served beside the scripts.
import fletchingWasm from "../../generated/calc-fletching.wasm?url";
import herbloreWasm from "../../generated/calc-herblore.wasm?url";
import monstersWasm from "../../generated/calc-monsters.wasm?url";
import smithingWasm from "../../generated/calc-smithing.wasm?url";
import woodcuttingWasm from "../../generated/calc-woodcutting.wasm?url";
import { initCalcModule } from "./index";
import type { CalcModuleName } from "./modules";

type Factory = Parameters<typeof initCalcModule>[1];
const createOf = (load: () => Promise<{ default: unknown }>): Factory => () => load().then((m) => m.default as Awaited<ReturnType<Factory>>);

// Written out one by one: the bundler finds imports only in literal form.
const FILES: Record<CalcModuleName, { wasm: string; factory: Factory }> = {
  herblore: { wasm: herbloreWasm, factory: createOf(() => import("../../generated/calc-herblore.mjs")) },
  monsters: { wasm: monstersWasm, factory: createOf(() => import("../../generated/calc-monsters.mjs")) },
  smithing: { wasm: smithingWasm, factory: createOf(() => import("../../generated/calc-smithing.mjs")) },
  woodcutting: { wasm: woodcuttingWasm, factory: createOf(() => import("../../generated/calc-woodcutting.mjs")) },
  fletching: { wasm: fletchingWasm, factory: createOf(() => import("../../generated/calc-fletching.mjs")) },
};

export function loadCalc(name: CalcModuleName): Promise<void> {
  const { wasm, factory } = FILES[name];
  return initCalcModule(name, factory, { locateFile: () => wasm });
}
