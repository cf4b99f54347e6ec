/*
 * Holds the rules for a single sword: the quality, XP and pace it reaches, the bars its alloy
 * demands, and whether the user's unlocks can supply them. An alloy's bars are first split per
 * metal into three demand classes; the sourcing check, the price estimate and the candidate lists
 * all match shop items against these same classes. alloySupply sits on top: when some class has no
 * open shop, it repeats the sourcing check with further unlocks to word a hint. The functions keep
 * no state between calls.
 */
#include "harthwick/smithing/foundry_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "smithing/numbers.hpp"

namespace harthwick::smithing {

namespace {
constexpr int QUALITY_MAX = 199;

// NaN and infinities become 0, so they cannot reach the integer casts of the callers.
double floorAtLeast0(double x) { return std::isfinite(x) ? std::max(0.0, std::floor(x)) : 0.0; }
}  // namespace

// Each mistake costs 10 points: a mould term of 50, an alloy score of 90.7 and 3 mistakes give 50
// + 90 - 30 = 110. The result is held within 0 and QUALITY_MAX.
int swordQuality(double mouldScore, double alloyScore, double mistakes) {
  const double mould = clampInteger(mouldScore, MOULD_SCORE_MIN, MOULD_SCORE_MAX, 0);
  const double errors = clampInteger(mistakes, 0, MISTAKES_MAX, 0);
  const double score = std::min(floorAtLeast0(alloyScore), 1e6);
  return static_cast<int>(std::clamp(mould + score - 10 * errors, 0.0, double(QUALITY_MAX)));
}

std::int64_t handInXp(double quality) {
  const auto q = static_cast<std::int64_t>(clampInteger(quality, 0, QUALITY_MAX, 0));
  // The order of the integer divisions matters, since each term truncates by itself: quality 100
  // gives 136 + 150 + 1 = 287, times 30 = 8,610 XP.
  return (q * q / 73 + (3 * q) / 2 + 1) * 30;
}

std::int64_t xpPerSwordForQuality(double quality) { return handInXp(quality) + REFINEMENT_XP; }

int sectionsForMetalScore(double alloyScore) {
  if (alloyScore >= 120) return 7;
  if (alloyScore >= 90) return 6;
  if (alloyScore >= 60) return 5;
  if (alloyScore >= 20) return 4;
  return 3;
}

int swordsPerHourForScore(double alloyScore) {
  const int sections = sectionsForMetalScore(alloyScore);
  for (const auto& entry : SWORDS_PER_HOUR_BY_SECTIONS)
    if (entry.sections == sections) return entry.swordsPerHour;
  // A section count missing from the table takes the pace of the last entry, so the table must not
  // be empty.
  return SWORDS_PER_HOUR_BY_SECTIONS.back().swordsPerHour;
}

int adjustedDepositLevel(Metal metal, bool grog) {
  const int level = depositLevel(metal);
  // Levels below 30 are left as they are, even with grog.
  return grog && level >= 30 ? level - 4 : level;
}

std::optional<DemandClass> demandClassById(std::string_view id) {
  for (DemandClass c : DEMAND_CLASSES)
    if (demandClassId(c) == id) return c;
  return std::nullopt;
}

// Splits one sword's bars into an odd bar, a two-bar item and a rest divisible by 4: 7 bars give 1
// odd, (6 % 4) / 2 = 1 two-bar item and 4 flexible bars. The cap keeps the cast within the 64-bit
// range.
BarSplit decomposePerSword(double bars) {
  const auto n = static_cast<std::int64_t>(std::min(floorAtLeast0(bars), 1e15));
  BarSplit split;
  split.oddUnits = n % 2;
  split.mandatoryTwoUnits = ((n - split.oddUnits) % 4) / 2;
  split.flexibleBars = n - split.oddUnits - 2 * split.mandatoryTwoUnits;
  return split;
}

PerSwordDemand alloyPerSwordDemand(const Alloy& alloy) {
  PerSwordDemand demand;
  demand.storage[demand.size++] = {alloy.a, alloy.barsA, decomposePerSword(alloy.barsA)};
  if (alloy.b && alloy.barsB > 0)
    demand.storage[demand.size++] = {*alloy.b, alloy.barsB, decomposePerSword(alloy.barsB)};
  return demand;
}

// Odd and mandatory demand need an item of exactly that size, while flexible bars take 2-bar or
// 4-bar items, both of which divide a multiple of 4 evenly.
bool classServes(int foundryBars, DemandClass demandClass) {
  switch (demandClass) {
    case DemandClass::Odd:
      return foundryBars == 1;
    case DemandClass::MandatoryTwo:
      return foundryBars == 2;
    case DemandClass::Flexible:
      break;
  }
  return foundryBars == 2 || foundryBars == 4;
}

bool shopUnlocked(const FoundryShop& shop, const UnlockState& state) {
  // A tier-C shop needs the user's opt-in on top of its requirements; the opt-in does not replace
  // them.
  return (shop.bankAccess.tier != 'C' || state.includeTierC) && state.unlocks.containsAll(shop.requirements);
}

namespace {

bool isCandidate(const FoundryItem& item, Metal metal, DemandClass demandClass, const UnlockState* state) {
  if (item.metal != metal || !classServes(item.foundryBars, demandClass)) return false;
  // A null state means locks are ignored, which gives the price fallback in materialGpPerSword its
  // full set of items.
  if (!state) return true;
  const FoundryShop* shop = shopOf(item);
  return shop && shopUnlocked(*shop, *state);
}

bool hasCandidate(Metal metal, DemandClass demandClass, const UnlockState& state) {
  return std::any_of(FOUNDRY_ITEMS.begin(), FOUNDRY_ITEMS.end(),
                     [&](const FoundryItem& item) { return isCandidate(item, metal, demandClass, &state); });
}

// Lowest price among the candidates: per bar for flexible bars, per item otherwise.
std::optional<double> unitPrice(Metal metal, DemandClass demandClass, const UnlockState* state) {
  std::optional<double> best;
  for (const auto& item : FOUNDRY_ITEMS) {
    if (!isCandidate(item, metal, demandClass, state)) continue;
    const double price =
        demandClass == DemandClass::Flexible ? double(item.basePrice) / item.foundryBars : double(item.basePrice);
    if (!best || price < *best) best = price;
  }
  return best;
}

// The units must match unitPrice: items for the odd and two-bar classes, bars for the flexible
// one.
std::int64_t countOf(const BarSplit& split, DemandClass demandClass) {
  switch (demandClass) {
    case DemandClass::Odd:
      return split.oddUnits;
    case DemandClass::MandatoryTwo:
      return split.mandatoryTwoUnits;
    case DemandClass::Flexible:
      break;
  }
  return split.flexibleBars;
}

}  // namespace

std::vector<const FoundryItem*> classCandidates(Metal metal, DemandClass demandClass, const UnlockState* state) {
  std::vector<const FoundryItem*> items;
  for (const auto& item : FOUNDRY_ITEMS)
    if (isCandidate(item, metal, demandClass, state)) items.push_back(&item);
  return items;
}

std::int64_t materialGpPerSword(const Alloy& alloy, const UnlockState& state) {
  double total = 0;
  for (const DemandPart& part : alloyPerSwordDemand(alloy)) {
    for (DemandClass demandClass : DEMAND_CLASSES) {
      const std::int64_t count = countOf(part.split, demandClass);
      if (count <= 0) continue;
      auto price = unitPrice(part.metal, demandClass, &state);
      // With no open shop the cheapest locked item stands in, so the estimate does not drop to 0
      // just because something is locked. Stock and visit costs are not part of it.
      if (!price) price = unitPrice(part.metal, demandClass, nullptr);
      total += static_cast<double>(count) * price.value_or(0);
    }
  }
  return toInt(roundHalfUp(total));
}

std::vector<MetalClass> alloyDemandClasses(const Alloy& alloy) {
  std::vector<MetalClass> pairs;
  for (const DemandPart& part : alloyPerSwordDemand(alloy))
    for (DemandClass demandClass : DEMAND_CLASSES)
      if (countOf(part.split, demandClass) > 0) pairs.push_back({part.metal, demandClass});
  return pairs;
}

// Checks that some open shop sells a fitting item for each class; stock plays no part.
bool alloySourceable(const Alloy& alloy, const UnlockState& state) {
  for (const MetalClass& pair : alloyDemandClasses(alloy))
    if (!hasCandidate(pair.metal, pair.demandClass, state)) return false;
  return true;
}

namespace {

std::string hintLabel(Unlock unlock) { return std::string(unlockInfo(unlock).hintLabel); }

// The first unlock in hint order, not held and not excluded, whose addition makes the alloy sourceable.
std::optional<Unlock> firstFixingUnlock(const Alloy& alloy, UnlockSet held, UnlockSet base, bool includeTierC,
                                        std::optional<Unlock> excluded = std::nullopt) {
  // held filters out what the user already has, while base is the set each trial is added to; the
  // two differ when an assumed unlock is part of the trial.
  for (Unlock u : UNLOCK_HINT_ORDER) {
    if (held.has(u) || u == excluded) continue;
    if (alloySourceable(alloy, {base.with(u), includeTierC})) return u;
  }
  return std::nullopt;
}

// Tier-C shops that would fill the pairs missing under the user's state, each once, in the order met.
std::vector<std::string_view> tierCShopNames(const Alloy& alloy, const UnlockState& state) {
  std::vector<std::string_view> names;
  const UnlockState withTierC{state.unlocks, true};
  // Names are collected only if tier C is off and enabling it would be enough without a further
  // unlock.
  if (state.includeTierC || !alloySourceable(alloy, withTierC)) return names;
  for (const MetalClass& pair : alloyDemandClasses(alloy)) {
    if (hasCandidate(pair.metal, pair.demandClass, state)) continue;
    for (const FoundryItem* item : classCandidates(pair.metal, pair.demandClass, &withTierC)) {
      const FoundryShop* shop = shopOf(*item);
      if (!shop || shop->bankAccess.tier != 'C') continue;
      if (std::find(names.begin(), names.end(), shop->name) == names.end()) names.push_back(shop->name);
    }
  }
  return names;
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (auto name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

}  // namespace

// Tries remedies from the smallest to the largest, and the first that works words the hint. The
// order lets later branches assume that the simpler ones failed.
AlloySupply alloySupply(const Alloy& alloy, const UnlockState& state) {
  if (alloySourceable(alloy, state)) return {true, std::nullopt};
  const auto single = firstFixingUnlock(alloy, state.unlocks, state.unlocks, state.includeTierC);
  const auto tierCNames = tierCShopNames(alloy, state);
  std::string hint;
  if (single && !tierCNames.empty()) {
    hint = "unlock " + hintLabel(*single) + " (or enable tier-C shops for " + joined(tierCNames) + ")";
  } else if (single) {
    hint = "unlock " + hintLabel(*single);
  } else if (!tierCNames.empty()) {
    hint = "enable tier-C shops (" + joined(tierCNames) + ")";
  } else if (auto withTierC = firstFixingUnlock(alloy, state.unlocks, state.unlocks, true)) {
    // Neither step was enough alone, so the hint asks for both.
    hint = "unlock " + hintLabel(*withTierC) + " + enable tier-C shops";
  } else if (auto pair = !state.unlocks.has(Unlock::Members)
                             ? firstFixingUnlock(alloy, state.unlocks, state.unlocks.with(Unlock::Members),
                                                 state.includeTierC, Unlock::Members)
                             : std::nullopt) {
    // Members was assumed as the base and excluded from the search, so pair is the unlock needed
    // besides it.
    hint = "unlock " + hintLabel(Unlock::Members) + " + " + hintLabel(*pair);
  } else {
    hint = "no single unlock can source this alloy";
  }
  return {false, std::move(hint)};
}

}  // namespace harthwick::smithing
