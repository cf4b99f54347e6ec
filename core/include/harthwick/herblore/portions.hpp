// A bank's herbs in the forms they are banked in, and how much of each form
// goes to which potion: by the choice rule with secondaries taken as unlimited,
// or, limited to the secondaries and bases in the bank, by the allocation that
// makes the most potion XP.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "harthwick/herblore/allocation.hpp"
#include "harthwick/herblore/bank.hpp"
#include "harthwick/herblore/supplies.hpp"

namespace harthwick::herblore {

// Herb: grimy, clean and grown from seeds; WaterUnf: unfinished in a vial of
// water (only water-based potions); BaseUnf: unfinished in another base (only
// that base's potions, and never Mixology).
enum class PortionForm { Herb, WaterUnf, BaseUnf };

inline constexpr std::array<std::string_view, 3> PORTION_FORM_KEYS = {"herb", "waterUnf", "baseUnf"};

constexpr std::string_view portionFormKey(PortionForm form) {
  return PORTION_FORM_KEYS[static_cast<std::size_t>(form)];
}

struct PortionSource {
  const Herb* herb;
  PortionForm form;
  double units;
};

// Every form of every aggregated herb with units above 0, in aggregate order, then form order.
std::vector<PortionSource> portionSources(const AggregateResult& aggregate);

// The potions a source may go to: the candidates of the choice rule among the
// potions its form can become; a pin counts when it is one of them.
std::vector<const Potion*> portionCandidates(const PortionSource& source, const AllocationOptions& options);

struct Portion {
  const Herb* herb;
  PortionForm form;
  const Potion* potion;  // nullptr: ground for Mixology
  double units;
};

// A base-made unfinished potion none of whose potions may be made.
enum class UnusedReason { Disabled, AboveLevel };
inline constexpr std::array<std::string_view, 2> UNUSED_REASON_KEYS = {"disabled", "level"};

struct UnusedPotion {
  const Potion* potion;
  UnusedReason reason;
};

struct UnusedUnf {
  const BaseUnfItem* item;
  double units;
  std::vector<UnusedPotion> potions;  // why each of its potions is not made
};

struct SupplyUse {
  std::size_t supply;  // index of supplyKey
  double inBank = 0;
  double used = 0;
  double shortBy = 0;        // the fewest more that earn the whole of xpIfUnlimited
  double xpIfUnlimited = 0;  // the potion XP this supply unlimited would add
  // The change of the grand total with shortBy more in the bank: the herbs the
  // extra potions take no longer go to Mixology, so it may be below 0. Set by compute.
  double totalXpIfUnlimited = 0;
};

// Two supplies one potion needs together (a secondary and a base), both used up,
// that add potion XP only when both are raised: neither SupplyUse shows it.
struct JointShortfall {
  std::array<std::size_t, 2> supplies{};  // secondary, then base
  std::array<double, 2> shortBy{};        // the fewest more of each that earn the whole gain
  double xpIfUnlimited = 0;
  double totalXpIfUnlimited = 0;  // set by compute
};

// Base-made unfinished potions the limit leaves unmade, though some potion could take them.
struct UnmadeUnf {
  const BaseUnfItem* item;
  double units;
  std::vector<std::size_t> supplies;  // the secondaries of the potions it could become, in supply order
};

struct PortionPlan {
  std::vector<Portion> portions;  // units above 0, by source, then potion order, Mixology last
  std::vector<HerbUnits> leftoverUnitsByHerb;
  std::vector<UnusedUnf> unusedUnf;
  std::vector<UnmadeUnf> unmadeUnf;
  std::vector<SupplyUse> supplies;  // each supply a source may use, in supply order
  std::vector<JointShortfall> jointShortfalls;
  // Herb units an enabled potion could take that go to Mixology for want of secondaries or bases.
  double uncoveredUnits = 0;
};

// Secondaries taken as unlimited: each source whole to its choice; a herb's own
// units follow `choiceByHerb` (the choice rule over all its potions).
PortionPlan planUnlimited(const AggregateResult& aggregate, const std::vector<HerbChoice>& choiceByHerb,
                          const AllocationOptions& options, const SupplyStock& stock);

// The most potion XP the bank's secondaries and bases allow (a linear programme,
// counts may be fractional); ties go to potions earlier in POTIONS, then to
// base-made and then water unfinished potions over herbs. With `shortfalls`,
// also what each used-up supply (and pair of them) holds back in potion XP.
PortionPlan planLimited(const AggregateResult& aggregate, const AllocationOptions& options, const SupplyStock& stock,
                        bool shortfalls = true);

// Potion results from a plan. `made` sums each potion's portions and `xp` prices
// them; `units` is `made`, or with `possible` what the herb units alone allow.
PotionXpResult potionXpOfPlan(const PortionPlan& plan, const AggregateResult& aggregate,
                              const std::vector<HerbChoice>& choiceByHerb, const AllocationOptions& options,
                              bool possible);

}  // namespace harthwick::herblore
