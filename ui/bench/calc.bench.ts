// WebAssembly core figures in Node, to set beside the native ones.
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { timePerCall } from "./timing";

await loadCalcInNode();
timePerCall("wasm xpForLevel (JSON round trip)", () => calc("xpForLevel", { level: 99 }));
