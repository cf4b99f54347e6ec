#include "harthwick/herblore/compute.hpp"

#include <cmath>

namespace harthwick::herblore {

BankResult compute(std::string_view bankText, const HerbloreSettings& settings) {
  BankResult result;
  result.parse = parseBank(bankText);
  result.herbAggregate = aggregate(result.parse.items, settings.farming);
  result.herbUnits.reserve(result.herbAggregate.herbs.size());
  for (const HerbAggregate& herb : result.herbAggregate.herbs) result.herbUnits.push_back({herb.herb, herb.total});
  const AllocationOptions& options = settings.allocation;
  result.allocation = allocate(result.herbUnits, options);
  const SupplyStock& stock = result.parse.supplies;
  result.plan = settings.limitToSecondaries
                    ? planLimited(result.herbAggregate, options, stock)
                    : planUnlimited(result.herbAggregate, result.allocation.choiceByHerb, options, stock);
  result.allocation.leftoverUnitsByHerb = result.plan.leftoverUnitsByHerb;
  result.potions = potionXpOfPlan(result.plan, result.herbAggregate, result.allocation.choiceByHerb, options,
                                  settings.limitToSecondaries);
  result.mixology = computeMixology(result.allocation.leftoverUnitsByHerb, result.herbAggregate.pasteOnHand,
                                    settings.mixologyOptions());
  result.potionXp = result.potions.subtotal;
  result.mixologyXp = result.mixology.totalXp;
  result.grandTotal = result.potionXp + result.mixologyXp;
  if (!std::isfinite(result.grandTotal)) result.grandTotal = 0;
  return result;
}

}  // namespace harthwick::herblore
