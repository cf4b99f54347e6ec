/*
 * Answers lookups over the static herb, potion and reward recipe tables. Two index tables, built
 * at compile time, link potions to their herb in both directions, so those queries need no search.
 * Lookups by id scan a table in order and return a pointer into it, or null when nothing matches.
 */
#include "harthwick/herblore/data.hpp"

#include <algorithm>

namespace harthwick::herblore {

namespace {

constexpr std::size_t MAX_POTIONS_PER_HERB = 8;

struct HerbPotions {
  std::array<const Potion*, MAX_POTIONS_PER_HERB> potions{};
  std::size_t count = 0;
};

// An unknown id gives HERBS.size(), one past the end; using that as an index during constant
// evaluation stops the build.
constexpr std::size_t constexprHerbIndex(std::string_view id) {
  for (std::size_t i = 0; i < HERBS.size(); ++i) {
    if (HERBS[i].id == id) return i;
  }
  return HERBS.size();
}

constexpr std::array<HerbPotions, HERB_COUNT> buildPotionsByHerb() {
  std::array<HerbPotions, HERB_COUNT> byHerb{};
  for (const Potion& potion : POTIONS) {
    HerbPotions& entry = byHerb[constexprHerbIndex(potion.herbId)];
    // Appending in table order keeps each herb's potions in the order of POTIONS.
    entry.potions[entry.count++] = &potion;
  }
  return byHerb;
}

// Fails to compile when a potion names a herb that is not in HERBS, or a herb has too many potions.
constexpr std::array<HerbPotions, HERB_COUNT> POTIONS_BY_HERB = buildPotionsByHerb();

constexpr std::array<std::size_t, POTION_COUNT> POTION_HERB = [] {
  std::array<std::size_t, POTION_COUNT> herbs{};
  for (std::size_t i = 0; i < POTION_COUNT; ++i) herbs[i] = constexprHerbIndex(POTIONS[i].herbId);
  return herbs;
}();

template <typename Table>
auto findById(const Table& table, std::string_view id) -> decltype(&table[0]) {
  for (const auto& row : table) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

// A key's position is cast straight to the enum, so COMPOST_KEYS must keep the order of the
// Compost values.
std::optional<Compost> compostFromKey(std::string_view key) {
  for (std::size_t i = 0; i < COMPOST_KEYS.size(); ++i) {
    if (COMPOST_KEYS[i] == key) return static_cast<Compost>(i);
  }
  return std::nullopt;
}

const Herb* herbById(std::string_view id) { return findById(HERBS, id); }
const Potion* potionById(std::string_view id) { return findById(POTIONS, id); }
const RewardRecipe* recipeById(std::string_view id) { return findById(REWARD_RECIPES, id); }

// The span views the static table, so it stays valid after the call; only the filled slots are
// included, never the null ones behind them.
std::span<const Potion* const> potionsByHerb(const Herb& herb) {
  const HerbPotions& entry = POTIONS_BY_HERB[herbIndex(herb)];
  return {entry.potions.data(), entry.count};
}

std::span<const Potion* const> potionsByHerb(std::string_view herbId) {
  const Herb* herb = herbById(herbId);
  if (!herb) return {};
  return potionsByHerb(*herb);
}

const Herb& herbOf(const Potion& potion) { return HERBS[POTION_HERB[potionIndex(potion)]]; }

// Lowercases ASCII letters, spells out each plus, then turns every run of other characters into
// one dash. "Antidote++" becomes "antidote plus  plus ", then "antidote-plus-plus-", and finally
// "antidote-plus-plus".
std::string potionIdFromName(std::string_view name) {
  std::string spaced;
  for (char c : name) {
    if (c == '+') {
      spaced += " plus ";
    } else {
      spaced += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  std::string id;
  bool inRun = false;
  for (char c : spaced) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (keep) {
      id += c;
      inRun = false;
    } else if (!inRun) {
      id += '-';
      inRun = true;
    }
  }
  // Runs are already collapsed, so at most one dash can stand at either end.
  if (!id.empty() && id.front() == '-') id.erase(0, 1);
  if (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

std::vector<std::string_view> defaultEnabledPotionIds() {
  std::vector<std::string_view> ids;
  for (const Potion& potion : POTIONS) {
    if (!potion.isQuestLocked()) ids.push_back(potion.id);
  }
  return ids;
}

}  // namespace harthwick::herblore
