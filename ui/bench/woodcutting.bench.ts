// Woodcutting and Fletching plans through the WebAssembly core in Node, JSON round trip included.
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { timePerCall } from "./timing";

await loadCalcInNode();
let level = 1;
const nextLevel = () => (level = (level % 99) + 1);
timePerCall("wasm woodcutting.logsToLevelPlan", () =>
  calc("woodcutting.logsToLevelPlan", { currentLevel: nextLevel() }),
);
timePerCall("wasm woodcutting.gatherTimePlan", () =>
  calc("woodcutting.gatherTimePlan", { currentLevel: nextLevel(), fellingAxeRations: true }),
);
timePerCall("wasm fletching.valeTotemsPlan", () => calc("fletching.valeTotemsPlan", { woodcuttingLevel: nextLevel() }));
