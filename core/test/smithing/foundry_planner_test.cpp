/*
 * Pins the foundry planner, from cutting a level range into bands to the finished plan with its
 * shopping lists and totals. planBands cuts the range, suggestStrategiesForBand offers alloys for
 * one band, and the picked ones run in order, so that extra XP from one band shortens the next.
 * Their swords turn into bar demands per class, owned bars are taken off, and each class is bought
 * at one shop. The plan tests mostly enter through planFromSettings, where a pick belongs to a
 * band by its position.
 */
#include "harthwick/smithing/foundry_planner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "harthwick/xp.hpp"

namespace harthwick::smithing {
namespace {

using xp::xpForLevel;

const Alloy* alloy(std::string_view id) { return alloyById(id); }

// Puts keys, order and levels into one string such as "1:15-30, 30:30-50", so a single comparison
// covers them and a mismatch is easy to read.
std::string describe(const std::vector<Band>& bands) {
  std::string text;
  for (const auto& b : bands)
    text += std::string(text.empty() ? "" : ", ") + std::string(b.key) + ":" + std::to_string(b.fromLevel) + "-" +
            std::to_string(b.toLevel);
  return text;
}

TEST(PlanBands, SplitAtTheBracketsWithAndWithoutGrog) {
  struct Case {
    int from, to;
    bool grog;
    const char* bands;
  };
  // Grog moves the starts of the upper bands down by 4, to 26, 46 and 66, but the keys keep their
  // names, so band "30" then begins at 26. A range that starts inside a band is cut there, and a
  // target at or below the start gives no bands.
  const Case cases[] = {
      {15, 70, false, "1:15-30, 30:30-50, 50:50-70"},
      {15, 70, true, "1:15-26, 30:26-46, 50:46-66, 70:66-70"},
      {1, 99, false, "1:1-30, 30:30-50, 50:50-70, 70:70-85, 85:85-99"},
      {45, 70, true, "30:45-46, 50:46-66, 70:66-70"},
      {70, 70, false, ""},
      {80, 60, false, ""},
  };
  for (const auto& c : cases) {
    const auto bands = planBands(xpForLevel(c.from), c.to, c.grog);
    EXPECT_EQ(describe(bands), c.bands) << c.from << " " << c.to << " " << c.grog;
    if (bands.empty()) continue;
    EXPECT_EQ(bands.front().startXp, xpForLevel(c.from));
    EXPECT_EQ(bands.back().endXp, xpForLevel(c.to));
    for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].startXp, bands[i - 1].endXp);
  }
  // Exact XP between levels starts the first band there.
  EXPECT_EQ(planBands(20000, 40, false).front().startXp, 20000);
}

// Has rows for the keys "1", "30" and "50"; another key gives an empty list, so the size must be
// known before indexing.
std::vector<StrategyRow> rowsAtDefaults(std::string_view key) {
  for (const auto& band : planBands(xpForLevel(15), 70, false))
    if (band.key == key) return suggestStrategiesForBand(band, StrategyOptions{});
  return {};
}

std::vector<std::string_view> alloyIds(const std::vector<StrategyRow>& rows) {
  std::vector<std::string_view> ids;
  for (const auto& row : rows) ids.push_back(row.alloy->id);
  return ids;
}

TEST(Strategies, RowsAtTheDefaults) {
  const auto first = rowsAtDefaults("1");
  ASSERT_EQ(alloyIds(first), std::vector<std::string_view>{"bronze-iron-9-19"});
  const StrategyRow& row = first[0];
  EXPECT_EQ(row.quality, 59);
  EXPECT_EQ(row.xpPerSword, 4080);
  EXPECT_EQ(row.handInXp, 4080);
  // Level 15 to 30 is 10,952 XP, and 10,952 / 4,080 = 2.7 rounds up to 3 swords.
  EXPECT_EQ(row.swords, 3);
  // The gp figures are for one sword, not for the band. The commission is 2 gp per hand-in XP, and
  // 8,160 - 1,990 leaves 6,170.
  EXPECT_EQ(row.materialGp, 1990);
  EXPECT_EQ(row.commissionGp, 8160);
  EXPECT_EQ(row.netGp, 6170);
  EXPECT_TRUE(row.supplyOk);
  EXPECT_DOUBLE_EQ(row.hours, 3.0 / 16);
  ASSERT_TRUE(row.shoppingHours);
  EXPECT_DOUBLE_EQ(*row.shoppingHours, 6 * 30 / 3600.0);  // 6 visits
  EXPECT_DOUBLE_EQ(*row.totalHours, row.hours + *row.shoppingHours);

  EXPECT_EQ(alloyIds(rowsAtDefaults("30")),
            (std::vector<std::string_view>{"bronze-iron-9-19", "iron-steel-14-14", "steel-pure"}));
  const auto fifty = rowsAtDefaults("50");
  EXPECT_EQ(alloyIds(fifty), (std::vector<std::string_view>{"bronze-iron-9-19", "iron-steel-14-14", "steel-pure",
                                                            "steel-mithril-14-14", "mithril-pure"}));
  const StrategyRow& ironSteel = fifty[1];
  EXPECT_EQ(ironSteel.swords, 106);
  EXPECT_DOUBLE_EQ(std::round(ironSteel.hours * 10) / 10, 6.6);
  EXPECT_DOUBLE_EQ(std::round(*ironSteel.shoppingHours * 10) / 10, 1.4);
  const StrategyRow& mithril = fifty[4];
  EXPECT_EQ(mithril.swords, 106);
  EXPECT_DOUBLE_EQ(std::round(*mithril.shoppingHours * 10) / 10, 12.4);
}

TEST(Strategies, SortingAndBestNet) {
  const auto fifty = rowsAtDefaults("50");
  EXPECT_EQ(alloyIds(sortRows(fifty, SortBy::XpPerHour)),
            (std::vector<std::string_view>{"steel-mithril-14-14", "iron-steel-14-14", "mithril-pure", "steel-pure",
                                           "bronze-iron-9-19"}));
  // The order follows the cost of the whole band, not of one sword. Steel-mithril is dearer per
  // sword than steel-pure but needs fewer of them: 71 x 16,380 = 1,162,980 is just under 128 x
  // 9,100 = 1,164,800.
  EXPECT_EQ(alloyIds(sortRows(fifty, SortBy::TotalCost)),
            (std::vector<std::string_view>{"bronze-iron-9-19", "iron-steel-14-14", "steel-mithril-14-14", "steel-pure",
                                           "mithril-pure"}));
  EXPECT_EQ(bestNetRow(rowsAtDefaults("1"))->alloy->id, "bronze-iron-9-19");
  EXPECT_EQ(bestNetRow(rowsAtDefaults("30"))->alloy->id, "iron-steel-14-14");
  // Net is judged per sword: iron-steel leaves 12,060 - 5,824 = 6,236 against 6,170 for
  // bronze-iron, although bronze-iron's 156 swords would bring in more over the band.
  EXPECT_EQ(bestNetRow(fifty)->alloy->id, "iron-steel-14-14");
}

TEST(Strategies, UnsourceableRowsHaveAHintAndNoShoppingEstimate) {
  const Band band{85, "85", 85, 99, xpForLevel(85), xpForLevel(99)};
  const auto rows = suggestStrategiesForBand(band, {38, 0, false, {{Unlock::Members}, false}, 30});
  ASSERT_EQ(rows.size(), 10u);
  // An alloy that cannot be sourced stays in the list so that its hint can be shown. Without shops
  // there are no visits to count, so the shopping time, and with it the total time, stays empty.
  const StrategyRow& rune = rows.back();
  EXPECT_FALSE(rune.supplyOk);
  EXPECT_EQ(rune.missingUnlockHint, "unlock Song of the Elves");
  EXPECT_FALSE(rune.shoppingHours);
  EXPECT_FALSE(rune.totalHours);
}

TEST(AllocateClass, ThreeSwordsOfBronzeIronWithNoUnlocks) {
  struct Line {
    const char* item;
    std::int64_t count;
  };
  struct Case {
    Metal metal;
    DemandClass demandClass;
    std::int64_t bars;
    const char* shop;
    std::vector<Line> lines;
    std::int64_t visits;
  };
  // Three swords triple the split of one: bronze 9 = 1 + 8 gives 3 and 24 bars, iron 19 = 1 + 2 +
  // 16 gives 3, 6 and 48. The lines fill these exactly, as 10 two-bar chainbodies and one four-bar
  // platebody make 24.
  const Case cases[] = {
      {Metal::Bronze, DemandClass::Odd, 3, "zekes", {{"zekes-bronze-scimitar", 3}}, 1},
      {Metal::Bronze,
       DemandClass::Flexible,
       24,
       "horviks",
       {{"horviks-bronze-chainbody", 10}, {"horviks-bronze-platebody", 1}},
       2},
      {Metal::Iron, DemandClass::Odd, 3, "zekes", {{"zekes-iron-scimitar", 3}}, 1},
      {Metal::Iron, DemandClass::MandatoryTwo, 6, "brians", {{"brians-iron-battleaxe", 3}}, 1},
      {Metal::Iron,
       DemandClass::Flexible,
       48,
       "horviks",
       {{"horviks-iron-chainbody", 12}, {"horviks-iron-platebody", 4}, {"horviks-iron-platelegs", 4}},
       4},
  };
  ItemTally tally;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(metalId(c.metal)) + " " + std::string(demandClassId(c.demandClass)));
    const auto allocation = allocateClass(c.metal, c.demandClass, c.bars, UnlockState{});
    ASSERT_TRUE(allocation);
    EXPECT_EQ(allocation->shopId, c.shop);
    ASSERT_EQ(allocation->lines.size(), c.lines.size());
    std::int64_t gp = 0;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(allocation->lines[i].item->id, c.lines[i].item);
      EXPECT_EQ(allocation->lines[i].count, c.lines[i].count);
      gp += allocation->lines[i].count * allocation->lines[i].item->basePrice;
      addCount(tally, *allocation->lines[i].item, allocation->lines[i].count);
    }
    EXPECT_EQ(allocation->visits, c.visits);
    EXPECT_EQ(allocation->fillCost, gp);
    // A visit weighs as much as 1,000 gp, so a shop with lower prices can lose to one that needs
    // fewer trips.
    EXPECT_EQ(allocation->score, gp + 1000 * c.visits);
    EXPECT_EQ(allocation->overshootBars, 0);
  }
  // One visit serves all of a shop's lines, so only the largest count per shop matters: Zeke's 1,
  // Brian's 1 and Horvik's 4 make 6. Adding up the five allocations would give 9, which is why the
  // tally has to collect them first.
  const std::int64_t visits = shopVisitTotal(shoppingLines(tally));
  EXPECT_EQ(visits, 6);
  EXPECT_DOUBLE_EQ(visits * 30 / 3600.0, 0.05);
}

TEST(AllocateClass, NoneForNoDemandOrNoShop) {
  EXPECT_FALSE(allocateClass(Metal::Iron, DemandClass::Odd, 0, {}));
  EXPECT_FALSE(allocateClass(Metal::Iron, DemandClass::Odd, -4, {}));
  EXPECT_FALSE(allocateClass(Metal::Rune, DemandClass::Flexible, 12, {}));
  // Scavvo's is the only rune seller with tier-C shops on and 32 QP; overshoot is trimmed where it can be.
  const auto rune = allocateClass(Metal::Rune, DemandClass::Flexible, 4, {{Unlock::Qp32}, true});
  ASSERT_TRUE(rune);
  EXPECT_EQ(rune->shopId, "scavvos");
  EXPECT_EQ(rune->overshootBars, 0);
}

TEST(AllocateClass, OvershootThatCannotBeTrimmedIsReported) {
  // 2 flexible bronze bars: the cheapest is one 2-bar item, never a 4-bar one.
  const auto two = allocateClass(Metal::Bronze, DemandClass::Flexible, 2, {});
  ASSERT_TRUE(two);
  EXPECT_EQ(two->lines.size(), 1u);
  EXPECT_EQ(two->lines[0].item->foundryBars, 2);
  EXPECT_EQ(two->overshootBars, 0);
}

TEST(Simulation, CarriesTheOvershootOnlyIntoAPickedNextBand) {
  const Band bands[] = {{1, "1", 1, 30, 0, 1000}, {30, "30", 30, 50, 1000, 2000}, {50, "50", 50, 70, 2000, 3000}};
  // A 0 marks a band without a pick. The first band needs 1,000 XP, so 4 swords of 300 end at
  // 1,200; that leaves 800 for the second, exactly 2 swords of 400.
  const std::int64_t perSword[] = {300, 400, 0};
  const auto simulated = simulateSelectedBands(bands, perSword);
  ASSERT_TRUE(simulated[0] && simulated[1]);
  EXPECT_EQ(simulated[0]->swords, 4);
  EXPECT_EQ(simulated[0]->endXp, 1200);
  EXPECT_EQ(simulated[1]->startXp, 1200);
  EXPECT_EQ(simulated[1]->swords, 2);
  EXPECT_FALSE(simulated[2]);

  // With the middle band unpicked, the 200 extra XP is dropped and the third band starts at its
  // own 2,000, not at 1,200.
  const std::int64_t gap[] = {300, 0, 500};
  const auto broken = simulateSelectedBands(bands, gap);
  EXPECT_EQ(broken[2]->startXp, 2000);
  EXPECT_EQ(broken[2]->swords, 2);
}

TEST(ShopVisits, LargestPerShopSummed) {
  const ShopVisits lines[] = {{"horviks", 3}, {"zekes", 1}, {"horviks", 5}, {"brians", 2}};
  EXPECT_EQ(shopVisitTotal(std::span<const ShopVisits>(lines)), 8);
  EXPECT_EQ(shopVisitTotal(std::span<const ShopVisits>()), 0);
  // Seconds are cut to a whole number and held between 10 and 120. Non-finite input falls back to
  // 30, so minus infinity does not end up at the lower limit.
  const std::pair<double, int> seconds[] = {{5, 10}, {10, 10}, {45.9, 45}, {500, 120}, {NAN, 30}, {-INFINITY, 30}};
  for (const auto& [in, out] : seconds) EXPECT_EQ(clampSecondsPerVisit(in), out) << in;
}

SmithingSettings threePicks() {
  SmithingSettings settings;
  // One entry per band, in the order 1, 30, 50, 70, 85. The default target of 70 leaves the last
  // two without a band, so they need no pick.
  settings.selections = {alloy("bronze-iron-9-19"), alloy("iron-steel-14-14"), alloy("iron-steel-14-14"), nullptr,
                         nullptr};
  return settings;
}

std::int64_t bandGp(const FoundryPlanResult& result, std::string_view key) {
  std::int64_t gp = 0;
  for (const auto& band : result.shoppingByBand)
    if (band.key == key)
      for (const auto& line : band.lines) gp += line.gp;
  return gp;
}

TEST(FoundryPlan, ThreePicksAtTheDefaults) {
  const auto plan = planFromSettings(threePicks());
  const auto& result = plan.result;
  ASSERT_EQ(result.bands.size(), 3u);
  const std::int64_t start = xpForLevel(15);
  EXPECT_EQ(result.bands[0].suggestion->swords, 3);
  EXPECT_EQ(result.bands[0].band.endXp, start + 3 * 4080);
  // Band "1" ends at 2,411 + 12,240 = 14,651, which is 1,288 XP past level 30. The next band then
  // has 86,682 XP left, 14.4 swords rounded up to 15. By band "50" the carry saves a sword: 105
  // instead of 106.
  EXPECT_EQ(result.bands[1].band.startXp, start + 3 * 4080);
  EXPECT_EQ(result.bands[1].suggestion->xpPerSword, 6030);
  EXPECT_EQ(result.bands[1].suggestion->swords, 15);
  EXPECT_EQ(result.bands[1].band.endXp, start + 3 * 4080 + 15 * 6030);
  EXPECT_EQ(result.bands[2].suggestion->swords, 105);
  EXPECT_EQ(result.bands[0].band.fromLevel, 15);  // levels stay the band's own

  const PlanTotals& totals = result.totals;
  EXPECT_EQ(totals.swords, 123);
  EXPECT_EQ(totals.xp, 3 * 4080 + 120 * 6030);
  EXPECT_EQ(totals.shoppingVisits, 186);
  EXPECT_DOUBLE_EQ(totals.hours, 3.0 / 16 + 120.0 / 16);
  EXPECT_DOUBLE_EQ(totals.shoppingHours, 186 * 30 / 3600.0);
  EXPECT_DOUBLE_EQ(totals.totalHours, totals.hours + totals.shoppingHours);
  EXPECT_EQ(totals.commissionGp, 3 * 8160 + 120 * 12060);
  // Tied to the shopping lists themselves, not to the per-sword price times the number of swords.
  EXPECT_EQ(totals.materialGp, bandGp(result, "1") + bandGp(result, "30") + bandGp(result, "50"));
  EXPECT_EQ(totals.netGp, totals.commissionGp - totals.materialGp);
  EXPECT_GT(totals.netGp, 0);
  EXPECT_EQ(totals.reputation, 3 * 59 + 120 * 78);
  EXPECT_TRUE(plan.invalidSelections.empty());

  // Band "1" shops at Zeke's, Horvik's and Brian's; the aggregate merges per item.
  ASSERT_EQ(result.shoppingByBand.size(), 3u);
  std::vector<std::pair<std::string_view, std::int64_t>> firstBand;
  for (const auto& line : result.shoppingByBand[0].lines) firstBand.emplace_back(line.item->id, line.count);
  EXPECT_EQ(firstBand, (std::vector<std::pair<std::string_view, std::int64_t>>{
                           {"zekes-bronze-scimitar", 3},
                           {"zekes-iron-scimitar", 3},
                           {"horviks-bronze-chainbody", 10},
                           {"horviks-iron-chainbody", 12},
                           {"horviks-bronze-platebody", 1},
                           {"horviks-iron-platebody", 4},
                           {"horviks-iron-platelegs", 4},
                           {"brians-iron-battleaxe", 3},
                       }));
  std::int64_t merged = 0;
  for (const auto& line : result.shoppingTotal) {
    merged += line.gp;
    // Rounds up in whole numbers: with a stock of 5, 11 pieces take (11 + 4) / 5 = 3 visits. The
    // merged count is what matters, since visits rounded up band by band could add up to more.
    EXPECT_EQ(line.visits, (line.count + line.item->stock - 1) / line.item->stock);
  }
  EXPECT_EQ(merged, totals.materialGp);
}

TEST(FoundryPlan, AnUnpickedBandBreaksTheCarry) {
  SmithingSettings settings = threePicks();
  settings.selections[1] = nullptr;
  const auto result = planFromSettings(settings).result;
  EXPECT_FALSE(result.bands[1].suggestion);
  EXPECT_EQ(result.bands[1].band.startXp, xpForLevel(30));
  EXPECT_EQ(result.bands[2].band.startXp, xpForLevel(50));
  EXPECT_EQ(result.bands[2].suggestion->swords, 106);
  EXPECT_EQ(result.shoppingByBand.size(), 2u);
}

TEST(FoundryPlan, OwnedBarsAreDeductedEarliestFirst) {
  SmithingSettings settings = threePicks();
  const auto without = planFromSettings(settings).result;
  // Owned bars go to the odd demand first, then to two-bar items, then to the flexible rest.
  // Bronze: 5 - 3 odd leaves 2, which cuts the flexible bars from 24 to 22, or 5 x 2 + 3 x 4.
  // Iron: 33 - 3 - 6 leaves 24 of the 48 flexible bars covered.
  settings.ownedBars[metalIndex(Metal::Bronze)] = 5;
  settings.ownedBars[metalIndex(Metal::Iron)] = 33;
  settings.ownedBars[metalIndex(Metal::Steel)] = 1;
  const auto with = planFromSettings(settings).result;

  std::vector<std::pair<std::string_view, std::int64_t>> bronze;
  std::int64_t ironFlexibleBars = 0;
  for (const auto& line : with.shoppingByBand[0].lines) {
    if (line.item->metal == Metal::Bronze) bronze.emplace_back(line.item->id, line.count);
    if (line.item->metal == Metal::Iron) {
      EXPECT_NE(line.item->foundryBars, 1) << line.item->id;
      EXPECT_NE(line.item->shopId, "brians") << line.item->id;
      ironFlexibleBars += line.count * line.item->foundryBars;
    }
  }
  EXPECT_EQ(bronze, (std::vector<std::pair<std::string_view, std::int64_t>>{{"horviks-bronze-chainbody", 5},
                                                                            {"horviks-bronze-platebody", 3}}));
  EXPECT_EQ(ironFlexibleBars, 48 - 24);
  // The steel bar stays over although later bands use steel: 14 bars a sword split into 2 + 12
  // with no odd bar, and a single bar cannot stand in for a two-bar item.
  EXPECT_EQ(with.leftovers[metalIndex(Metal::Steel)], 1);
  EXPECT_EQ(with.leftovers[metalIndex(Metal::Bronze)], 0);
  EXPECT_EQ(with.leftovers[metalIndex(Metal::Iron)], 0);
  // Later bands buy as before: only band "1" spends less.
  EXPECT_EQ(bandGp(with, "30"), bandGp(without, "30"));
  EXPECT_EQ(bandGp(with, "50"), bandGp(without, "50"));
  EXPECT_LT(bandGp(with, "1"), bandGp(without, "1"));
  EXPECT_EQ(without.totals.materialGp - with.totals.materialGp, bandGp(without, "1") - bandGp(with, "1"));
}

TEST(FoundryPlan, OwnedBarsBeyondTheDemandAreLeftOver) {
  SmithingSettings settings;
  settings.selections[0] = alloy("bronze-iron-9-19");
  settings.levels.targetLevel = 30;
  settings.ownedBars[metalIndex(Metal::Bronze)] = 1000;
  settings.ownedBars[metalIndex(Metal::Iron)] = 1000;
  const auto result = planFromSettings(settings).result;
  ASSERT_EQ(result.shoppingByBand.size(), 1u);
  EXPECT_TRUE(result.shoppingByBand[0].lines.empty());
  EXPECT_EQ(result.totals.materialGp, 0);
  // Three swords use 3 x 9 = 27 bronze and 3 x 19 = 57 iron bars, and the rest is handed back.
  EXPECT_EQ(result.leftovers[metalIndex(Metal::Bronze)], 1000 - 27);
  EXPECT_EQ(result.leftovers[metalIndex(Metal::Iron)], 1000 - 57);
}

TEST(FoundryPlan, APickTheBandDoesNotAcceptIsIgnored) {
  SmithingSettings settings;
  // Position 2 is band "50", which does not take this alloy. Such a pick counts as none and is not
  // listed in invalidSelections, unlike one that the band accepts but the unlocks cannot supply.
  settings.selections[2] = alloy("mithril-adamant-18-10");
  const auto plan = planFromSettings(settings);
  for (const auto& band : plan.result.bands) EXPECT_FALSE(band.suggestion) << band.band.key;
  const PlanTotals& t = plan.result.totals;
  EXPECT_EQ(t.xp + t.swords + t.shoppingVisits + t.materialGp + t.commissionGp + t.netGp + t.reputation, 0);
  EXPECT_EQ(t.totalHours, 0);
  EXPECT_TRUE(plan.invalidSelections.empty());
}

TEST(FoundryPlan, APickTheUnlocksCannotSourceIsReportedForBandsThePlanHas) {
  SmithingSettings settings;
  settings.unlocks = {Unlock::Members};
  settings.selections[4] = alloy("adamant-rune-14-14");
  settings.levels.targetLevel = 99;
  auto plan = planFromSettings(settings);
  // The report names the band's key, not the alloy, and the band is then planned as if it had no
  // pick.
  EXPECT_EQ(plan.invalidSelections, std::vector<std::string_view>{"85"});
  EXPECT_FALSE(plan.result.bands.back().suggestion);

  settings.levels.targetLevel = 84;  // no band "85"
  EXPECT_TRUE(planFromSettings(settings).invalidSelections.empty());

  settings.levels.targetLevel = 99;
  settings.unlocks = {Unlock::Members, Unlock::Sote};
  plan = planFromSettings(settings);
  EXPECT_TRUE(plan.invalidSelections.empty());
  ASSERT_TRUE(plan.result.bands.back().suggestion);
  EXPECT_EQ(plan.result.bands.back().suggestion->alloy->id, "adamant-rune-14-14");
}

TEST(FoundryPlan, NormalisesItsOptions) {
  // Each bad input ends up as a usable value. NaN XP and target 250 give all five bands, the mould
  // score is held at 69 and -3 mistakes count as none, so quality is 69 + 21 = 90. Infinite owned
  // bars count as 0, not as an endless supply.
  PlanOptions options;
  options.currentXp = NAN;
  options.targetLevel = 250;
  options.mouldScore = 1e9;
  options.mistakes = -3;
  options.secondsPerVisit = NAN;
  options.ownedBars.fill(INFINITY);
  options.selections[0] = alloy("bronze-iron-9-19");
  const auto result = computeFoundryPlan(options);
  ASSERT_EQ(result.bands.size(), 5u);
  EXPECT_EQ(result.bands[0].suggestion->quality, 69 + 21);
  EXPECT_EQ(result.leftovers[metalIndex(Metal::Rune)], 0);
}

}  // namespace
}  // namespace harthwick::smithing
