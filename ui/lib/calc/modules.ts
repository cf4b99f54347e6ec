// The core's WebAssembly modules. Every module answers the experience-curve
// operations; "monsters" holds the Herblore operations as well as its own.
export const CALC_MODULES = ["herblore", "monsters", "smithing", "woodcutting", "fletching"] as const;

export type CalcModuleName = (typeof CALC_MODULES)[number];
