// The Giants' Foundry planner: level bands, strategy rows per band, the purchase
// of one demand class at one shop, the simulation of the picked bands and the plan.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "harthwick/smithing/foundry_model.hpp"
#include "harthwick/smithing/settings.hpp"

namespace harthwick::smithing {

struct Band {
  int bracket = 1;  // 1, 30, 50, 70 or 85
  std::string_view key;
  int fromLevel = 1;
  int toLevel = 1;
  std::int64_t startXp = 0;
  std::int64_t endXp = 0;
};

// From the current XP (0..XP_INPUT_MAX) to the target level (1..99), split at the brackets'
// start levels (empty when the target is reached).
std::vector<Band> planBands(std::int64_t currentXp, int targetLevel, bool grog);

struct StrategyOptions {
  double mouldScore = MOULD_PRESET_DEFAULT;
  double mistakes = 0;
  bool grog = false;
  UnlockState unlockState;
  double secondsPerVisit = SECONDS_PER_VISIT;
};

struct StrategyRow {
  const Alloy* alloy = nullptr;
  int quality = 0;
  std::int64_t handInXp = 0;
  std::int64_t xpPerSword = 0;
  std::int64_t swords = 0;
  double hours = 0;
  std::int64_t materialGp = 0;    // per sword
  std::int64_t commissionGp = 0;  // per sword
  std::int64_t netGp = 0;         // per sword
  bool supplyOk = true;
  std::optional<std::string> missingUnlockHint;
  std::optional<double> shoppingHours;  // only when the alloy can be sourced
  std::optional<double> totalHours;
};

// One row per alloy the foundry accepts in the band, in ALLOYS order.
std::vector<StrategyRow> suggestStrategiesForBand(const Band& band, const StrategyOptions& options);
// The row of one alloy, or none when the band does not accept it.
std::optional<StrategyRow> strategyRowForAlloy(const Band& band, const Alloy& alloy, const StrategyOptions& options);

// Swords per hour times XP per sword.
double xpPerHourOf(const StrategyRow& row);
// A sorted copy: "netGp" highest first, "xpPerHour" highest first, "totalCost"
// (material gp of all the band's swords) lowest first; equal keys keep the order.
std::vector<StrategyRow> sortRows(std::vector<StrategyRow> rows, SortBy sortBy);
// The sourceable row with the highest net gp (the first on equal values), or none.
const StrategyRow* bestNetRow(std::span<const StrategyRow> rows);

struct AllocationLine {
  const FoundryItem* item = nullptr;
  std::int64_t count = 0;
};

// The purchase that covers one demand class of one metal, all at one shop.
struct Allocation {
  std::string_view shopId;
  std::vector<AllocationLine> lines;
  std::int64_t visits = 0;
  std::int64_t fillCost = 0;
  std::int64_t score = 0;  // fillCost + visits * HOP_COST_GP
  std::int64_t overshootBars = 0;
};

// The cheapest shop and items for `bars` bars of the class; none when no usable shop offers it.
std::optional<Allocation> allocateClass(Metal metal, DemandClass demandClass, std::int64_t bars,
                                        const UnlockState& state);

struct SimulatedBand {
  std::int64_t startXp = 0;
  std::int64_t endXp = 0;
  std::int64_t swords = 0;
};

// `xpPerSword[i]` belongs to `bands[i]` (0 or less: no pick). A band's whole-sword overshoot
// shortens the next band when that band is picked too.
std::vector<std::optional<SimulatedBand>> simulateSelectedBands(std::span<const Band> bands,
                                                                std::span<const std::int64_t> xpPerSword);

// Item id -> count, in FOUNDRY_ITEMS positions.
struct ItemTally {
  std::array<std::int64_t, FOUNDRY_ITEMS.size()> counts{};
  std::array<bool, FOUNDRY_ITEMS.size()> present{};
};
void addCount(ItemTally& tally, const FoundryItem& item, std::int64_t count);

struct ShoppingLine {
  std::string_view shopId;
  const FoundryItem* item = nullptr;
  std::int64_t count = 0;
  std::int64_t visits = 0;  // count / stock, rounded up
  std::int64_t gp = 0;
  int restockSeconds = 0;
};
// One line per entry, by shop position, then item position.
std::vector<ShoppingLine> shoppingLines(const ItemTally& tally);

struct ShopVisits {
  std::string_view shopId;
  std::int64_t visits = 0;
};
// Per shop the largest visits among its lines (a visit clears every line there), summed over shops.
std::int64_t shopVisitTotal(std::span<const ShopVisits> lines);
std::int64_t shopVisitTotal(std::span<const ShoppingLine> lines);

int clampSecondsPerVisit(double seconds);

struct PlanOptions {
  double currentXp = 0;
  double targetLevel = 1;
  double mouldScore = MOULD_PRESET_DEFAULT;
  double mistakes = 0;
  bool grog = false;
  bool includeTierC = false;
  UnlockSet unlocks;
  std::array<double, METAL_COUNT> ownedBars{};
  std::array<const Alloy*, BAND_COUNT> selections{};  // by BAND_KEYS position
  double secondsPerVisit = SECONDS_PER_VISIT;
};

struct PlanBand {
  Band band;  // with the simulated startXp and endXp when it has a suggestion
  std::optional<StrategyRow> suggestion;
};

struct PlanTotals {
  std::int64_t xp = 0;
  std::int64_t swords = 0;
  double hours = 0;  // play
  std::int64_t shoppingVisits = 0;
  double shoppingHours = 0;
  double totalHours = 0;
  std::int64_t materialGp = 0;
  std::int64_t commissionGp = 0;
  std::int64_t netGp = 0;
  std::int64_t reputation = 0;
};

struct BandShopping {
  std::string_view key;
  std::vector<ShoppingLine> lines;
};

struct FoundryPlanResult {
  std::vector<PlanBand> bands;
  std::vector<BandShopping> shoppingByBand;  // bands with a suggestion, in order
  std::vector<ShoppingLine> shoppingTotal;
  std::array<std::int64_t, METAL_COUNT> leftovers{};  // 0: none
  PlanTotals totals;
};

// Options as given: every number is first held to its range.
FoundryPlanResult computeFoundryPlan(const PlanOptions& options);

// The plan of the settings: picks that the current unlocks cannot source are left
// out (and reported, for bands the plan has); picks naming no alloy are ignored.
struct SettingsPlan {
  FoundryPlanResult result;
  std::vector<std::string_view> invalidSelections;  // band keys, in band order
};
SettingsPlan planFromSettings(const SmithingSettings& settings);
StrategyOptions strategyOptionsOf(const SmithingSettings& settings);

}  // namespace harthwick::smithing
