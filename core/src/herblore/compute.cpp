/*
 * Turns bank text and settings into one result: parsed items, herb totals, a potion choice per
 * herb, a plan, and the XP from potions and mixology. Each step reads fields that earlier steps
 * filled in the same BankResult, so their order matters. When potions are limited by secondaries,
 * the whole total is then recalculated with more stock, once per shortfall, to show what filling
 * that gap would change.
 */
#include "harthwick/herblore/compute.hpp"

#include <cmath>

namespace harthwick::herblore {

namespace {

// The grand total of a limited plan over `stock`, without its shortfalls.
double limitedTotal(const BankResult& bank, const HerbloreSettings& settings, const SupplyStock& stock) {
  const PortionPlan plan = planLimited(bank.herbAggregate, settings.allocation, stock, false);
  const double potions =
      potionXpOfPlan(plan, bank.herbAggregate, bank.allocation.choiceByHerb, settings.allocation, true).subtotal;
  const double mixology =
      computeMixology(plan.leftoverUnitsByHerb, bank.herbAggregate.pasteOnHand, settings.mixologyOptions()).totalXp;
  const double total = potions + mixology;
  // A non-finite total counts as 0, the same rule compute applies to grandTotal, so the
  // differences taken in priceShortfalls stay finite.
  return std::isfinite(total) ? total : 0;
}

// What raising each short supply (or pair) by its shortfall does to the grand total.
void priceShortfalls(BankResult& bank, const HerbloreSettings& settings) {
  const SupplyStock& stock = bank.parse.supplies;
  for (SupplyUse& use : bank.plan.supplies) {
    // Written as a negation so that NaN is skipped along with zero and negative values.
    if (!(use.xpIfUnlimited > 0)) continue;
    SupplyStock more = stock;
    more[use.supply] += use.shortBy;
    // Replans everything, because extra potions also change the herbs left for mixology. Needs
    // bank.grandTotal to be final already.
    use.totalXpIfUnlimited = limitedTotal(bank, settings, more) - bank.grandTotal;
  }
  for (JointShortfall& joint : bank.plan.jointShortfalls) {
    SupplyStock more = stock;
    // Raises the joint supplies together in one copy of the stock, so the gain is that of filling
    // them all at once.
    for (std::size_t i = 0; i < joint.supplies.size(); ++i) more[joint.supplies[i]] += joint.shortBy[i];
    joint.totalXpIfUnlimited = limitedTotal(bank, settings, more) - bank.grandTotal;
  }
}

}  // namespace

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
  // The plan's leftovers replace the allocation's before mixology reads them, so herbs the plan
  // could not use still count there.
  result.allocation.leftoverUnitsByHerb = result.plan.leftoverUnitsByHerb;
  result.potions = potionXpOfPlan(result.plan, result.herbAggregate, result.allocation.choiceByHerb, options,
                                  settings.limitToSecondaries);
  result.mixology = computeMixology(result.allocation.leftoverUnitsByHerb, result.herbAggregate.pasteOnHand,
                                    settings.mixologyOptions());
  result.potionXp = result.potions.subtotal;
  result.mixologyXp = result.mixology.totalXp;
  result.grandTotal = result.potionXp + result.mixologyXp;
  if (!std::isfinite(result.grandTotal)) result.grandTotal = 0;
  if (settings.limitToSecondaries) priceShortfalls(result, settings);
  return result;
}

}  // namespace harthwick::herblore
