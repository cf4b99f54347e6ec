/*
 * Decides which potion a herb's units go into and how much XP that gives. allocate asks
 * chooseBestPotion for each herb, which weighs the enabled potions against the level gate and a
 * possible pin. computePotionXp then joins those choices with the unit counts and reports on the
 * whole potion table, chosen or not. Potions and herbs are passed around as pointers and compared
 * by address, so they must point into the shared tables and not at copies.
 */
#include "harthwick/herblore/allocation.hpp"

#include <cmath>

namespace harthwick::herblore {

PotionIdSet PotionIdSet::defaults() {
  // Built on the first call and copied from then on, so callers can change their set without
  // touching the defaults.
  static const PotionIdSet set = of(defaultEnabledPotionIds());
  return set;
}

PotionIdSet PotionIdSet::all() {
  PotionIdSet set;
  set.bits_.set();
  return set;
}

void PotionIdSet::insert(std::string_view potionId) {
  if (const Potion* potion = potionById(potionId)) bits_.set(potionIndex(*potion));
}

void PotionIdSet::erase(std::string_view potionId) {
  if (const Potion* potion = potionById(potionId)) bits_.reset(potionIndex(*potion));
}

bool PotionIdSet::contains(std::string_view potionId) const {
  const Potion* potion = potionById(potionId);
  return potion && contains(*potion);
}

void PotionOverrides::set(std::string_view herbId, std::string_view potionId) {
  // An unknown herb id changes nothing, but an unknown potion id gives a null pointer and so
  // removes the herb's pin.
  if (const Herb* herb = herbById(herbId)) pins_[herbIndex(*herb)] = potionById(potionId);
}

void PotionOverrides::clear(std::string_view herbId) {
  if (const Herb* herb = herbById(herbId)) pins_[herbIndex(*herb)] = nullptr;
}

// Orders by higher XP, then no quest lock, then lower level, then name. With equal XP, an unlocked
// level 60 potion beats a quest-locked level 40 one, because the lock is compared before the
// level. The name settles what is left, so the choice does not hang on table order.
bool isBetterPotion(const Potion& a, const Potion& b) {
  if (a.xp != b.xp) return a.xp > b.xp;
  if (a.isQuestLocked() != b.isQuestLocked()) return !a.isQuestLocked();
  if (a.level != b.level) return a.level < b.level;
  return a.name < b.name;
}

namespace {

bool isCandidate(const Potion& potion, const AllocationOptions& options) {
  if (!potion.allocationEligible || !options.enabledPotionIds.contains(potion)) return false;
  // The level gate includes the exact level: at 50, a level 50 potion passes and a level 51 one
  // does not.
  return !options.gateByLevel || !(potion.level > options.herbloreLevel);
}

}  // namespace

const Potion* chooseBestPotion(const Herb& herb, const AllocationOptions& options) {
  const Potion* pin = options.overrides.pinFor(herb);
  const Potion* best = nullptr;
  for (const Potion* potion : potionsByHerb(herb)) {
    if (!isCandidate(*potion, options)) continue;
    // A pin wins as soon as it is met, but only among this herb's own candidates. If it is
    // disabled, above the level or made from another herb, the best remaining potion is used.
    if (potion == pin) return pin;
    if (!best || isBetterPotion(*potion, *best)) best = potion;
  }
  return best;
}

const Potion* chooseBestPotion(std::string_view herbId, const AllocationOptions& options) {
  const Herb* herb = herbById(herbId);
  return herb ? chooseBestPotion(*herb, options) : nullptr;
}

AllocationResult allocate(const std::vector<HerbUnits>& herbUnits, const AllocationOptions& options) {
  AllocationResult result;
  result.choiceByHerb.reserve(herbUnits.size());
  for (const HerbUnits& entry : herbUnits) {
    const Potion* choice = chooseBestPotion(*entry.herb, options);
    result.choiceByHerb.push_back({entry.herb, choice});
    // A herb without a potion is still listed in the choices with null; it counts as leftover only
    // if it has units.
    if (!choice && entry.units > 0) result.leftoverUnitsByHerb.push_back(entry);
  }
  return result;
}

PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const std::vector<HerbUnits>& herbUnits) {
  std::array<const Potion*, HERB_COUNT> choice{};
  std::array<double, HERB_COUNT> units{};
  // Indexing by herb makes the order of the two lists irrelevant. A herb missing from one has no
  // potion or 0 units, and if a herb is repeated the last entry counts.
  for (const HerbChoice& entry : choiceByHerb) choice[herbIndex(*entry.herb)] = entry.potion;
  for (const HerbUnits& entry : herbUnits) units[herbIndex(*entry.herb)] = entry.units;

  PotionXpResult result;
  for (std::size_t i = 0; i < POTION_COUNT; ++i) {
    const Potion& potion = POTIONS[i];
    const std::size_t herb = herbIndex(herbOf(potion));
    const bool chosen = choice[herb] == &potion;
    const double potionUnits = chosen ? units[herb] : 0;
    double xp = potionUnits * potion.xp;
    if (!std::isfinite(xp)) xp = 0;
    result.results[i] = {&potion, chosen, potionUnits, xp, potionUnits};
    if (chosen) result.subtotal += xp;
  }
  // Finite parts can still add up to infinity, so the sum is tested again.
  if (!std::isfinite(result.subtotal)) result.subtotal = 0;
  return result;
}

}  // namespace harthwick::herblore
