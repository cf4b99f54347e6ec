/*
 * Plans how to get from the current Herblore level to a target level: the XP in the bank comes
 * first, then kills of a monster for what is left. The bank has to be computed before any farm,
 * because the XP it ends on is where the farm starts and the supplies it uses up are no longer
 * free for the farm. When no monster is given, the top of a ranking supplies several farms, each
 * an alternative that covers the whole remaining gap.
 */
#include "harthwick/herblore/route.hpp"

#include <algorithm>

#include "harthwick/herblore/monster_xp.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::herblore {

namespace {

FarmRoute farmWithGathering(const Monster& monster, std::optional<double> killsPerHour, double fromXp, double goalXp,
                            const HerbloreSettings& settings, const BankResult& bank) {
  FarmRoute farm = farmRoute(monster, killsPerHour, fromXp, goalXp, settings);
  // The herbs of a single kill are enough here, since suppliesToGather scales them by the kills of
  // each stage.
  const HerbDrops perKill = herbDropsForKills(monster, 1, settings.farming);
  farm.gather = suppliesToGather(farm, perKill.herbUnits, settings.allocation, bank);
  return farm;
}

}  // namespace

HerbloreRoute herbloreRoute(const HerbloreSettings& settings) {
  return herbloreRoute(settings, settings.monsterId ? findMonster(*settings.monsterId) : nullptr);
}

HerbloreRoute herbloreRoute(const HerbloreSettings& settings, const Monster* monster) {
  HerbloreRoute route;
  route.startXp = static_cast<double>(xp::xpForLevel(settings.allocation.herbloreLevel));
  route.goalXp = static_cast<double>(xp::xpForLevel(settings.targetLevel));
  route.currentLevel = xp::levelForXp(route.startXp);
  route.targetLevel = xp::levelForXp(route.goalXp);
  // A target at or below the current level returns early, with neither a bank leg nor farms.
  if (!(route.goalXp > route.startXp)) return route;

  const BankResult bank = compute(settings.bankText, settings);
  BankLeg& leg = route.bank.emplace();
  leg.xp = bank.grandTotal;
  leg.fromXp = route.startXp;
  leg.toXp = route.startXp + bank.grandTotal;
  leg.levelReached = xp::levelForXp(leg.toXp);
  if (leg.toXp >= route.goalXp) {
    route.outcome = RouteOutcome::BankReaches;
    leg.pastTargetXp = leg.toXp - route.goalXp;
    return route;
  }

  route.outcome = RouteOutcome::Farm;
  route.missingXp = route.goalXp - leg.toXp;
  if (monster) {
    route.farms.push_back(farmWithGathering(*monster, settings.killsPerHour, leg.toXp, route.goalXp, settings, bank));
    return route;
  }
  route.suggested = true;
  AllocationOptions atBankLevel = settings.allocation;
  // The kills start only after the bank is used up, so monsters are ranked at the level it leads
  // to, not at the level in the settings.
  atBankLevel.herbloreLevel = leg.levelReached;
  const std::vector<RankingEntry> ranking = rankFarmableMonsters(settings.farming, atBankLevel);
  for (std::size_t i = 0; i < std::min(SUGGESTED_FARMS, ranking.size()); ++i) {
    route.farms.push_back(farmWithGathering(*ranking[i].monster, std::nullopt, leg.toXp, route.goalXp, settings, bank));
  }
  return route;
}

}  // namespace harthwick::herblore
