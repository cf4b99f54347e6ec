// The monster drop table, read once from the core, with a lookup by id.
import { calc } from "../../lib/calc";
import type { Monster } from "../../lib/calc/ops/monster";

interface MonsterTable {
  monsters: readonly Monster[];
  byId: ReadonlyMap<number, Monster>;
}

let table: MonsterTable | null = null;

function monsterTable(): MonsterTable {
  if (!table) {
    const monsters = calc("herblore.monsters", {});
    table = { monsters, byId: new Map(monsters.map((monster) => [monster.id, monster])) };
  }
  return table;
}

/** Every monster that drops herbs or seeds, in table order. */
export function allMonsters(): readonly Monster[] {
  return monsterTable().monsters;
}

/** The monster with this id; null for anything else, stored garbage included. */
export function findMonster(id: unknown): Monster | null {
  return typeof id === "number" ? (monsterTable().byId.get(id) ?? null) : null;
}
