// The core's WebAssembly modules, as the core's build makes them: each holds
// the operation groups listed for it (every module answers the experience-curve
// operations; "herblore" serves both Herblore pages, the monster operations among its own;
// "settings" the shared links and the backup file, spanning every skill's rows).
import moduleGroups from "../../../core/wasm-modules.json";

export type CalcModuleName = keyof typeof moduleGroups;

export const CALC_MODULES = Object.keys(moduleGroups) as readonly CalcModuleName[];
