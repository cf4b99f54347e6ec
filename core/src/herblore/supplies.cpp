/*
 * Gives secondaries and potion bases one shared numbering, so a single array can hold amounts of
 * both. The text keys in the item and potion tables are resolved to these indexes at compile time,
 * and the run-time lookups read the resulting arrays. SUPPLY_COUNT is one past the last index and
 * stands for no supply.
 */
#include "harthwick/herblore/supplies.hpp"

#include <algorithm>

namespace harthwick::herblore {

namespace {

// Secondaries come first and bases follow, so base 1 has the index SECONDARY_COUNT + 1. supplyKey
// reverses this mapping and must keep the same order.
constexpr std::size_t supplyIndex(std::string_view key) {
  for (std::size_t i = 0; i < SECONDARY_COUNT; ++i) {
    if (SECONDARY_CATEGORIES[i] == key) return i;
  }
  for (std::size_t i = 0; i < POTION_BASES.size(); ++i) {
    if (POTION_BASES[i].key == key) return SECONDARY_COUNT + i;
  }
  return SUPPLY_COUNT;
}

// Fails to compile when an item names a supply that does not exist.
constexpr std::array<std::size_t, SUPPLY_ITEMS.size()> SUPPLY_OF_ITEM = [] {
  std::array<std::size_t, SUPPLY_ITEMS.size()> supplies{};
  for (std::size_t i = 0; i < SUPPLY_ITEMS.size(); ++i) {
    supplies[i] = supplyIndex(SUPPLY_ITEMS[i].supply);
    // A throw reached during constant evaluation is a compile error, so a misspelt key can't get
    // into a build.
    if (supplies[i] == SUPPLY_COUNT) throw "a supply item names no secondary or base";
  }
  return supplies;
}();

constexpr std::array<std::size_t, POTION_COUNT> SECONDARY_OF_POTION = [] {
  std::array<std::size_t, POTION_COUNT> secondaries{};
  for (std::size_t i = 0; i < POTION_COUNT; ++i) {
    secondaries[i] = supplyIndex(POTIONS[i].secondaryCategory);
    // Rejects unknown keys and also keys of bases, whose indexes start at SECONDARY_COUNT.
    if (secondaries[i] >= SECONDARY_COUNT) throw "a potion's secondary is not a category";
  }
  return secondaries;
}();

// A potion's base, from its base note ("coconut milk base"); SUPPLY_COUNT for a vial of water.
constexpr std::array<std::size_t, POTION_COUNT> BASE_OF_POTION = [] {
  std::array<std::size_t, POTION_COUNT> bases{};
  for (std::size_t i = 0; i < POTION_COUNT; ++i) {
    bases[i] = SUPPLY_COUNT;
    const std::string_view note = POTIONS[i].baseNote;
    if (note.empty()) continue;
    for (std::size_t b = 0; b < POTION_BASES.size(); ++b) {
      // Compares only the start, because a note has more words after the key. If several keys fit,
      // the last one wins.
      if (note.starts_with(POTION_BASES[b].key)) bases[i] = SECONDARY_COUNT + b;
    }
    if (bases[i] == SUPPLY_COUNT) throw "a base note names no base";
  }
  return bases;
}();

}  // namespace

std::string_view supplyKey(std::size_t supply) {
  if (supply < SECONDARY_COUNT) return SECONDARY_CATEGORIES[supply];
  if (supply < SUPPLY_COUNT) return POTION_BASES[supply - SECONDARY_COUNT].key;
  return {};
}

// The id is compared as a double, so a fractional or NaN id matches no item.
std::optional<SupplyCount> supplyOfItem(double itemId) {
  for (std::size_t i = 0; i < SUPPLY_ITEMS.size(); ++i) {
    if (SUPPLY_ITEMS[i].itemId == itemId) return SupplyCount{SUPPLY_OF_ITEM[i], SUPPLY_ITEMS[i].each};
  }
  return std::nullopt;
}

std::size_t secondaryOf(const Potion& potion) { return SECONDARY_OF_POTION[potionIndex(potion)]; }

std::optional<std::size_t> baseOf(const Potion& potion) {
  const std::size_t base = BASE_OF_POTION[potionIndex(potion)];
  // Turns the internal marker into an empty optional, so callers never see SUPPLY_COUNT as if it
  // were an index.
  if (base == SUPPLY_COUNT) return std::nullopt;
  return base;
}

// The result points into the shared table, so the caller must not free it; a herb without an entry
// gives null.
const BaseUnfItem* baseUnfItemOf(const Herb& herb) {
  const auto at = std::find_if(BASE_UNF_ITEMS.begin(), BASE_UNF_ITEMS.end(),
                               [&](const BaseUnfItem& item) { return item.herbId == herb.id; });
  return at == BASE_UNF_ITEMS.end() ? nullptr : &*at;
}

bool makesPotion(const BaseUnfItem& item, const Potion& potion) {
  // An empty id is ruled out first, as it would otherwise match an empty slot in potionIds.
  return !potion.id.empty() && (item.potionIds[0] == potion.id || item.potionIds[1] == potion.id);
}

}  // namespace harthwick::herblore
