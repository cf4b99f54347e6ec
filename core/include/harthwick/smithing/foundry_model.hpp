// The Giants' Foundry model: sword quality, XP and pace; deposit levels under
// Kovac's grog; how a sword's bars split into item sizes; shop access; the ideal
// material cost of a sword and whether (and with which unlock) an alloy can be sourced.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "harthwick/smithing/foundry_data.hpp"
#include "harthwick/smithing/foundry_shops.hpp"

namespace harthwick::smithing {

int swordQuality(double mouldScore, double alloyScore, double mistakes);  // 0..199
std::int64_t handInXp(double quality);
std::int64_t xpPerSwordForQuality(double quality);  // handInXp + REFINEMENT_XP
int sectionsForMetalScore(double alloyScore);       // 3..7
int swordsPerHourForScore(double alloyScore);
int adjustedDepositLevel(Metal metal, bool grog);

// How the bars of one metal in one sword are bought.
enum class DemandClass : std::uint8_t { Odd, MandatoryTwo, Flexible };
inline constexpr std::array<DemandClass, 3> DEMAND_CLASSES{DemandClass::Odd, DemandClass::MandatoryTwo,
                                                           DemandClass::Flexible};
inline constexpr std::array<std::string_view, 3> DEMAND_CLASS_IDS{"odd", "mandatoryTwo", "flexible"};
constexpr std::string_view demandClassId(DemandClass c) { return DEMAND_CLASS_IDS[static_cast<std::size_t>(c)]; }
std::optional<DemandClass> demandClassById(std::string_view id);

struct BarSplit {
  std::int64_t oddUnits = 0;           // 1-bar items (0 or 1 per sword)
  std::int64_t mandatoryTwoUnits = 0;  // 2-bar items (0 or 1 per sword)
  std::int64_t flexibleBars = 0;       // a multiple of 4, from 2- and 4-bar items
  bool operator==(const BarSplit&) const = default;
};
BarSplit decomposePerSword(double bars);

struct DemandPart {
  Metal metal;
  int count;  // bars of the metal per sword
  BarSplit split;
};

// One or two parts, first metal first. Iterate the record itself (not a span of
// a temporary's parts, which would outlive it).
struct PerSwordDemand {
  std::array<DemandPart, 2> storage{};
  std::size_t size = 0;
  std::span<const DemandPart> parts() const& { return {storage.data(), size}; }
  std::span<const DemandPart> parts() const&& = delete;
  const DemandPart* begin() const { return storage.data(); }
  const DemandPart* end() const { return storage.data() + size; }
};
PerSwordDemand alloyPerSwordDemand(const Alloy& alloy);

bool classServes(int foundryBars, DemandClass demandClass);
bool shopUnlocked(const FoundryShop& shop, const UnlockState& state);
// Items of the metal serving the class, in table order; with a state only those of usable shops.
std::vector<const FoundryItem*> classCandidates(Metal metal, DemandClass demandClass, const UnlockState* state);

// The ideal gp of one sword's materials (no stock limits or visits).
std::int64_t materialGpPerSword(const Alloy& alloy, const UnlockState& state);

struct MetalClass {
  Metal metal;
  DemandClass demandClass;
};
std::vector<MetalClass> alloyDemandClasses(const Alloy& alloy);
bool alloySourceable(const Alloy& alloy, const UnlockState& state);

struct AlloySupply {
  bool supplyOk = true;
  std::optional<std::string> missingUnlockHint;  // only when supplyOk is false
};
AlloySupply alloySupply(const Alloy& alloy, const UnlockState& state);

}  // namespace harthwick::smithing
