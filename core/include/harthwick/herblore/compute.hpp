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

// The settings shared by both Herblore tools, with their defaults (their
// storage keys and load rules are the dispatch layer's rows).
struct HerbloreSettings {
  std::string bankText;
  double farmingLevel = 99;
  double herbloreLevel = 99;
  double targetLevel = 99;
  bool gateByLevel = false;
  Compost compost = Compost::Ultra;
  bool magicSecateurs = true;
  bool farmingCape = false;
  bool attasPlant = false;
  KandarinDiary kandarinDiary = KandarinDiary::None;
  bool kourendHardDiary = false;
  HerbPatchSet herbPatches{};  // none chosen: all ten
  PotionIdSet enabledPotionIds = PotionIdSet::defaults();
  PotionOverrides overrides;
  bool limitToSecondaries = false;
  std::optional<int> monsterId;  // the Monster XP tool's monster
  double killsPerHour = KILLS_PER_HOUR_DEFAULT;

  FarmingSettings farming() const {
    return {farmingLevel, compost,       magicSecateurs,   farmingCape,
            attasPlant,   kandarinDiary, kourendHardDiary, herbPatches};
  }
  AllocationOptions allocationOptions() const { return {enabledPotionIds, overrides, herbloreLevel, gateByLevel}; }
  MixologyOptions mixologyOptions() const { return {herbloreLevel, gateByLevel}; }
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

// Reads the farming settings, herbloreLevel, gateByLevel, enabledPotionIds,
// overrides and limitToSecondaries; bankText and targetLevel of `settings`
// are not used.
BankResult compute(std::string_view bankText, const HerbloreSettings& settings);

}  // namespace harthwick::herblore
