/*
 * Checks the built-in tables of herbs, potions, recipes and item ids for the rules that the rest
 * of the library leans on: unique ids, references that resolve, and derived lists that agree with
 * the tables they come from. Most tests walk a whole table, so a new row is checked without any
 * change here. The fixed counts and the lists written out by hand do need an update when a table
 * grows.
 */
#include "harthwick/herblore/data.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "harthwick/herblore/bank.hpp"

namespace hb = harthwick::herblore;
using testing::ElementsAre;

TEST(HerbloreData, PotionIdsFollowTheNamingRule) {
  // An id is derived from the display name, so renaming a potion without changing its id fails
  // here, and so does the reverse.
  for (const auto& potion : hb::POTIONS) EXPECT_EQ(hb::potionIdFromName(potion.name), potion.id) << potion.name;
  EXPECT_EQ(hb::potionIdFromName("Antidote++"), "antidote-plus-plus");
  EXPECT_EQ(hb::potionIdFromName("Serum 207"), "serum-207");
  // A plus sign becomes the word "plus", each run of other characters becomes one hyphen, and
  // hyphens at either end are dropped.
  EXPECT_EQ(hb::potionIdFromName("  +Odd -- name!  "), "plus-odd-name");
}

TEST(HerbloreData, IdsAreUniqueAndReferencesResolve) {
  std::set<std::string_view> herbIds, potionIds, recipeIds;
  // Starts with the paste ids so that a herb form sharing an id with a paste is caught as well.
  // All four forms of every herb go into this one set, because a bank line is classified by its id
  // alone.
  std::set<int> itemIds = {hb::PASTE_ITEM_IDS.mox, hb::PASTE_ITEM_IDS.aga, hb::PASTE_ITEM_IDS.lye};
  for (const auto& herb : hb::HERBS) {
    EXPECT_TRUE(herbIds.insert(herb.id).second) << herb.id;
    for (int id : {herb.seedId, herb.grimyId, herb.cleanId, herb.unfPotionId}) EXPECT_TRUE(itemIds.insert(id).second);
    EXPECT_EQ(herb.ctsHigh, 80);
    EXPECT_EQ(herb.ctsLowApprox, herb.id == "huasca");
  }
  for (const auto& potion : hb::POTIONS) {
    EXPECT_TRUE(potionIds.insert(potion.id).second) << potion.id;
    EXPECT_NE(hb::herbById(potion.herbId), nullptr) << potion.id;
    std::string lower(potion.secondary);
    // tolower is undefined for negative values, so the parameter is an unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(potion.secondaryCategory, lower);
  }
  for (const auto& recipe : hb::REWARD_RECIPES) {
    EXPECT_TRUE(recipeIds.insert(recipe.id).second);
    // Each recipe uses 30 paste in total, however it is split. The 20 and 10 in the paste
    // equations of the compute test are one such split.
    EXPECT_EQ(recipe.cost.mox + recipe.cost.aga + recipe.cost.lye, 30) << recipe.id;
  }
  EXPECT_EQ(hb::HERB_BY_ID.find("nope"), nullptr);
  EXPECT_EQ(hb::HERB_BY_ID.find("dwarf-weed")->name, "Dwarf weed");
}

TEST(HerbloreData, PotionsByHerbKeepTableOrder) {
  std::vector<std::string_view> harralander;
  for (const auto* potion : hb::POTIONS_BY_HERB.find("harralander")) harralander.push_back(potion->id);
  EXPECT_THAT(harralander,
              ElementsAre("compost-potion", "restore-potion", "energy-potion", "combat-potion", "goading-potion"));
  for (const auto* id : {"guam", "marrentill", "huasca", "snapdragon"}) EXPECT_EQ(hb::potionsByHerb(id).size(), 1u);
  // An unknown herb gives an empty list here, where HERB_BY_ID gives null, so callers can loop
  // over the result without a check.
  EXPECT_TRUE(hb::POTIONS_BY_HERB.find("nope").empty());
  std::size_t total = 0;
  for (const auto& herb : hb::HERBS) total += hb::potionsByHerb(herb).size();
  // If the groups add up to the whole table, no potion is lost or listed twice on the way into
  // them.
  EXPECT_EQ(total, hb::POTIONS.size());
}

TEST(HerbloreData, SecondaryCategoriesAreTheSortedDistinctSecondaries) {
  // A std::set both sorts and removes duplicates, which is the order and content expected of the
  // constant. std::equal with four iterators also compares the lengths, so a missing last category
  // fails.
  std::set<std::string_view> distinct;
  for (const auto& potion : hb::POTIONS) distinct.insert(potion.secondaryCategory);
  EXPECT_TRUE(
      std::equal(distinct.begin(), distinct.end(), hb::SECONDARY_CATEGORIES.begin(), hb::SECONDARY_CATEGORIES.end()));
}

TEST(HerbloreData, DefaultEnabledPotionsLeaveOutTheQuestLockedOnes) {
  const auto ids = hb::defaultEnabledPotionIds();
  EXPECT_EQ(ids.size(), 33u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "serum-207"), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "goblin-potion"), 0);
}

TEST(HerbloreData, ItemClassesCoverEveryHerbFormPasteAndIgnoredId) {
  EXPECT_EQ(hb::itemClassTable().size(), 71u);
  std::set<int> ids;
  for (const auto& entry : hb::itemClassTable()) EXPECT_TRUE(ids.insert(entry.itemId).second) << entry.itemId;
  struct Case {
    double id;
    hb::ItemKind kind;
    const char* herb;
  };
  const Case cases[] = {{5295, hb::ItemKind::Seed, "ranarr"},   {3049, hb::ItemKind::Grimy, "toadflax"},
                        {30097, hb::ItemKind::Clean, "huasca"}, {111, hb::ItemKind::Unf, "torstol"},
                        {30005, hb::ItemKind::Mox, nullptr},    {30009, hb::ItemKind::Lye, nullptr},
                        {22873, hb::ItemKind::Ignore, nullptr}, {5942, hb::ItemKind::BaseUnf, "toadflax"},
                        {5951, hb::ItemKind::BaseUnf, "irit"},  {22443, hb::ItemKind::BaseUnf, "cadantine"}};
  for (const auto& c : cases) {
    const auto cls = hb::itemClassById(c.id);
    // The lookup returns an optional, which must hold a value before the lines below read through
    // it.
    ASSERT_TRUE(cls) << c.id;
    EXPECT_EQ(cls->kind, c.kind) << c.id;
    // Items without a herb compare as empty text on both sides, because a string_view must not be
    // built from a null pointer.
    EXPECT_EQ(cls->herb ? cls->herb->id : std::string_view(), c.herb ? std::string_view(c.herb) : "") << c.id;
  }
  EXPECT_FALSE(hb::itemClassById(995));
  // Ids are looked up as doubles, and a fraction must match nothing instead of being cut down to
  // 207, which is a real item.
  EXPECT_FALSE(hb::itemClassById(207.5));
}
