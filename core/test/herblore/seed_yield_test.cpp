#include "harthwick/herblore/seed_yield.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hb = harthwick::herblore;

namespace {

using Kandarin = hb::KandarinDiary;

hb::HerbPatchSet patchesOf(const std::vector<const char*>& ids) {
  hb::HerbPatchSet set;
  for (const char* id : ids) set.add(*hb::herbPatchFromId(id));
  return set;
}

// The mean over patches of lives / (1 - saved / 256), from (saved out of 256, patches) groups.
double meanOverPatches(double lives, const std::vector<std::pair<double, int>>& groups) {
  double herbs = 0;
  int patches = 0;
  for (const auto& [saved, count] : groups) {
    herbs += count * lives / (1 - saved / 256);
    patches += count;
  }
  return herbs / patches;
}

}  // namespace

// Every expected chance below is worked by hand: the bonuses at a patch add up
// to p percent, each end point becomes floor(end point × (100 + p) / 100), the
// level interpolates between them and the chance is (floor(...) + 1) / 256.
TEST(SeedYield, BonusesAndPatchesWorkedByHand) {
  struct Case {
    const char* name;
    const char* herb;
    double farming;
    hb::Compost compost;
    hb::FarmingSettings bonuses;       // level and compost are taken from the fields above
    std::vector<const char*> patches;  // empty: all ten
    double lives;
    std::vector<std::pair<double, int>> groups;
  };
  const Case cases[] = {
      // p = 15: high = floor(80 × 115 / 100) = 92, chance 93/256.
      {"secateurs and cape", "ranarr", 99, hb::Compost::Ultra, {.farmingCape = true}, {}, 6, {{93, 10}}},
      // p = 30 at Catherby: high = floor(80 × 130 / 100) = 104.
      {"secateurs, cape and elite Kandarin at Catherby",
       "ranarr",
       99,
       hb::Compost::Ultra,
       {.farmingCape = true, .kandarinDiary = Kandarin::Elite},
       {"catherby"},
       6,
       {{105, 1}}},
      // Falador p = 10 (high 88); Catherby p = 25 (high 100).
      {"two patches, two chances",
       "ranarr",
       99,
       hb::Compost::Ultra,
       {.kandarinDiary = Kandarin::Elite},
       {"falador", "catherby"},
       6,
       {{89, 1}, {101, 1}}},
      // p = 5: low = floor(39 × 105 / 100) = 40, high = 84; 40 × 49/98 + 84 × 49/98 + 0.5 = 62.5.
      {"cape without secateurs at level 50",
       "ranarr",
       50,
       hb::Compost::Plain,
       {.magicSecateurs = false, .farmingCape = true},
       {},
       4,
       {{63, 10}}},
      // Hosidius and the Guild p = 20: low = floor(25 × 120 / 100) = 30; Weiss p = 15: low = floor(28.75) = 28.
      {"Attas and Kourend hard at level 1",
       "guam",
       1,
       hb::Compost::None,
       {.attasPlant = true, .kourendHardDiary = true},
       {"hosidius", "farming-guild", "weiss"},
       3,
       {{31, 2}, {29, 1}}},
      // p = 5: low = floor(58 × 105 / 100) = 60, high = 84; 60 × 29/98 + 84 × 69/98 + 0.5 = 77.4.
      {"Huasca at level 70 with the cape alone",
       "huasca",
       70,
       hb::Compost::Bottomless,
       {.magicSecateurs = false, .farmingCape = true},
       {},
       6,
       {{78, 10}}},
      // Nine patches p = 10 (high 88), Catherby p = 25 (high 100).
      {"elite Kandarin over all ten patches",
       "ranarr",
       99,
       hb::Compost::Ultra,
       {.kandarinDiary = Kandarin::Elite},
       {},
       6,
       {{89, 9}, {101, 1}}},
      // p = 20 everywhere (high 96); Catherby +10 (high 104); Hosidius and the Guild +5 (high 100).
      {"every bonus over all ten patches",
       "torstol",
       99,
       hb::Compost::Super,
       {.farmingCape = true, .attasPlant = true, .kandarinDiary = Kandarin::Hard, .kourendHardDiary = true},
       {},
       5,
       {{97, 7}, {105, 1}, {101, 2}}},
      // A diary whose patch is not in the run changes nothing.
      {"Kandarin without Catherby",
       "ranarr",
       99,
       hb::Compost::Ultra,
       {.kandarinDiary = Kandarin::Medium, .kourendHardDiary = true},
       {"falador", "weiss"},
       6,
       {{89, 2}}},
      // Different bonuses of the same size give one chance: p = 5 at both (high 84).
      {"two patches, one chance",
       "ranarr",
       99,
       hb::Compost::Ultra,
       {.magicSecateurs = false, .kandarinDiary = Kandarin::Medium, .kourendHardDiary = true},
       {"catherby", "hosidius"},
       6,
       {{85, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hb::FarmingSettings farming = c.bonuses;
    farming.farmingLevel = c.farming;
    farming.compost = c.compost;
    farming.herbPatches = patchesOf(c.patches);
    const double yield = hb::expectedYieldPerSeed(*hb::herbById(c.herb), farming);
    if (c.groups.size() == 1) {
      // One chance: the value itself, not a mean of equal values.
      EXPECT_EQ(yield, c.lives / (1 - c.groups[0].first / 256));
    } else {
      EXPECT_DOUBLE_EQ(yield, meanOverPatches(c.lives, c.groups));
    }
  }
}

TEST(SeedYield, SecateursAloneRaiseTheEndPointsAsTheTableHasThem) {
  // floor(1.1 × ctsLow) for every herb, in table order; every ctsHigh becomes 88.
  const int raisedLow[] = {27, 30, 34, 39, 42, 47, 50, 55, 59, 63, 62, 66, 70, 73, 78};
  for (std::size_t i = 0; i < hb::HERBS.size(); ++i) {
    SCOPED_TRACE(std::string(hb::HERBS[i].id));
    const hb::FarmingSettings atOne{.farmingLevel = 1, .compost = hb::Compost::None};
    EXPECT_EQ(hb::expectedYieldPerSeed(hb::HERBS[i], atOne), 3 / (1 - (raisedLow[i] + 1) / 256.0));
    EXPECT_EQ(hb::expectedYieldPerSeed(hb::HERBS[i], {}), 6 / (1 - 89 / 256.0));
  }
}

TEST(SeedYield, NoPatchChosenReadsAsAllTen) {
  hb::HerbPatchSet all;
  for (std::size_t i = 0; i < hb::HERB_PATCH_COUNT; ++i) all.add(static_cast<hb::HerbPatch>(i));
  EXPECT_TRUE(hb::HerbPatchSet{}.isAll());
  EXPECT_TRUE(all.isAll());
  EXPECT_EQ(hb::HerbPatchSet{}.size(), 10u);
  EXPECT_EQ(patchesOf({"weiss"}).size(), 1u);

  const hb::Herb& ranarr = *hb::herbById("ranarr");
  const hb::FarmingSettings none{.kandarinDiary = Kandarin::Hard};
  hb::FarmingSettings every = none;
  every.herbPatches = all;
  EXPECT_EQ(hb::expectedYieldPerSeed(ranarr, none), hb::expectedYieldPerSeed(ranarr, every));
}

TEST(SeedYield, BonusAtEachPatch) {
  const hb::FarmingSettings farming{
      .farmingCape = true, .attasPlant = true, .kandarinDiary = Kandarin::Medium, .kourendHardDiary = true};
  const int expected[] = {20, 25, 20, 20, 25, 25, 20, 20, 20, 20};
  for (std::size_t i = 0; i < hb::HERB_PATCH_COUNT; ++i) {
    EXPECT_EQ(hb::saveBonusPercent(static_cast<hb::HerbPatch>(i), farming), expected[i]) << hb::HERB_PATCHES[i].id;
  }
  EXPECT_EQ(hb::saveBonusPercent(hb::HerbPatch::Catherby, {.magicSecateurs = false}), 0);
  EXPECT_EQ(hb::saveBonusPercent(hb::HerbPatch::Catherby, {.kandarinDiary = Kandarin::Elite}), 25);
  EXPECT_FALSE(hb::herbPatchFromId("Falador"));
  EXPECT_FALSE(hb::kandarinDiaryFromKey("master"));
}
