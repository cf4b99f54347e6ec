declare module "*/generated/calc-herblore.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
declare module "*/generated/calc-monsters.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
declare module "*/generated/calc-smithing.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
declare module "*/generated/calc-woodcutting.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
declare module "*/generated/calc-fletching.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
