/*
 * Works out which secondaries and bases a farm's herbs call for, how many of them the bank can't
 * cover, and what XP depends on gathering them. A first pass repeats the allocation for each stage
 * and adds up need and potion XP per supply. A second pass compares the need with the bank stock
 * left after the bank's own plan, then prices any shortage by sending the affected herbs to
 * Mixology. Both passes index allocations in the order of the farm's stages.
 */
#include <algorithm>
#include <array>

#include "harthwick/herblore/route.hpp"
#include "harthwick/herblore/supplies.hpp"

namespace harthwick::herblore {

namespace {

bool usesSupply(const Potion& potion, std::size_t supply) {
  // A potion without a base yields an empty optional, which equals no supply index.
  return secondaryOf(potion) == supply || baseOf(potion) == supply;
}

// XP per kill when the share `uncovered` of the herbs whose potion uses `supply`
// is ground for Mixology instead.
double xpPerKillWithout(const std::vector<HerbUnits>& herbsPerKill, const AllocationResult& allocation,
                        const MixologyOptions& mixology, std::size_t supply, double uncovered) {
  // Works on copies, because the caller reuses the same herbs and allocation for other supplies.
  // The herbs already left over by the allocation stay in the ground list and the uncovered share
  // joins them: 2 units with 0.25 uncovered become 0.5 ground and 1.5 still made into potions.
  std::vector<HerbUnits> made = herbsPerKill;
  std::vector<HerbUnits> ground = allocation.leftoverUnitsByHerb;
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Potion* potion = allocation.choiceByHerb[i].potion;
    if (!potion || !usesSupply(*potion, supply)) continue;
    ground.push_back({made[i].herb, made[i].units * uncovered});
    made[i].units -= made[i].units * uncovered;
  }
  return computePotionXp(allocation.choiceByHerb, made).subtotal +
         computeMixology(ground, PasteAmounts{}, mixology).totalXp;
}

double bankUse(const BankResult& bank, std::size_t supply) {
  for (const SupplyUse& use : bank.plan.supplies) {
    if (use.supply == supply) return use.used;
  }
  return 0;
}

}  // namespace

std::vector<SupplyToGather> suppliesToGather(const FarmRoute& farm, const std::vector<HerbUnits>& herbsPerKill,
                                             const AllocationOptions& options, const BankResult& bank) {
  std::vector<AllocationResult> allocations;
  std::array<double, SUPPLY_COUNT> need{};
  std::array<double, SUPPLY_COUNT> potionXp{};
  for (const RouteStage& stage : farm.stages) {
    AllocationOptions atStage = options;
    // The choice made at a stage's first level stands for the whole stage.
    atStage.herbloreLevel = stage.fromLevel;
    allocations.push_back(allocate(herbsPerKill, atStage));
    const AllocationResult& allocation = allocations.back();
    for (std::size_t i = 0; i < herbsPerKill.size(); ++i) {
      const Potion* potion = allocation.choiceByHerb[i].potion;
      if (!potion) continue;
      const double units = herbsPerKill[i].units * stage.kills;
      for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
        if (!usesSupply(*potion, supply)) continue;
        // Each herb unit takes one of the supply, so 0.5 units per kill over 200 kills need 100. A
        // potion with both a secondary and a base counts in full toward both.
        need[supply] += units;
        potionXp[supply] += units * potion->xp;
      }
    }
  }

  std::vector<SupplyToGather> out;
  for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
    if (!(need[supply] > 0)) continue;
    SupplyToGather entry{supply};
    entry.need = need[supply];
    entry.inBank = bank.parse.supplies[supply];
    entry.bankUses = bankUse(bank, supply);
    // Stock that the bank's own potions will use is not available to the farm. With 500 needed,
    // 300 in the bank and 200 of those used there, 100 remain and the farm is short by 400, an
    // uncovered share of 0.8.
    entry.shortBy = std::max(0.0, entry.need - (entry.inBank - entry.bankUses));
    if (entry.shortBy > 0) {
      const double uncovered = std::min(1.0, entry.shortBy / entry.need);
      entry.potionXp = potionXp[supply] * uncovered;
      for (std::size_t s = 0; s < farm.stages.size(); ++s) {
        const RouteStage& stage = farm.stages[s];
        const MixologyOptions mixology{static_cast<double>(stage.fromLevel), options.gateByLevel};
        const double without = xpPerKillWithout(herbsPerKill, allocations[s], mixology, supply, uncovered);
        // Only this one supply is taken as short. Two entries used by the same potion can
        // therefore count the same herbs, and their changes must not be added together.
        entry.totalXpChange += stage.kills * (stage.xpPerKill - without);
      }
    }
    out.push_back(entry);
  }
  return out;
}

}  // namespace harthwick::herblore
