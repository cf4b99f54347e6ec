// The monsters that drop herbs or herb seeds, with the expected number of each
// herb item per kill. Generated at build time from core/data/monsters.json.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace harthwick::herblore {

enum class DropKind { Grimy, Clean, Seed };

struct MonsterDrop {
  std::string_view herbId;
  DropKind kind;
  double perKill;  // expected items per kill (may exceed 1)
};

struct Monster {
  int id;
  std::string_view name;
  int combat;
  bool isBoss;
  bool isSuperior;
  std::span<const MonsterDrop> drops;  // by perKill, highest first
};

inline constexpr std::size_t MONSTER_COUNT = 279;

// Ordered by lower-cased name (by character code); the order breaks ties in the ranking.
extern const std::array<Monster, MONSTER_COUNT> MONSTERS;

// The monster with that id, or nullptr.
const Monster* findMonster(int id);

std::string_view dropKindName(DropKind kind);

}  // namespace harthwick::herblore
