// Reading a pasted bank export into counted herbs; seeds count as the herbs the
// farming yield model expects them to grow into.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harthwick/herblore/data.hpp"
#include "harthwick/herblore/seed_yield.hpp"
#include "harthwick/herblore/supplies.hpp"

namespace harthwick::herblore {

// Unf: a herb in a vial of water; BaseUnf: a herb in another base (BASE_UNF_ITEMS).
enum class ItemKind { Seed, Grimy, Clean, Unf, BaseUnf, Mox, Aga, Lye, Ignore };

inline constexpr std::array<std::string_view, 9> ITEM_KIND_KEYS = {"seed", "grimy", "clean", "unf",   "baseUnf",
                                                                   "mox",  "aga",   "lye",   "ignore"};

constexpr std::string_view itemKindKey(ItemKind kind) { return ITEM_KIND_KEYS[static_cast<std::size_t>(kind)]; }
constexpr bool isPasteKind(ItemKind kind) {
  return kind == ItemKind::Mox || kind == ItemKind::Aga || kind == ItemKind::Lye;
}

// What a known game item id stands for; `herb` is set for the five herb kinds only.
struct ItemClass {
  ItemKind kind;
  const Herb* herb = nullptr;
};

struct ItemClassEntry {
  int itemId;
  ItemClass cls;
};

inline constexpr std::array<int, 5> ALWAYS_IGNORED_ITEM_IDS = {5281, 22881, 5106, 22879, 22873};

inline constexpr std::size_t ITEM_CLASS_COUNT = 4 * HERB_COUNT + 3 + ALWAYS_IGNORED_ITEM_IDS.size() + 3;

// itemClassById as a table, in build order: each herb's seed, grimy, clean and
// unfinished ids, then the three pastes, the always-ignored ids, and the
// unfinished potions of other bases (71 entries).
const std::array<ItemClassEntry, ITEM_CLASS_COUNT>& itemClassTable();
std::optional<ItemClass> itemClassById(double itemId);

// True for names that look like a herb item (so an unknown id deserves a warning).
bool isHerbLike(std::string_view name);

// Unicode white space as a browser's String.prototype.trim sees it, on UTF-8 text.
std::string_view trimWhiteSpace(std::string_view text);

struct ParsedItem {
  double id;
  std::string name;
  double qty;
  ItemClass cls;
};

struct UnrecognizedItem {
  double id;
  std::string name;
  double qty;
};

struct ParseResult {
  std::vector<ParsedItem> items;                      // in order of first appearance
  std::vector<UnrecognizedItem> unrecognizedHerbish;  // unknown ids with herb-like names
  int ignoredCount = 0;                               // distinct ids neither recognised nor herb-like
  SupplyStock supplies{};                             // banked secondaries and bases, whatever their items' class
};

// Reads "id name quantity" lines; malformed lines are skipped, never an error.
ParseResult parseBank(std::string_view text);

struct PasteAmounts {
  double mox = 0;
  double aga = 0;
  double lye = 0;

  double& operator[](PasteColour colour);
  double operator[](PasteColour colour) const;
};

struct HerbAggregate {
  const Herb* herb;
  double fromGrimy = 0;
  double fromClean = 0;
  double fromUnf = 0;  // in a vial of water
  double seedCount = 0;
  double fromSeeds = 0;
  double total = 0;        // fromGrimy + fromClean + fromUnf + fromSeeds
  double fromBaseUnf = 0;  // in another base: not herb units, so not in total
};

struct AggregateResult {
  std::vector<HerbAggregate> herbs;  // in order of each herb's first item
  PasteAmounts pasteOnHand;
};

AggregateResult aggregate(const std::vector<ParsedItem>& items, const FarmingSettings& farming);

}  // namespace harthwick::herblore
