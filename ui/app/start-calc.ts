// Imported first by the client entry: the core starts loading and compiling
// while the rest of the page code is still being evaluated.
import { loadCalc } from "../lib/calc/browser";

export const calcReady: Promise<void> = loadCalc();
