/*
 * Checks the static smithing tables against each other: item ids against shops, metals and names,
 * and lookups against the tables they search. A lookup by id has to give back the table's own
 * entry or its position. When nothing matches, the answer is null, -1, an empty list or an empty
 * optional, depending on the lookup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "harthwick/smithing/blast_furnace_data.hpp"
#include "harthwick/smithing/foundry_data.hpp"
#include "harthwick/smithing/foundry_shops.hpp"

namespace harthwick::smithing {
namespace {

// Shop id, metal and the name's kind (lower-cased, hyphenated; "2h sword" is "2h").
std::string expectedItemId(const FoundryItem& item) {
  std::string kind(item.name.substr(item.name.find(' ') + 1));
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
  // Has to run after the lower-casing and before the hyphens go in, as it matches "2h sword" with
  // its space. Other kinds keep all their words, so "square shield" becomes "square-shield".
  if (kind == "2h sword") kind = "2h";
  std::replace(kind.begin(), kind.end(), ' ', '-');
  return std::string(item.shopId) + "-" + std::string(metalId(item.metal)) + "-" + kind;
}

TEST(FoundryItems, IdsFollowTheRuleAndAreUnique) {
  ASSERT_EQ(FOUNDRY_ITEMS.size(), 111u);
  std::set<std::string_view> ids;
  for (const auto& item : FOUNDRY_ITEMS) {
    SCOPED_TRACE(item.id);
    EXPECT_EQ(item.id, expectedItemId(item));
    EXPECT_TRUE(ids.insert(item.id).second);
    std::string firstWord(item.name.substr(0, item.name.find(' ')));
    firstWord[0] = static_cast<char>(std::tolower(firstWord[0]));
    EXPECT_EQ(metalId(item.metal), firstWord);
    EXPECT_EQ(item.smithingBars, item.foundryBars + 1);
    EXPECT_TRUE(item.foundryBars == 1 || item.foundryBars == 2 || item.foundryBars == 4);
    EXPECT_NE(shopById(item.shopId), nullptr);
    // Compares addresses, not values: the lookup must return the entry inside the table, and a
    // second item with the same id could not pass.
    EXPECT_EQ(foundryItemById(item.id), &item);
  }
  for (const char* id :
       {"louies-bronze-platelegs", "cassies-bronze-square-shield", "gaius-bronze-2h", "warriors-guild-adamant-2h"}) {
    EXPECT_TRUE(ids.count(id)) << id;
  }
}

TEST(FoundryItems, ByShopKeepsTableOrder) {
  std::size_t total = 0;
  for (const auto& shop : FOUNDRY_SHOPS) {
    const auto items = foundryItemsByShop(shop.id);
    total += items.size();
    EXPECT_FALSE(items.empty()) << shop.id;
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LT(itemIndex(*items[i - 1]), itemIndex(*items[i]));
  }
  // The shops' lists add up to the size of the table, so no item is dropped by the grouping.
  EXPECT_EQ(total, 111u);
  const auto horviks = foundryItemsByShop("horviks");
  ASSERT_EQ(horviks.size(), 9u);
  EXPECT_EQ(horviks.front()->id, "horviks-bronze-chainbody");
  EXPECT_EQ(horviks.back()->id, "horviks-iron-platelegs");
  EXPECT_TRUE(foundryItemsByShop("nowhere").empty());
}

TEST(FoundryShops, TableAndLookups) {
  ASSERT_EQ(FOUNDRY_SHOPS.size(), 18u);
  EXPECT_EQ(shopIndex("louies"), 0);
  EXPECT_EQ(shopIndex("cam-torum"), 17);
  EXPECT_EQ(shopIndex("nowhere"), -1);
  const auto& vigrs = *shopById("vigrs");
  EXPECT_EQ(vigrs.requirements, (UnlockSet{Unlock::Members, Unlock::GiantDwarf}));
  EXPECT_EQ(shopById("scavvos")->bankAccess.tier, 'C');
  EXPECT_EQ(shopById("gaius")->bankAccess.tier, 'C');
  EXPECT_TRUE(shopById("zekes")->requirements.empty());
}

TEST(SmithingData, LookupsByIdAndKey) {
  EXPECT_EQ(blastFurnaceBarById("gold")->xpWithGauntlets, 56.2);
  EXPECT_EQ(blastFurnaceBarById("adamant"), nullptr);
  EXPECT_EQ(alloyById("steel-pure")->barsA, 28);
  EXPECT_EQ(alloyById("rune-pure"), nullptr);
  // Both parts of an alloy together fill one sword: 9 + 19 for bronze-iron, 28 + 0 for steel-pure.
  for (const auto& alloy : ALLOYS) EXPECT_EQ(alloy.barsA + alloy.barsB, BARS_PER_SWORD) << alloy.id;
  EXPECT_EQ(metalById("adamant"), Metal::Adamant);
  EXPECT_EQ(metalById("dragon"), std::nullopt);
  EXPECT_EQ(unlockById("giantDwarf"), Unlock::GiantDwarf);
  EXPECT_EQ(unlockById("Members"), std::nullopt);
  // Keys match exactly and positions count from 0, so "70" is the fourth band, while "40", a level
  // inside a band, finds none.
  EXPECT_EQ(bandIndexByKey("70"), 3u);
  EXPECT_EQ(bandIndexByKey("40"), std::nullopt);
}

}  // namespace
}  // namespace harthwick::smithing
