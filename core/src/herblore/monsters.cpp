/*
 * Finds a monster by scanning the table for its id, with null for no match, and gives drop kinds
 * their text names.
 */
#include "harthwick/herblore/monsters.hpp"

namespace harthwick::herblore {

const Monster* findMonster(int id) {
  for (const auto& monster : MONSTERS) {
    if (monster.id == id) return &monster;
  }
  return nullptr;
}

std::string_view dropKindName(DropKind kind) {
  switch (kind) {
    case DropKind::Grimy:
      return "grimy";
    case DropKind::Clean:
      return "clean";
    case DropKind::Seed:
      return "seed";
  }
  return "grimy";
}

}  // namespace harthwick::herblore
