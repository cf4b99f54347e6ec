/*
 * Splits the climb from one XP value to another into stages of constant XP per kill, then turns
 * each stage into kills, hours, herbs and seeds. The levels where the rate might change are
 * collected first; the rate is then evaluated at the start of each interval, and neighbours with
 * equal rates are merged. Totals are counted last, from the finished stages. If some level yields
 * no XP per kill, the climb ends there and the remaining XP is recorded as a stop.
 */
#include <algorithm>
#include <cmath>

#include "harthwick/herblore/monster_xp.hpp"
#include "harthwick/herblore/route.hpp"
#include "harthwick/numbers.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::herblore {

std::vector<int> rateChangeLevels(const Monster& monster, const AllocationOptions& options, int fromLevel,
                                  int toLevel) {
  // Without level gating there are no cut points, so the farm becomes a single stage.
  if (!options.gateByLevel) return {};
  std::vector<int> levels = {static_cast<int>(MIXOLOGY_MIN_LEVEL)};
  for (const RewardRecipe& recipe : REWARD_RECIPES) levels.push_back(recipe.level);
  for (const MonsterDrop& drop : monster.drops) {
    for (const Potion* potion : potionsByHerb(drop.herbId)) {
      if (potion->allocationEligible && options.enabledPotionIds.contains(*potion)) levels.push_back(potion->level);
    }
  }
  // Both ends are excluded: fromLevel has already been reached, and farmRoute appends the target
  // itself. Between 60 and 75, candidates 60, 66 and 75 leave just 66.
  std::erase_if(levels, [&](int level) { return level <= fromLevel || level >= toLevel; });
  std::sort(levels.begin(), levels.end());
  // unique removes only neighbouring duplicates, so it relies on the sort before it.
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

double xpPerKillAt(const std::vector<HerbUnits>& herbsPerKill, AllocationOptions options, int level) {
  options.herbloreLevel = level;
  return configuredXp(herbsPerKill, options).totalXpPerHour;
}

namespace {

// Kills, hours, herbs and seeds of each stage, and the farm's totals.
void countStages(FarmRoute& farm, const HerbDrops& perKill, const FarmingSettings& farming) {
  const double herbsPerKill = perKill.totalDirectHerbs + perKill.totalHerbsFromSeeds;
  const bool timed = farm.killsPerHour && *farm.killsPerHour > 0;
  FarmTotals& totals = farm.totals;
  for (RouteStage& stage : farm.stages) {
    stage.xp = stage.toXp - stage.fromXp;
    // Kills stay fractional. A stage of 10,000 XP at 40 XP per kill takes 250 kills, which is 2.5
    // hours at 100 kills per hour.
    stage.kills = finiteOrZero(stage.xp / stage.xpPerKill);
    if (timed) stage.hours = stage.kills / *farm.killsPerHour;
    stage.herbs = stage.kills * herbsPerKill;
    stage.seeds = stage.kills * perKill.totalSeeds;
    totals.kills += stage.kills;
    totals.herbs += stage.herbs;
    totals.seeds += stage.seeds;
    totals.xp += stage.xp;
  }
  if (timed) totals.hours = totals.kills / *farm.killsPerHour;
  totals.patches = farming.herbPatches.size();
  // A started run counts as a whole one: 50 seeds over 8 patches give 6.25, so 7 runs.
  totals.herbRuns = std::ceil(totals.seeds / static_cast<double>(totals.patches));
}

}  // namespace

FarmRoute farmRoute(const Monster& monster, std::optional<double> killsPerHour, double fromXp, double goalXp,
                    const HerbloreSettings& settings) {
  FarmRoute farm;
  farm.monster = &monster;
  // A negative or non-finite rate becomes 0, which countStages treats like no rate at all: the
  // hours stay unset.
  if (killsPerHour) farm.killsPerHour = std::isfinite(*killsPerHour) ? std::max(0.0, *killsPerHour) : 0;
  const HerbDrops perKill = herbDropsForKills(monster, 1, settings.farming);
  const int fromLevel = xp::levelForXp(fromXp);
  const int targetLevel = xp::levelForXp(goalXp);
  std::vector<int> ends = rateChangeLevels(monster, settings.allocation, fromLevel, targetLevel);
  ends.push_back(targetLevel);

  int level = fromLevel;
  double reached = fromXp;
  for (const int end : ends) {
    const double rate = xpPerKillAt(perKill.herbUnits, settings.allocation, level);
    // Stages already built are kept, but later levels are not tried, since they can't be reached
    // by kills that give nothing. The comparison is negated so that a NaN rate stops here too.
    if (!(rate > 0)) {
      farm.stop = FarmStop{level, static_cast<int>(MIXOLOGY_MIN_LEVEL), goalXp - reached};
      break;
    }
    // The last stage ends on the exact goal, which may lie above the threshold of its level.
    const double endXp = end == targetLevel ? goalXp : static_cast<double>(xp::xpForLevel(end));
    // A level where nothing changes after all (no herb goes where it opens) ends no stage.
    if (!farm.stages.empty() && farm.stages.back().xpPerKill == rate) {
      farm.stages.back().toLevel = end;
      farm.stages.back().toXp = endXp;
    } else {
      RouteStage& stage = farm.stages.emplace_back();
      stage.fromLevel = level;
      stage.toLevel = end;
      stage.fromXp = reached;
      stage.toXp = endXp;
      stage.xpPerKill = rate;
    }
    level = end;
    reached = endXp;
  }
  // Has to follow the loop, because a merge can still move the end of the last stage.
  countStages(farm, perKill, settings.farming);
  return farm;
}

}  // namespace harthwick::herblore
