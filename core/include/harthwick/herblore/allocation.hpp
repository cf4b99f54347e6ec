// Choosing one potion per herb and pricing the choices in Herblore XP.
#pragma once

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "harthwick/herblore/data.hpp"

namespace harthwick::herblore {

// A set of potion ids. Ids that name no potion match nothing, so they are not kept.
class PotionIdSet {
 public:
  PotionIdSet() = default;
  template <typename Range>
  static PotionIdSet of(const Range& ids) {
    PotionIdSet set;
    for (const auto& id : ids) set.insert(id);
    return set;
  }
  static PotionIdSet defaults();  // defaultEnabledPotionIds
  static PotionIdSet all();

  void insert(std::string_view potionId);
  void erase(std::string_view potionId);
  bool contains(const Potion& potion) const { return bits_.test(potionIndex(potion)); }
  bool contains(std::string_view potionId) const;
  std::size_t size() const { return bits_.count(); }

 private:
  std::bitset<POTION_COUNT> bits_;
};

// Pinned potion per herb. A later pin for a herb replaces an earlier one; a pin
// to an id that names no potion can never be a candidate, so it pins nothing.
class PotionOverrides {
 public:
  void set(std::string_view herbId, std::string_view potionId);
  void clear(std::string_view herbId);
  const Potion* pinFor(const Herb& herb) const { return pins_[herbIndex(herb)]; }

 private:
  std::array<const Potion*, HERB_COUNT> pins_{};
};

struct AllocationOptions {
  PotionIdSet enabledPotionIds = PotionIdSet::defaults();
  PotionOverrides overrides;
  double herbloreLevel = 99;
  bool gateByLevel = false;
};

// Of two potions, true when `a` is the better one (higher XP, then not quest-locked,
// then lower level, then name by character code); false at a full tie.
bool isBetterPotion(const Potion& a, const Potion& b);

// The pinned potion when it is a candidate, else the best candidate, else nullptr.
const Potion* chooseBestPotion(const Herb& herb, const AllocationOptions& options);
const Potion* chooseBestPotion(std::string_view herbId, const AllocationOptions& options);

struct HerbUnits {
  const Herb* herb;
  double units;
};

struct HerbChoice {
  const Herb* herb;
  const Potion* potion;  // nullptr when no potion is usable
};

struct AllocationResult {
  std::vector<HerbChoice> choiceByHerb;        // every input herb, in input order
  std::vector<HerbUnits> leftoverUnitsByHerb;  // herbs without a choice and units above 0
};

AllocationResult allocate(const std::vector<HerbUnits>& herbUnits, const AllocationOptions& options);

struct PotionXp {
  const Potion* potion;
  bool chosen;
  double units;
  double xp;
  double made;  // potions made; `units` unless the bank's secondaries limit them
};

struct PotionXpResult {
  std::array<PotionXp, POTION_COUNT> results;  // POTIONS order
  double subtotal = 0;
};

PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const std::vector<HerbUnits>& herbUnits);

}  // namespace harthwick::herblore
