// The route from the current Herblore level to the target: the bank first, then
// a monster farm that closes the gap, in stages at the levels where its XP per
// kill changes, with the secondaries the farmed herbs' potions still need.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "harthwick/herblore/compute.hpp"
#include "harthwick/herblore/monsters.hpp"

namespace harthwick::herblore {

// Without a monster, the farm is given for this many of the ranking's best.
inline constexpr std::size_t SUGGESTED_FARMS = 3;

// One stretch of a farm at one XP per kill, from `fromLevel` (reached at
// `fromXp`) to `toLevel` (at `toXp`: that level's XP, or the target's).
struct RouteStage {
  int fromLevel = 1;
  int toLevel = 1;
  double fromXp = 0;
  double toXp = 0;
  double xpPerKill = 0;
  double kills = 0;
  std::optional<double> hours;  // unknown without a kill rate
  double herbs = 0;
  double seeds = 0;
  double xp = 0;
};

// A farm that earns nothing from `fromLevel` on (gate on, no usable potion and
// Mixology locked): the route stops there, `missingXp` short of the target.
struct FarmStop {
  int fromLevel = 1;
  int untilLevel = 1;  // the level Mixology opens at
  double missingXp = 0;
};

// One supply (secondary category or base) the farm's potions use.
struct SupplyToGather {
  std::size_t supply;   // index of supplyKey
  double need = 0;      // what the farm's potions use
  double inBank = 0;    // banked
  double bankUses = 0;  // what the bank's own potions use (above inBank with the limit off)
  double shortBy = 0;   // need - (inBank - bankUses), at least 0
  // The farm's part of the shortfall (at most `need`; the bank's own part is the
  // bank's shortfall) priced: the potion XP it makes, and the route's XP with it
  // gathered less the route's XP with those herbs ground for Mixology instead.
  double potionXp = 0;
  double totalXpChange = 0;
};

struct FarmTotals {
  double kills = 0;
  std::optional<double> hours;  // killing only
  double herbs = 0;
  double seeds = 0;
  double herbRuns = 0;  // the seeds planted at `patches` a run, whole runs
  std::size_t patches = 0;
  double xp = 0;
};

struct FarmRoute {
  const Monster* monster = nullptr;
  std::optional<double> killsPerHour;  // none for a suggested farm
  std::vector<RouteStage> stages;
  std::optional<FarmStop> stop;
  FarmTotals totals;
  std::vector<SupplyToGather> gather;  // supply order
};

enum class RouteOutcome { AlreadyThere, BankReaches, Farm };

struct BankLeg {
  double xp = 0;  // the bank's grand total, valued at the current level
  double fromXp = 0;
  double toXp = 0;
  int levelReached = 1;
  double pastTargetXp = 0;  // how far past the target's XP the bank alone goes
};

struct HerbloreRoute {
  RouteOutcome outcome = RouteOutcome::AlreadyThere;
  int currentLevel = 1;
  int targetLevel = 1;
  double startXp = 0;
  double goalXp = 0;
  std::optional<BankLeg> bank;  // none when already at the target
  double missingXp = 0;         // what the farm must earn
  bool suggested = false;       // farms are the ranking's best, no monster being selected
  std::vector<FarmRoute> farms;
};

// The levels strictly between `fromLevel` and `toLevel` at which the monster's XP
// per kill may change: with the gate on, the levels of its herbs' enabled
// potions, Mixology's opening level and each reward recipe's; none with the gate off.
std::vector<int> rateChangeLevels(const Monster& monster, const AllocationOptions& options, int fromLevel, int toLevel);

// XP per kill with the Bank setup valued at `level`.
double xpPerKillAt(const std::vector<HerbUnits>& herbsPerKill, AllocationOptions options, int level);

// The farm from `fromXp` to `goalXp` (the target level's XP), in stages.
FarmRoute farmRoute(const Monster& monster, std::optional<double> killsPerHour, double fromXp, double goalXp,
                    const HerbloreSettings& settings);

// The supplies the farm's potions use against the bank's, priced as the bank's shortfalls are.
std::vector<SupplyToGather> suppliesToGather(const FarmRoute& farm, const std::vector<HerbUnits>& herbsPerKill,
                                             const AllocationOptions& options, const BankResult& bank);

// The whole route from the settings (the bank text, levels, monster and kill rate among them);
// without `monster`, the farms are the ranking's best.
HerbloreRoute herbloreRoute(const HerbloreSettings& settings, const Monster* monster);
// The same with the settings' own monster (an id that names none reads as no monster).
HerbloreRoute herbloreRoute(const HerbloreSettings& settings);

}  // namespace harthwick::herblore
