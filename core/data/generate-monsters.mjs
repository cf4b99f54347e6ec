// Turns core/data/monsters.json (the monster herb drop table) into the C++
// definition of MONSTERS. Numbers are copied as written, so the core reads
// exactly the doubles a JSON parser would.
// Usage: node generate-monsters.mjs monsters.json monster_table.cpp
import { readFileSync, writeFileSync } from "node:fs";

const [input, output] = process.argv.slice(2);
const text = readFileSync(input, "utf8");
const monsters = JSON.parse(text);

// The literal text of every perKill, in file order, so no value is re-printed.
const perKillTexts = [...text.matchAll(/"perKill"\s*:\s*([-0-9.eE+]+)/g)].map((m) => m[1]);
const kinds = { grimy: "DropKind::Grimy", clean: "DropKind::Clean", seed: "DropKind::Seed" };

let next = 0;
// Many monsters share one drop list (the common herb table): each distinct list is written once.
const dropArrays = [];
const arrayOfList = new Map();
const rows = [];
monsters.forEach((monster) => {
  const drops = monster.drops.map((drop) => {
    const kind = kinds[drop.kind];
    if (!kind) throw new Error(`${monster.name}: unknown drop kind ${drop.kind}`);
    const literal = perKillTexts[next++];
    if (Number(literal) !== drop.perKill) throw new Error(`${monster.name}: perKill text mismatch`);
    return `    {${JSON.stringify(drop.herbId)}, ${kind}, ${literal}},`;
  });
  const list = drops.join("\n");
  let name = arrayOfList.get(list);
  if (name === undefined) {
    name = `kDrops${arrayOfList.size}`;
    arrayOfList.set(list, name);
    dropArrays.push(`inline constexpr MonsterDrop ${name}[] = {\n${list}\n};`);
  }
  rows.push(
    `    {${monster.id}, ${JSON.stringify(monster.name)}, ${monster.combat}, ${!!monster.isBoss}, ` +
      `${!!monster.isSuperior}, ${name}},`,
  );
});
if (next !== perKillTexts.length) throw new Error("drop count mismatch");

writeFileSync(
  output,
  `// Generated from core/data/monsters.json by core/data/generate-monsters.mjs. Do not edit.
#include "harthwick/herblore/monsters.hpp"

namespace harthwick::herblore {
namespace {
${dropArrays.join("\n")}
}  // namespace

const std::array<Monster, MONSTER_COUNT> MONSTERS = {{
${rows.join("\n")}
}};

static_assert(${monsters.length} == MONSTER_COUNT, "monsters.json and MONSTER_COUNT disagree");

}  // namespace harthwick::herblore
`,
);
