// The Herblore settings record and the bank pipeline: pasted text to banked XP.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harthwick/herblore/allocation.hpp"
#include "harthwick/herblore/bank.hpp"
#include "harthwick/herblore/mixology.hpp"
#include "harthwick/herblore/portions.hpp"

namespace harthwick::herblore {

// The Monster XP tool's kill rate: its default and the most its box takes.
inline constexpr double KILLS_PER_HOUR_DEFAULT = 250;
inline constexpr double KILLS_PER_HOUR_MAX = 10'000;
// The Monster XP tool's farming session, in hours, for its herb ranges.
inline constexpr double SESSION_HOURS_DEFAULT = 1;
inline constexpr double SESSION_HOURS_MIN = 0.1;
inline constexpr double SESSION_HOURS_MAX = 1'000;

// The settings shared by both Herblore tools, with their defaults (their
// storage keys and load rules are the dispatch layer's rows).
struct HerbloreSettings {
  std::string bankText;
  FarmingSettings farming;
  AllocationOptions allocation;
  double targetLevel = 99;
  bool limitToSecondaries = false;
  std::optional<int> monsterId;  // the Monster XP tool's monster
  double killsPerHour = KILLS_PER_HOUR_DEFAULT;
  double sessionHours = SESSION_HOURS_DEFAULT;

  MixologyOptions mixologyOptions() const { return {allocation.herbloreLevel, allocation.gateByLevel}; }
};

struct BankResult {
  ParseResult parse;
  AggregateResult herbAggregate;
  std::vector<HerbUnits> herbUnits;  // each aggregate's total, in aggregate order
  AllocationResult allocation;       // its leftovers are the plan's
  PortionPlan plan;
  PotionXpResult potions;
  MixologyResult mixology;
  double potionXp = 0;
  double mixologyXp = 0;
  double grandTotal = 0;
};

// Reads the farming and allocation settings and limitToSecondaries; bankText,
// targetLevel and the Monster XP fields of `settings` are not used.
BankResult compute(std::string_view bankText, const HerbloreSettings& settings);

}  // namespace harthwick::herblore
