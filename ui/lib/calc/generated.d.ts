declare module "*/generated/calc.mjs" {
  const createCalcModule: (options: object) => Promise<never>;
  export default createCalcModule;
}
