// Herblore figures of the WebAssembly core in Node, to set beside the native ones.
import { readFileSync } from "node:fs";
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { timePerCall } from "./timing";

const exampleBank = readFileSync(
  new URL("../../core/test/herblore/fixtures/example_bank.txt", import.meta.url),
  "utf8",
);

// The same 10,000-line export as the native parseBank benchmark.
function largeExport(herbs: { grimyId: number; seedId: number; name: string }[]): string {
  const lines = ["Item id\tItem name\tItem quantity"];
  for (let i = 0; i < 10_000; i++) {
    const herb = herbs[i % herbs.length];
    const item = [
      `${herb.grimyId}\tGrimy ${herb.name}`,
      `${herb.seedId}\t${herb.name} seed`,
      `${20_000 + i}\tSome other item ${i}`,
      "30007\tAga paste",
    ][i % 4];
    lines.push(`${item}\t${1 + (i % 1000)},000`);
  }
  return lines.join("\r\n") + "\r\n";
}

await loadCalcInNode();
const data = calc("herblore.data", {});
const bigExport = largeExport(data.herbs);

// Runs a call for a while first, so that the engine's optimising tier has compiled the module.
function warmedUp(run: () => unknown, ms = 1500): () => unknown {
  const start = performance.now();
  while (performance.now() - start < ms) run();
  return run;
}

timePerCall(
  "wasm herblore.compute (example bank)",
  warmedUp(() => calc("herblore.compute", { bankText: exampleBank })),
);
timePerCall(
  "wasm herblore.parseBank (10,000 lines)",
  warmedUp(() => calc("herblore.parseBank", { text: bigExport })),
  2000,
);
timePerCall(
  "wasm herblore.computeMixology (3000/2000/1000)",
  warmedUp(() =>
    calc("herblore.computeMixology", { leftoverUnitsByHerb: [], pasteOnHand: { mox: 3000, aga: 2000, lye: 1000 } }),
  ),
);
