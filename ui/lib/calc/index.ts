// The one bridge from the pages to the calculator core (C++ compiled to
// WebAssembly). Load it once with `loadCalc` (browser) or `loadCalcInNode`,
// then call operations synchronously with `calc`.
import type { ArgsOf, OperationName, ResultOf } from "./operations";

export type { ArgsOf, OperationName, Operations, ResultOf } from "./operations";

/** A call the core refused: unknown operation or bad arguments. */
export class CalcError extends Error {
  override name = "CalcError";
}

interface CalcModule {
  _calc_json(operation: number, args: number): number;
  _malloc(size: number): number;
  _free(pointer: number): void;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, maxBytes: number): void;
  lengthBytesUTF8(text: string): number;
}

export interface CalcModuleOptions {
  wasmBinary?: Uint8Array | ArrayBuffer;
  locateFile?: (path: string) => string;
}

type CalcModuleFactory = (options: CalcModuleOptions) => Promise<CalcModule>;

let instance: CalcModule | null = null;
let loading: Promise<void> | null = null;

/** Instantiates the module once; later calls return the same promise. */
export function initCalc(factory: () => Promise<CalcModuleFactory>, options: CalcModuleOptions): Promise<void> {
  loading ??= factory()
    .then((create) => create(options))
    .then((module) => {
      instance = module;
    });
  return loading;
}

export function isCalcReady(): boolean {
  return instance !== null;
}

function withCString<T>(module: CalcModule, text: string, use: (pointer: number) => T): T {
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  try {
    module.stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    module._free(pointer);
  }
}

/** Calls an operation by name with untyped arguments; throws CalcError when the core refuses. */
export function calcUnchecked(operation: string, args: unknown): unknown {
  const module = instance;
  if (!module) throw new Error("The calculator core is not loaded yet: await loadCalc() first");
  const answer = withCString(module, operation, (op) =>
    withCString(module, JSON.stringify(args ?? {}), (json) => module._calc_json(op, json)),
  );
  if (answer === 0) throw new Error("The calculator core ran out of memory");
  let text: string;
  try {
    text = module.UTF8ToString(answer);
  } finally {
    module._free(answer);
  }
  if (text[0] !== "1") throw new CalcError(text.slice(1));
  return JSON.parse(text.slice(1));
}

/** Calls an operation of the core; throws CalcError when the core refuses the arguments. */
export function calc<Op extends OperationName>(operation: Op, args: ArgsOf<Op>): ResultOf<Op> {
  return calcUnchecked(operation, args) as ResultOf<Op>;
}
