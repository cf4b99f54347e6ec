// The Herblore settings record and the bank pipeline: pasted text to banked XP.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harthwick/herblore/allocation.hpp"
#include "harthwick/herblore/bank.hpp"
#include "harthwick/herblore/mixology.hpp"
#include "harthwick/settings.hpp"

namespace harthwick::herblore {

// The settings shared by both Herblore tools, with their defaults.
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

  FarmingSettings farming() const {
    return {farmingLevel, compost,       magicSecateurs,   farmingCape,
            attasPlant,   kandarinDiary, kourendHardDiary, herbPatches};
  }
  AllocationOptions allocationOptions() const { return {enabledPotionIds, overrides, herbloreLevel, gateByLevel}; }
  MixologyOptions mixologyOptions() const { return {herbloreLevel, gateByLevel}; }
};

// Each field's local-storage key, in the record's order. Stored values are kept
// as they are; the calculations read them through the load rule of
// `herblore.reviveSettings`, where a value of the wrong type gives the default.
inline constexpr std::array<settings::SettingKey, 14> HERBLORE_SETTINGS_FIELDS{{
    {"bankText", "hc:paste"},
    {"farmingLevel", "hc:farming"},
    {"herbloreLevel", "hc:herblore"},
    {"targetLevel", "hc:target"},
    {"gateByLevel", "hc:gate"},
    {"compost", "hc:compost"},
    {"magicSecateurs", "hc:secateurs"},
    {"enabledPotionIds", "hc:enabled"},
    {"overrides", "hc:overrides"},
    {"farmingCape", "hc:farmingCape"},
    {"attasPlant", "hc:attas"},
    {"kandarinDiary", "hc:kandarinDiary"},
    {"kourendHardDiary", "hc:kourendHard"},
    {"herbPatches", "hc:patches"},
}};

struct BankResult {
  ParseResult parse;
  AggregateResult herbAggregate;
  std::vector<HerbUnits> herbUnits;  // each aggregate's total, in aggregate order
  AllocationResult allocation;
  PotionXpResult potions;
  MixologyResult mixology;
  double potionXp = 0;
  double mixologyXp = 0;
  double grandTotal = 0;
};

// Reads the farming settings, herbloreLevel, gateByLevel, enabledPotionIds and
// overrides; bankText and targetLevel of `settings` are not used.
BankResult compute(std::string_view bankText, const HerbloreSettings& settings);

}  // namespace harthwick::herblore
