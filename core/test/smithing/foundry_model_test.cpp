/*
 * Pins the arithmetic behind one foundry sword: its quality and XP, the pace set by the alloy's
 * score, the bars it takes and where they can be bought. An alloy's bars are split into demand
 * classes, and each class is matched to shop items under the given unlocks, which leads to a
 * material price. When a class has no match, the supply check answers with a hint naming what to
 * unlock.
 */
#include "harthwick/smithing/foundry_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace harthwick::smithing {
namespace {

const Alloy& alloy(std::string_view id) { return *alloyById(id); }

TEST(FoundryModel, HandInXpByQuality) {
  // Quality is cut to a whole number and held between 0 and 199: 59.9 pays as 59, 250 as 199, and
  // a negative or NaN as 0, which still pays 30. The written-out sums show that each term is
  // rounded down before the multiplication by 30, as in 21 x 1.5 = 31.5, counted as 31.
  const std::pair<double, std::int64_t> cases[] = {
      {0, 30},
      {21, (6 + 31 + 1) * 30},
      {59, 4080},
      {68, 4980},
      {78, 6030},
      {103, 9000},
      {148, (300 + 222 + 1) * 30},
      {199, (542 + 298 + 1) * 30},
      {250, (542 + 298 + 1) * 30},
      {-5, 30},
      {NAN, 30},
      {59.9, 4080},
  };
  for (const auto& [quality, xp] : cases) {
    EXPECT_EQ(handInXp(quality), xp) << quality;
    EXPECT_EQ(xpPerSwordForQuality(quality), xp + REFINEMENT_XP) << quality;
  }
}

TEST(FoundryModel, SwordsPerHourByScore) {
  // The scores sit on both sides of each step, where the pace drops at 60, 90 and 120.
  const std::pair<double, int> cases[] = {{19, 16}, {20, 16},  {59, 16},  {60, 14}, {89, 14},
                                          {90, 12}, {119, 12}, {120, 11}, {130, 11}};
  for (const auto& [score, perHour] : cases) EXPECT_EQ(swordsPerHourForScore(score), perHour) << score;
  EXPECT_EQ(sectionsForMetalScore(19), 3);
  EXPECT_EQ(sectionsForMetalScore(130), 7);
}

TEST(FoundryModel, Quality) {
  const std::pair<const char*, int> atDefaultMoulds[] = {
      {"bronze-iron-9-19", 59}, {"iron-steel-14-14", 78}, {"steel-pure", 68}, {"steel-mithril-14-14", 103}};
  // Without mistakes, quality is the mould score plus the alloy score: 38 + 21 = 59 for
  // bronze-iron.
  for (const auto& [id, quality] : atDefaultMoulds) EXPECT_EQ(swordQuality(38, alloy(id).score, 0), quality) << id;
  for (const auto& a : ALLOYS)
    if (a.score < 50) {
      // Five mistakes outweigh an alloy score under 50, and the result stops at 0 instead of going
      // negative.
      EXPECT_EQ(swordQuality(0, a.score, 5), 0) << a.id;
    }
  EXPECT_EQ(swordQuality(500, 130, -2), 69 + 130);  // mould and mistakes are clamped
  EXPECT_EQ(swordQuality(NAN, 40, NAN), 40);
  EXPECT_EQ(swordQuality(69, 1e9, 0), 199);
}

TEST(FoundryModel, DepositLevelsUnderGrog) {
  // Read by metalIndex, so the entries must keep the metals' order. From the third on, each is 4
  // below the level where a band starts without grog (30, 50, 70, 85).
  const int withGrog[] = {15, 15, 26, 46, 66, 81};
  for (Metal m : METALS) {
    EXPECT_EQ(adjustedDepositLevel(m, false), depositLevel(m));
    EXPECT_EQ(adjustedDepositLevel(m, true), withGrog[metalIndex(m)]);
  }
}

TEST(FoundryModel, DecomposePerSword) {
  // The largest multiple of 4 is flexible and the remainder decides the rest: 1 is an odd bar, 2 a
  // two-bar item, 3 both. So 19 = 1 + 2 + 16 and 10 = 0 + 2 + 8. Negative and non-finite input
  // splits into nothing.
  const std::pair<double, BarSplit> cases[] = {
      {9, {1, 0, 8}}, {19, {1, 1, 16}}, {14, {0, 1, 12}}, {28, {0, 0, 28}},      {10, {0, 1, 8}},
      {0, {0, 0, 0}}, {-3, {0, 0, 0}},  {NAN, {0, 0, 0}}, {INFINITY, {0, 0, 0}}, {9.8, {1, 0, 8}},
  };
  for (const auto& [bars, split] : cases) EXPECT_EQ(decomposePerSword(bars), split) << bars;
}

TEST(FoundryModel, DemandOfAnAlloy) {
  const auto demand = alloyPerSwordDemand(alloy("bronze-iron-9-19"));
  ASSERT_EQ(demand.parts().size(), 2u);
  EXPECT_EQ(demand.parts()[1].metal, Metal::Iron);
  EXPECT_EQ(demand.parts()[1].split, (BarSplit{1, 1, 16}));
  EXPECT_EQ(alloyPerSwordDemand(alloy("steel-pure")).size, 1u);
  const auto pairs = alloyDemandClasses(alloy("bronze-iron-9-19"));
  // Classes without bars are left out. Bronze's 9 bars give odd and flexible, iron's 19 give all
  // three, so iron starts at index 2.
  ASSERT_EQ(pairs.size(), 5u);
  EXPECT_EQ(pairs[2].metal, Metal::Iron);
  EXPECT_EQ(pairs[2].demandClass, DemandClass::Odd);
  EXPECT_EQ(pairs[4].demandClass, DemandClass::Flexible);
}

TEST(FoundryModel, ShopAccessAndCandidates) {
  const auto& scavvos = *shopById("scavvos");
  EXPECT_FALSE(shopUnlocked(scavvos, {{Unlock::Qp32}, false}));
  EXPECT_TRUE(shopUnlocked(scavvos, {{Unlock::Qp32}, true}));
  EXPECT_FALSE(shopUnlocked(*shopById("vigrs"), {{Unlock::GiantDwarf}, false}));
  EXPECT_TRUE(shopUnlocked(*shopById("vigrs"), {{Unlock::GiantDwarf, Unlock::Members}, false}));

  EXPECT_TRUE(classServes(4, DemandClass::Flexible));
  EXPECT_FALSE(classServes(4, DemandClass::MandatoryTwo));
  const UnlockState none;
  std::vector<std::string_view> ids;
  for (const auto* item : classCandidates(Metal::Bronze, DemandClass::Odd, &none)) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<std::string_view>{"zekes-bronze-scimitar", "cassies-bronze-square-shield",
                                                "peksas-bronze-full-helm"}));
  EXPECT_EQ(classCandidates(Metal::Rune, DemandClass::Flexible, &none).size(), 0u);
  // A null state lifts the unlock filter; it does not mean that nothing is unlocked.
  EXPECT_EQ(classCandidates(Metal::Rune, DemandClass::Flexible, nullptr).size(), 7u);
}

TEST(FoundryModel, MaterialGpPerSwordWithNoUnlocks) {
  const UnlockState none;
  // The prices add up over the two metals: steel-pure is 28 x 325 and mithril-pure 28 x 845, so
  // steel-mithril is 14 x 325 + 14 x 845 = 16,380.
  const std::pair<const char*, std::int64_t> cases[] = {{"bronze-iron-9-19", 1990},
                                                        {"iron-steel-14-14", 5824},
                                                        {"steel-pure", 9100},
                                                        {"steel-mithril-14-14", 16380},
                                                        {"mithril-pure", 23660}};
  for (const auto& [id, gp] : cases) EXPECT_EQ(materialGpPerSword(alloy(id), none), gp) << id;
  for (const auto& a : ALLOYS) EXPECT_EQ(alloySourceable(a, none), a.b != Metal::Rune) << a.id;

  // Rune falls back to the cheapest rune items of all shops: a chainbody (50,000) for the 2-bar item,
  // 21,125 a bar (Oziach's platebody) for the flexible bars. Adamant from the free shops: a 2-bar item
  // at 4,160 (Brian's battleaxe) and 2,080 a bar.
  EXPECT_EQ(materialGpPerSword(alloy("adamant-rune-14-14"), none), 4160 + 12 * 2080 + 50000 + 12 * 21125);
}

TEST(FoundryModel, SupplyHints) {
  struct Case {
    UnlockSet unlocks;
    bool tierC;
    const char* alloy;
    const char* hint;  // nullptr: supplied
  };
  // The same unlocks can give different hints because the rune part splits differently: 9 bars are
  // 1 odd + 8 flexible, 10 are 2 + 8, and 14 are 2 + 12. With members and Giant Dwarf the odd bar
  // is covered, so 19-9 asks for another unlock than the two alloys that need a two-bar rune item.
  const Case cases[] = {
      {{}, false, "adamant-rune-19-9", "unlock 32 quest points + enable tier-C shops"},
      {{}, false, "adamant-rune-18-10", "unlock 32 quest points + enable tier-C shops"},
      {{}, false, "adamant-rune-14-14", "unlock 32 quest points + enable tier-C shops"},
      {{Unlock::Members}, false, "adamant-rune-14-14", "unlock Song of the Elves"},
      {{Unlock::Members, Unlock::Qp32},
       false,
       "adamant-rune-14-14",
       "unlock Song of the Elves (or enable tier-C shops for Scavvo's Rune Store)"},
      {{Unlock::Qp32}, false, "adamant-rune-14-14", "enable tier-C shops (Scavvo's Rune Store)"},
      {{Unlock::Members, Unlock::GiantDwarf}, false, "adamant-rune-19-9", "unlock Dragon Slayer I"},
      {{Unlock::Members, Unlock::GiantDwarf}, false, "adamant-rune-18-10", "unlock Song of the Elves"},
      {{Unlock::Members, Unlock::GiantDwarf}, false, "adamant-rune-14-14", "unlock Song of the Elves"},
      {{}, true, "adamant-rune-19-9", "unlock 32 quest points"},
      {{}, true, "adamant-rune-18-10", "unlock 32 quest points"},
      {{}, true, "adamant-rune-14-14", "unlock 32 quest points"},
      // Rune odd bars come only from longswords: Scavvo's (tier C) or Quality Weapons (members + Giant Dwarf);
      // one unlock with tier-C shops beats two unlocks.
      {{Unlock::Ds1}, false, "adamant-rune-19-9", "unlock 32 quest points + enable tier-C shops"},
      {{Unlock::Members, Unlock::Sote}, false, "adamant-rune-14-14", nullptr},
      {{}, false, "bronze-iron-9-19", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alloy);
    const auto supply = alloySupply(alloy(c.alloy), {c.unlocks, c.tierC});
    EXPECT_EQ(supply.supplyOk, c.hint == nullptr);
    if (c.hint) {
      EXPECT_EQ(supply.missingUnlockHint, c.hint);
    } else {
      EXPECT_FALSE(supply.missingUnlockHint);
    }
  }
}

}  // namespace
}  // namespace harthwick::smithing
