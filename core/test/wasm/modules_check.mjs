// Loads every WebAssembly module in ui/generated and checks that it holds
// exactly its skills' operations, and that one of them answers as the full
// core does. Usage: node modules_check.mjs <ui/generated>
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const generated = process.argv[2];
const monsterOperations = ["herblore.monsterResult", "herblore.monsters", "herblore.rankFarmableMonsters", "herblore.rankingKey"];
const woodcuttingAxeOperations = ["woodcutting.data", "woodcutting.resolveEffectiveAxe"];
const isXp = (name) => !name.includes(".");
const isHerblore = (name) => name.startsWith("herblore.") && !monsterOperations.includes(name);
const inSkill = (skill) => (name) => name.startsWith(`${skill}.`);

// Module name -> which operations it holds, and a call whose answer must match the full core's.
const modules = {
  herblore: { holds: [isXp, isHerblore], probe: ["herblore.isHerbLike", { name: "Grimy ranarr weed" }] },
  monsters: {
    holds: [isXp, isHerblore, (name) => monsterOperations.includes(name)],
    probe: ["herblore.monsterResult", { monsterId: 2, killsPerHour: 250 }],
  },
  smithing: { holds: [isXp, inSkill("smithing")], probe: ["smithing.blastFurnace", {}] },
  woodcutting: { holds: [isXp, inSkill("woodcutting")], probe: ["woodcutting.successChance", { level: 60, axe: "rune", tree: "yew" }] },
  fletching: {
    holds: [isXp, inSkill("fletching"), (name) => woodcuttingAxeOperations.includes(name)],
    probe: ["fletching.valeTotemsPlan", { woodcuttingLevel: 70 }],
  },
};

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

const full = await load("calc");
const every = full.operations();
assert.ok(every.length >= 30, `the full core lists only ${every.length} operations`);
assert.deepEqual(every, [...every].sort(), "operations are listed sorted");
for (const name of monsterOperations) assert.ok(every.includes(name), `the full core lacks ${name}`);

const covered = new Set();
for (const [name, { holds, probe }] of Object.entries(modules)) {
  const module = await load(`calc-${name}`);
  const expected = every.filter((op) => holds.some((test) => test(op)));
  assert.deepEqual(module.operations(), expected, `calc-${name} operations`);
  expected.forEach((op) => covered.add(op));

  const [operation, args] = probe;
  const answer = module.call(operation, args);
  assert.equal(answer[0], "1", `calc-${name} ${operation}: ${answer}`);
  assert.equal(answer, full.call(operation, args), `calc-${name} ${operation} differs from the full core`);
  const foreign = every.find((op) => !expected.includes(op));
  assert.match(module.call(foreign, {}), /^0.*unknown operation/, `calc-${name} answers ${foreign}`);
}
assert.deepEqual(every.filter((op) => !covered.has(op)), [], "operations in no module");
console.log(`${Object.keys(modules).length} modules checked against ${every.length} operations`);
