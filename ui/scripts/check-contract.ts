// Runs every contract case through the real WebAssembly core and writes the
// answers to generated/contract-answers.ts, where `tsc` holds each against the
// operation's result type. Fails here when an operation has no case (or no
// type) or the core refuses a case. Run by `make test` before the type check.
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { calcUnchecked, loadedOperations } from "../lib/calc";
import { CONTRACT_CASES } from "../lib/calc/contract/cases";
import { contractSource } from "../lib/calc/contract/source";
import { loadCalcInNode } from "../lib/calc/node";

const target = join(dirname(fileURLToPath(import.meta.url)), "..", "generated", "contract-answers.ts");

await loadCalcInNode();
const operations = loadedOperations();
const { source, problems } = contractSource(operations, CONTRACT_CASES, calcUnchecked);
if (problems.length > 0) {
  console.error(`check-contract: ${problems.length} problem(s):\n  ${problems.join("\n  ")}`);
  process.exit(1);
}
writeFileSync(target, source);
console.log(`check-contract: answers to ${operations.length} operations written for the type check`);
