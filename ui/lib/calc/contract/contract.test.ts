import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";
import { beforeAll, describe, expect, it } from "vitest";
import { calc, CalcError } from "../index";
import { loadCalcInNode } from "../node";
import { contractSource } from "./source";

const uiDir = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");

beforeAll(() => loadCalcInNode(["woodcutting"]));

describe("contract source", () => {
  it("reports operations without a case, cases without an operation and refused calls", () => {
    const call = (operation: string, args: unknown) => {
      if (operation === "b") throw new CalcError('b: missing field "x"');
      return { operation, args };
    };
    const { problems } = contractSource(["a", "b", "c"], { b: [{}], c: [{ n: 1 }], gone: [{}] }, call);
    expect(problems).toEqual([
      "gone: has a case and a type, but the core has no such operation",
      "a: the core has this operation, but it has no contract case (and perhaps no result type)",
      'b {}: b: missing field "x"',
    ]);
  });
});

// Type-checks a generated module as the build does, from where the build writes it.
function typeErrors(source: string): string[] {
  const file = join(uiDir, "generated", "contract-probe.ts");
  const options: ts.CompilerOptions = {
    strict: true,
    noEmit: true,
    skipLibCheck: true,
    target: ts.ScriptTarget.ES2022,
    module: ts.ModuleKind.ESNext,
    moduleResolution: ts.ModuleResolutionKind.Bundler,
    lib: ["lib.es2023.d.ts"],
    types: [],
  };
  const host = ts.createCompilerHost(options);
  const { getSourceFile, fileExists, readFile } = host;
  host.getSourceFile = (name, language, ...rest) =>
    name === file ? ts.createSourceFile(name, source, language) : getSourceFile.call(host, name, language, ...rest);
  host.fileExists = (name) => name === file || fileExists.call(host, name);
  host.readFile = (name) => (name === file ? source : readFile.call(host, name));
  const program = ts.createProgram([file], options, host);
  return ts.getPreEmitDiagnostics(program).map((d) => ts.flattenDiagnosticMessageText(d.messageText, "\n"));
}

describe("the type check of the answers", () => {
  it("passes the core's answers and fails a renamed, retyped, extra or missing field", { timeout: 60_000 }, () => {
    const real = calc("woodcutting.treeRates", { tree: "yew" });
    const { effectiveLevel, ...withoutLevel } = real;
    const drifts: [string, unknown, RegExp | null][] = [
      ["as answered", real, null],
      ["renamed field", { ...withoutLevel, effectiveLvl: effectiveLevel }, /effectiveLvl/],
      ["retyped field", { ...real, effectiveLevel: String(effectiveLevel) }, /not assignable to type 'number'/],
      ["extra field", { ...real, bonus: 1 }, /bonus/],
      ["missing field", withoutLevel, /effectiveLevel/],
    ];
    const sources = drifts.map(
      ([, answer]) => contractSource(["woodcutting.treeRates"], { "woodcutting.treeRates": [{}] }, () => answer).source,
    );
    // One program per variant, each exported under its own name.
    const source = sources
      .map((text, i) => text.replace("CONTRACT_ANSWERS", `ANSWERS_${i}`).replace(/^import .*$/m, i === 0 ? "$&" : ""))
      .join("\n");
    const errors = typeErrors(source);
    for (const [name, , expected] of drifts) {
      if (expected)
        expect(
          errors.some((e) => expected.test(e)),
          `${name}: ${errors.join(" | ")}`,
        ).toBe(true);
    }
    expect(errors).toHaveLength(drifts.filter(([, , expected]) => expected).length);
  });
});
