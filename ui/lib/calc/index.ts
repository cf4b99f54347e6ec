// The one bridge from the pages to the calculator core (C++ compiled to
// WebAssembly, one module per skill so a page loads only what it uses). Load
// the modules a page needs with `loadCalc` (browser) or `loadCalcInNode`, then
// call operations synchronously with `calc`: each goes to the module that has it.
import type { CalcModuleName } from "./modules";
import type { ArgsOf, OperationName, ResultOf } from "./operations";

export { CALC_MODULES, type CalcModuleName } from "./modules";
export type { ArgsOf, OperationName, Operations, ResultOf } from "./operations";

/** A call the core refused: unknown operation or bad arguments. */
export class CalcError extends Error {
  override name = "CalcError";
}

interface CalcModule {
  _calc_json(operation: number, args: number): number;
  _calc_operations(): number;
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

const loading = new Map<CalcModuleName, Promise<void>>();
const ready = new Set<CalcModuleName>();
/** The operations each loaded module answers. */
const moduleOperations = new Map<CalcModuleName, readonly string[]>();
/** Which loaded module answers each operation (the first module loaded that has it). */
const owners = new Map<string, CalcModule>();
let anyModule: CalcModule | null = null;

function operationsOf(module: CalcModule): string[] {
  const list = module._calc_operations();
  if (list === 0) throw new Error("The calculator core ran out of memory");
  try {
    return module.UTF8ToString(list).split("\n").filter(Boolean);
  } finally {
    module._free(list);
  }
}

/** Instantiates one core module once; later calls return the same promise. */
export function initCalcModule(
  name: CalcModuleName,
  factory: () => Promise<CalcModuleFactory>,
  options: CalcModuleOptions,
): Promise<void> {
  let promise = loading.get(name);
  if (!promise) {
    promise = factory()
      .then((create) => create(options))
      .then((module) => {
        const operations = operationsOf(module);
        moduleOperations.set(name, operations);
        for (const operation of operations) if (!owners.has(operation)) owners.set(operation, module);
        anyModule ??= module;
        ready.add(name);
      });
    promise.catch(() => loading.delete(name));
    loading.set(name, promise);
  }
  return promise;
}

/** Every operation the loaded modules answer, sorted. */
export function loadedOperations(): string[] {
  return [...owners.keys()].sort();
}

export function isCalcModuleReady(name: CalcModuleName): boolean {
  return ready.has(name);
}

function withCString<T>(module: CalcModule, text: string, run: (pointer: number) => T): T {
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  try {
    module.stringToUTF8(text, pointer, size);
    return run(pointer);
  } finally {
    module._free(pointer);
  }
}

// Recorded answers: the pre-render writes down every answer a page's first
// drawing asked the core for, and the browser hydrates the page from them
// while the core itself is still on its way.
const answerKey = (operation: string, json: string) => `${operation} ${json}`;
let recording: Map<string, string> | null = null;
const recorded = new Map<string, string>();

/** Starts writing down every answer; the returned function stops and gives them (key → JSON text). */
export function recordCalcAnswers(): () => Map<string, string> {
  const answers = new Map<string, string>();
  recording = answers;
  return () => {
    if (recording === answers) recording = null;
    return answers;
  };
}

/** Answers written down by the pre-render, used for calls made before any module that has them is in. */
export function addRecordedAnswers(answers: Record<string, string>): void {
  for (const [key, text] of Object.entries(answers)) recorded.set(key, text);
}

let onDemand: (() => Promise<void>) | null = null;

/** How to fetch the page's core when a drawing asks for an answer that was not recorded. */
export function loadCoreOnDemand(load: () => Promise<void>): void {
  onDemand = load;
}

/** The operation part of a recorded answer's key. */
export function recordedOperation(key: string): string {
  return key.slice(0, key.indexOf(" "));
}

/** The operations a loaded module answers. */
export function operationsOfModule(name: CalcModuleName): readonly string[] {
  return moduleOperations.get(name) ?? [];
}

/** Calls an operation by name with untyped arguments; throws CalcError when the core refuses. */
export function calcUnchecked(operation: string, args: unknown): unknown {
  const json = JSON.stringify(args ?? {});
  const owner = owners.get(operation);
  if (!owner) {
    const known = recorded.get(answerKey(operation, json));
    if (known !== undefined) return JSON.parse(known);
    // While drawing, a module on its way suspends the drawing until it is in.
    if (!anyModule && loading.size > 0) throw Promise.race(loading.values());
    if (!anyModule && onDemand) throw onDemand();
  }
  // An operation no loaded module has goes to any of them, which names it unknown.
  const module = owner ?? anyModule;
  if (!module) throw new Error("The calculator core is not loaded yet: await loadCalc() first");
  const answer = withCString(module, operation, (op) =>
    withCString(module, json, (text) => module._calc_json(op, text)),
  );
  if (answer === 0) throw new Error("The calculator core ran out of memory");
  let text: string;
  try {
    text = module.UTF8ToString(answer);
  } finally {
    module._free(answer);
  }
  if (text[0] !== "1") throw new CalcError(text.slice(1));
  recording?.set(answerKey(operation, json), text.slice(1));
  return JSON.parse(text.slice(1));
}

/** Calls an operation of the core; throws CalcError when the core refuses the arguments. */
export function calc<Op extends OperationName>(operation: Op, args: ArgsOf<Op>): ResultOf<Op> {
  return calcUnchecked(operation, args) as ResultOf<Op>;
}
