// Loads every WebAssembly module of core/wasm-modules.json and checks that it
// holds exactly the operations of its groups, and that one of them answers as
// the native core (the CLI) does.
// Usage: node modules_check.mjs <core/wasm-modules.json> <ui/generated> <harthwick-calc>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [modulesFile, generated, cli] = process.argv.slice(2);
const moduleGroups = JSON.parse(readFileSync(modulesFile, "utf8"));

const monsterOperations = [
  "herblore.monsterResult",
  "herblore.monsters",
  "herblore.rankFarmableMonsters",
  "herblore.rankingKey",
  "herblore.route",
];
const inSkill = (skill) => (name) => name.startsWith(`${skill}.`);
// Group name (as in the modules file) -> which operations it adds.
const groups = {
  xp: (name) => !name.includes("."),
  herblore: (name) => inSkill("herblore")(name) && !monsterOperations.includes(name),
  monster: (name) => monsterOperations.includes(name),
  smithing: inSkill("smithing"),
  woodcutting: inSkill("woodcutting"),
  fletching: inSkill("fletching"),
  settings: inSkill("settings"),
  woodcuttingAxe: (name) => ["woodcutting.data", "woodcutting.resolveEffectiveAxe"].includes(name),
};
// Module name -> a call whose answer must match the native core's.
const probes = {
  herblore: ["herblore.monsterResult", { monsterId: 2, killsPerHour: 250 }],
  smithing: ["smithing.blastFurnace", {}],
  woodcutting: ["woodcutting.successChance", { level: 60, axe: "rune", tree: "yew" }],
  fletching: ["fletching.valeTotemsPlan", { woodcuttingLevel: 70 }],
  settings: ["settings.encodeLink", { section: "woodcutting", settings: { axe: "rune", inGuild: false } }],
};

function native(operation, args) {
  return execFileSync(cli, [operation, JSON.stringify(args)], { encoding: "utf8" }).trimEnd();
}

async function load(stem) {
  const url = pathToFileURL(join(generated, `${stem}.mjs`)).href;
  const create = (await import(url)).default;
  const module = await create({ wasmBinary: readFileSync(join(generated, `${stem}.wasm`)) });
  const takeString = (pointer) => {
    const text = module.UTF8ToString(pointer);
    module._free(pointer);
    return text;
  };
  const cString = (text) => {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    module.stringToUTF8(text, pointer, size);
    return pointer;
  };
  return {
    operations: () => takeString(module._calc_operations()).split("\n"),
    call(operation, args) {
      const op = cString(operation);
      const json = cString(JSON.stringify(args));
      const answer = takeString(module._calc_json(op, json));
      module._free(op);
      module._free(json);
      return answer;
    },
  };
}

const every = execFileSync(cli, ["--list"], { encoding: "utf8" })
  .split("\n")
  .filter(Boolean)
  .map((line) => line.split("\t")[0]);
assert.ok(every.length >= 30, `the native core lists only ${every.length} operations`);
for (const name of monsterOperations) assert.ok(every.includes(name), `the native core lacks ${name}`);

const covered = new Set();
for (const [name, groupNames] of Object.entries(moduleGroups)) {
  for (const group of groupNames) assert.ok(groups[group], `calc-${name}: unknown operation group "${group}"`);
  assert.ok(probes[name], `calc-${name} has no probe call in this check`);
  const module = await load(`calc-${name}`);
  const expected = every.filter((op) => groupNames.some((group) => groups[group](op)));
  assert.deepEqual(module.operations(), expected, `calc-${name} operations`);
  expected.forEach((op) => covered.add(op));

  const [operation, args] = probes[name];
  const answer = module.call(operation, args);
  assert.equal(answer[0], "1", `calc-${name} ${operation}: ${answer}`);
  assert.equal(answer.slice(1), native(operation, args), `calc-${name} ${operation} differs from the native core`);
  const foreign = every.find((op) => !expected.includes(op));
  assert.match(module.call(foreign, {}), /^0.*unknown operation/, `calc-${name} answers ${foreign}`);
}
assert.deepEqual(
  every.filter((op) => !covered.has(op)),
  [],
  "operations in no module",
);
console.log(`${Object.keys(moduleGroups).length} modules checked against ${every.length} operations`);
