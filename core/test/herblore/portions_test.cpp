/*
 * Checks how a bank's herbs and unfinished potions are shared among potions and Mixology, first
 * with secondaries unlimited and then with potions held to the secondaries in the bank. Each bank
 * is text that goes through the parser and the full calculation, mostly by way of computeWith or
 * computeLimited, and the tests then read the plan, the potion results, the leftovers and the
 * supply figures of one result. The limited allocation is also compared with an exhaustive search
 * on small random banks. Shortfall figures are checked by computing again with the missing
 * supplies added.
 */
#include "harthwick/herblore/portions.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "harthwick/herblore/compute.hpp"
#include "herblore/fixtures.hpp"

namespace hb = harthwick::herblore;

namespace {

// Starts from default settings and lets the caller change them before the calculation. An empty
// function means no change; it has to be tested, since calling an empty std::function throws.
hb::BankResult computeWith(const std::string& bank, const std::function<void(hb::HerbloreSettings&)>& change = {}) {
  hb::HerbloreSettings settings;
  if (change) change(settings);
  return hb::compute(bank, settings);
}

// The limit is switched on before the caller's change runs, so that change has the last word on
// each setting.
hb::BankResult computeLimited(const std::string& bank, const std::function<void(hb::HerbloreSettings&)>& change = {}) {
  return computeWith(bank, [&](hb::HerbloreSettings& settings) {
    settings.limitToSecondaries = true;
    if (change) change(settings);
  });
}

// Returns a reference into the result, so the result must be a named object that outlives it. The
// id must exist, because the lookup is dereferenced unchecked.
const hb::PotionXp& potion(const hb::BankResult& result, std::string_view id) {
  return result.potions.results[hb::potionIndex(*hb::potionById(id))];
}

// Potion id → made, for every potion made.
std::map<std::string, double> madeByPotion(const hb::BankResult& result) {
  std::map<std::string, double> made;
  for (const auto& entry : result.potions.results) {
    // Potions with nothing made are left out, so comparing with an expected map also proves that
    // no other potion was made.
    if (entry.made > 0) made[std::string(entry.potion->id)] = entry.made;
  }
  return made;
}

// Gives text such as "irit waterUnf -> superantipoison", which makes a failed comparison of
// portions readable. A portion without a potion is one that goes to Mixology.
std::string describe(const hb::Portion& portion) {
  return std::string(portion.herb->id) + " " + std::string(hb::portionFormKey(portion.form)) + " -> " +
         (portion.potion ? std::string(portion.potion->id) : "mixology");
}

// The pointer refers into the result and is null when the plan has no row for that supply, so the
// tests check it before reading a figure.
const hb::SupplyUse* supplyUse(const hb::BankResult& result, std::string_view key) {
  for (const auto& use : result.plan.supplies) {
    if (hb::supplyKey(use.supply) == key) return &use;
  }
  return nullptr;
}

}  // namespace

TEST(Portions, ExampleBankKeepsEveryFigureWithTheLimitOff) {
  const auto result = computeWith(harthwick::test::exampleBank());
  std::vector<std::string> portions;
  for (const auto& portion : result.plan.portions) portions.push_back(describe(portion));
  EXPECT_THAT(portions,
              testing::ElementsAre("ranarr herb -> prayer-potion", "snapdragon herb -> super-restore",
                                   "dwarf-weed herb -> menaphite-remedy", "harralander herb -> goading-potion",
                                   "harralander waterUnf -> goading-potion", "torstol herb -> surge-potion"));
  // Without the limit, secondaries hold nothing back, so the count made equals what the herbs
  // allow.
  for (const auto& entry : result.potions.results) EXPECT_EQ(entry.made, entry.units) << entry.potion->id;
  EXPECT_EQ(potion(result, "goading-potion").units, 154);
  const double y = 6 / (1 - 89.0 / 256);
  // Compared exactly: 87 herbs plus 60 seeds at 1536 / 167, about 638.86. Potions are counted as
  // real numbers, since seed yields are averages.
  EXPECT_EQ(potion(result, "prayer-potion").units, 87 + 60 * y);
  EXPECT_TRUE(result.allocation.leftoverUnitsByHerb.empty());
  EXPECT_TRUE(result.plan.unusedUnf.empty());
  // The mix uses the whole pool; nothing of it is left, not even a rounding residue.
  EXPECT_EQ(result.mixology.leftoverPaste.aga, 0);
  EXPECT_EQ(result.mixology.leftoverPaste.lye, 0);
  EXPECT_EQ(result.mixology.leftoverPaste.mox, 0);

  // With secondaries unlimited, the figures say how far the bank falls short of them.
  const auto* snape = supplyUse(result, "snape grass");
  ASSERT_TRUE(snape);
  EXPECT_EQ(snape->inBank, 229);
  // With the limit off, "used" may exceed the bank: about 638.86 against 229, which leaves about
  // 409.86 short.
  EXPECT_DOUBLE_EQ(snape->used, 87 + 60 * y);
  EXPECT_DOUBLE_EQ(snape->shortBy, 87 + 60 * y - 229);
  // Nothing was held back, so removing the limit could not add XP, even though the bank is short.
  EXPECT_EQ(snape->xpIfUnlimited, 0);
  EXPECT_FALSE(supplyUse(result, "white berries"));  // no Defence potion is made
}

TEST(Portions, UnfinishedPotionsBecomeOnlyWhatTheirBaseAllows) {
  struct Case {
    const char* name;
    const char* bank;
    std::function<void(hb::HerbloreSettings&)> settings;
    std::vector<std::string> portions;
    std::map<std::string, double> made;
    double leftover;  // units to Mixology
  };
  const auto disable = [](std::vector<const char*> ids) {
    // The ids are captured by value because the lambda is called after disable has returned, when
    // a reference to its parameter would dangle.
    return [ids](hb::HerbloreSettings& s) {
      for (const char* id : ids) s.allocation.enabledPotionIds.erase(id);
    };
  };
  // Water unfinished potions can become only water-based potions or go to Mixology, while base
  // unfinished potions can become only potions of their own base. A pin counts only for the forms
  // that can become the pinned potion.
  const Case cases[] = {
      {"water unfinished irit: Superantipoison, not Antidote++",
       "101\tIrit potion (unf)\t100",
       {},
       {"irit waterUnf -> superantipoison"},
       {{"superantipoison", 100}},
       0},
      {"herbs and unfinished of one herb on two lines",
       "209\tGrimy irit leaf\t10\n101\tIrit potion (unf)\t100",
       {},
       {"irit herb -> antidote-plus-plus", "irit waterUnf -> superantipoison"},
       {{"antidote-plus-plus", 10}, {"superantipoison", 100}},
       0},
      {"a pin to a base potion does not apply to water unfinished potions",
       "101\tIrit potion (unf)\t5",
       [](hb::HerbloreSettings& s) { s.allocation.overrides.set("irit", "antidote-plus-plus"); },
       {"irit waterUnf -> superantipoison"},
       {{"superantipoison", 5}},
       0},
      {"a pin to a water potion does",
       "101\tIrit potion (unf)\t5",
       [](hb::HerbloreSettings& s) { s.allocation.overrides.set("irit", "super-attack"); },
       {"irit waterUnf -> super-attack"},
       {{"super-attack", 5}},
       0},
      {"no water potion usable: Mixology",
       "3002\tToadflax potion (unf)\t7",
       disable({"saradomin-brew", "agility-potion"}),
       {"toadflax waterUnf -> mixology"},
       {},
       7},
      {"blood unfinished: Bastion by the tie-break",
       "22443\tCadantine blood potion (unf)\t24",
       {},
       {"cadantine baseUnf -> bastion-potion"},
       {{"bastion-potion", 24}},
       0},
      {"blood unfinished pinned to Battlemage",
       "22443\tCadantine blood potion (unf)\t24",
       [](hb::HerbloreSettings& s) { s.allocation.overrides.set("cadantine", "battlemage-potion"); },
       {"cadantine baseUnf -> battlemage-potion"},
       {{"battlemage-potion", 24}},
       0},
      {"coconut unfinished go to their own potion even when the herb goes elsewhere",
       "3049\tGrimy toadflax\t3\n5942\tAntidote+ (unf)\t4",
       {},
       {"toadflax herb -> saradomin-brew", "toadflax baseUnf -> antidote-plus"},
       {{"saradomin-brew", 3}, {"antidote-plus", 4}},
       0},
      {"Antidote++ off: its unfinished potions make nothing and never reach Mixology",
       "5951\tAntidote++ (unf)\t24\n209\tGrimy irit leaf\t2",
       disable({"antidote-plus-plus"}),
       {"irit herb -> superantipoison"},
       {{"superantipoison", 2}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = computeWith(c.bank, c.settings);
    std::vector<std::string> portions;
    for (const auto& portion : result.plan.portions) portions.push_back(describe(portion));
    EXPECT_EQ(portions, c.portions);
    EXPECT_EQ(madeByPotion(result), c.made);
    // The allocation's leftovers and the units Mixology receives are separate figures that must
    // agree. In the Antidote++ row both are 0, since the 24 unusable potions count in neither.
    double leftover = 0;
    for (const auto& herb : result.allocation.leftoverUnitsByHerb) leftover += herb.units;
    EXPECT_EQ(leftover, c.leftover);
    EXPECT_EQ(result.mixology.leftoverHerbUnits, c.leftover);
  }
}

TEST(Portions, UnusedBaseUnfinishedPotionsAreNamedWithTheReason) {
  const char* bank = "5951\tAntidote++ (unf)\t24\n22443\tCadantine blood potion (unf)\t3";
  // Only the first line of the bank loses its potion; the three blood potions still become
  // Bastion, which gives the 3 * 155 = 465 XP checked below.
  const auto off = computeWith(bank, [](auto& s) { s.allocation.enabledPotionIds.erase("antidote-plus-plus"); });
  ASSERT_EQ(off.plan.unusedUnf.size(), 1u);
  EXPECT_EQ(off.plan.unusedUnf[0].item->name, "Antidote++ (unf)");
  EXPECT_EQ(off.plan.unusedUnf[0].units, 24);
  ASSERT_EQ(off.plan.unusedUnf[0].potions.size(), 1u);
  EXPECT_EQ(off.plan.unusedUnf[0].potions[0].reason, hb::UnusedReason::Disabled);
  EXPECT_EQ(off.potionXp, 3 * 155);
  EXPECT_EQ(off.mixology.leftoverHerbUnits, 0);

  // Here the blood potion loses both its options for different causes, Bastion by being disabled
  // and Battlemage by its level, and each potion must report its own. The fractional level 79.5 is
  // used as it stands, not rounded up.
  const auto gated = computeWith(bank, [](auto& s) {
    s.allocation.gateByLevel = true;
    s.allocation.herbloreLevel = 79.5;
    s.allocation.enabledPotionIds.erase("bastion-potion");
  });
  ASSERT_EQ(gated.plan.unusedUnf.size(), 1u);
  EXPECT_EQ(gated.plan.unusedUnf[0].item->name, "Cadantine blood potion (unf)");
  ASSERT_EQ(gated.plan.unusedUnf[0].potions.size(), 2u);
  EXPECT_EQ(gated.plan.unusedUnf[0].potions[0].reason, hb::UnusedReason::Disabled);    // Bastion
  EXPECT_EQ(gated.plan.unusedUnf[0].potions[1].reason, hb::UnusedReason::AboveLevel);  // Battlemage
  // Antidote++ is within reach at 79.5, so the gate leaves its 24 potions alone.
  EXPECT_EQ(madeByPotion(gated), (std::map<std::string, double>{{"antidote-plus-plus", 24}}));

  // The same with the limit on: still named, still not Mixology.
  const auto limited = computeLimited(bank, [](auto& s) { s.allocation.enabledPotionIds.erase("antidote-plus-plus"); });
  ASSERT_EQ(limited.plan.unusedUnf.size(), 1u);
  EXPECT_EQ(limited.plan.unusedUnf[0].item->itemId, 5951);
  EXPECT_EQ(limited.mixology.leftoverHerbUnits, 0);
}

TEST(Portions, BaseUnfinishedPotionsAreNotHerbUnits) {
  const auto result = computeWith("5951\tAntidote++ (unf)\t24\n22443\tCadantine blood potion (unf)\t3");
  ASSERT_EQ(result.herbAggregate.herbs.size(), 2u);
  // Base unfinished potions are counted apart from the total. Adding them to it would let them be
  // made into other potions of the herb or be sent to Mixology.
  EXPECT_EQ(result.herbAggregate.herbs[0].fromBaseUnf, 24);
  EXPECT_EQ(result.herbAggregate.herbs[0].total, 0);
  EXPECT_EQ(result.parse.items.size(), 2u);
  EXPECT_TRUE(result.parse.unrecognizedHerbish.empty());  // 22443 is known now
}

TEST(Supplies, CountedByItemThroughRawFormsAndPacks) {
  // Raw forms count towards the processed supply, a pack counts for its contents and repeated
  // lines add up: 7 + 2 * 100 = 207 eye of newt, 3 + 4 = 7 unicorn horn dust and 229 + 1 = 230
  // snape grass.
  const auto parse = hb::parseBank(
      "221\tEye of newt\t7\n12859\tEye of newt pack\t2\n237\tUnicorn horn\t3\n235\tUnicorn horn dust\t4\n"
      "5075\tBird nest (empty)\t5\n26231\tNihil shard\t6\n243\tBlue dragon scale\t8\n1973\tChocolate bar\t1\n"
      "2150\tSwamp toad\t2\n9735\tDesert goat horn\t3\n10109\tKebbit teeth\t4\n5935\tCoconut milk\t9\n"
      "22446\tVial of blood\t11\n231\tSnape grass\t229\n231\tSnape grass\t1\n995\tCoins\t100");
  const std::map<std::string, double> expected = {
      {"eye of newt", 207},     {"unicorn horn dust", 7}, {"crushed nest", 5},   {"nihil dust", 6},
      {"dragon scale dust", 8}, {"chocolate dust", 1},    {"toad's legs", 2},    {"goat horn dust", 3},
      {"kebbit teeth dust", 4}, {"coconut milk", 9},      {"vial of blood", 11}, {"snape grass", 230}};
  // Goes through the whole supply table, not just the expected names, so stock credited to the
  // wrong supply shows up as a count that should be 0.
  for (std::size_t supply = 0; supply < hb::SUPPLY_COUNT; ++supply) {
    const std::string key(hb::supplyKey(supply));
    EXPECT_EQ(parse.supplies[supply], expected.contains(key) ? expected.at(key) : 0) << key;
  }
  // Counting them changes nothing else the parse reports.
  EXPECT_TRUE(parse.items.empty());
  // The sixteen lines name fifteen different items, as snape grass stands on two of them. Supplies
  // still count as ignored, just like the coins.
  EXPECT_EQ(parse.ignoredCount, 15);
}

TEST(LimitToSecondaries, ExampleBankIsHeldToItsSnapeGrass) {
  const auto result = computeLimited(harthwick::test::exampleBank());
  const double y = 6 / (1 - 89.0 / 256);
  const double ranarr = 87 + 60 * y;
  // Snape grass is the only usable secondary in this bank, so 229 Prayer potions are all that can
  // be made.
  EXPECT_EQ(madeByPotion(result), (std::map<std::string, double>{{"prayer-potion", 229}}));
  EXPECT_DOUBLE_EQ(potion(result, "prayer-potion").units, ranarr);  // what the herbs alone allow
  // "units" is worked out for each potion on its own, so both ranarr potions show the same full
  // amount although they compete for the same herbs.
  EXPECT_DOUBLE_EQ(potion(result, "defence-potion").units, ranarr);
  EXPECT_EQ(potion(result, "prayer-potion").xp, 229 * 87.5);
  EXPECT_EQ(result.potionXp, 229 * 87.5);
  EXPECT_TRUE(potion(result, "super-restore").chosen);  // still the herb's choice, though none is made

  // The rest of the ranarr, and every other herb, goes to Mixology.
  ASSERT_EQ(result.allocation.leftoverUnitsByHerb.size(), 5u);
  EXPECT_EQ(result.allocation.leftoverUnitsByHerb[0].herb->id, "ranarr");
  // About 638.86 - 229 = 409.86 ranarr are left. The tolerance is for the subtraction, which need
  // not round the same way in the plan.
  EXPECT_NEAR(result.allocation.leftoverUnitsByHerb[0].units, ranarr - 229, 1e-9);
  EXPECT_EQ(result.allocation.leftoverUnitsByHerb[3].units, 154);  // harralander, both forms whole
  EXPECT_GT(result.mixologyXp, 0);
  EXPECT_DOUBLE_EQ(result.grandTotal, result.potionXp + result.mixologyXp);

  const auto* snape = supplyUse(result, "snape grass");
  ASSERT_TRUE(snape);
  EXPECT_EQ(snape->inBank, 229);
  EXPECT_NEAR(snape->used, 229, 1e-9);
  EXPECT_NEAR(snape->shortBy, ranarr - 229, 1e-6);
  // Each further snape grass would turn one spare ranarr into a Prayer potion: about 409.86 *
  // 87.5, or 35862 XP.
  EXPECT_NEAR(snape->xpIfUnlimited, (ranarr - 229) * 87.5, 1e-6);
  // With the limit on, a supply that could have been used gets a row even when none of it was.
  // White berries compete for the same spare ranarr, so their shortfall is also about 409.86,
  // priced at 75 XP each.
  const auto* berries = supplyUse(result, "white berries");
  ASSERT_TRUE(berries);
  EXPECT_EQ(berries->used, 0);
  EXPECT_NEAR(berries->shortBy, ranarr - 229, 1e-6);
  EXPECT_NEAR(berries->xpIfUnlimited, (ranarr - 229) * 75, 1e-6);
  const auto* lily = supplyUse(result, "lily of the sands");
  ASSERT_TRUE(lily);
  EXPECT_NEAR(lily->xpIfUnlimited, 51 * 200, 1e-6);
  // A supply that would not help with these herbs has no row.
  EXPECT_FALSE(supplyUse(result, "coconut milk"));
}

TEST(LimitToSecondaries, SharedSecondariesWhereGreedyIsWrong) {
  struct Case {
    const char* name;
    const char* bank;
    std::map<std::string, double> made;
  };
  // Taking the best potion for one herb at a time can starve another herb, so the shares must be
  // settled together. In the second row 4 eye of newt make 4 Super attack, the other 6 irit take 6
  // dust, and 4 dust remain for the marrentill. With the coconut unfinished potions, 5 need no
  // milk and the 2 milk serve 2 fresh irit, which makes 7.
  const Case cases[] = {
      // Superantipoison first would take all the dust and leave the marrentill nothing.
      {"irit can use eye of newt or unicorn horn dust, marrentill only the dust",
       "209\tGrimy irit leaf\t10\n201\tGrimy marrentill\t10\n221\tEye of newt\t10\n235\tUnicorn horn dust\t10",
       {{"super-attack", 10}, {"antipoison", 10}}},
      {"the dust shared out",
       "209\tGrimy irit leaf\t10\n201\tGrimy marrentill\t10\n221\tEye of newt\t4\n235\tUnicorn horn dust\t10",
       {{"super-attack", 4}, {"superantipoison", 6}, {"antipoison", 4}}},
      // Antidote++ first would take the coconut milk from the toadflax, which has nothing else.
      {"coconut milk shared by toadflax and irit",
       "3049\tGrimy toadflax\t10\n209\tGrimy irit leaf\t10\n5935\tCoconut milk\t10\n6049\tYew roots\t10\n"
       "6051\tMagic roots\t10\n235\tUnicorn horn dust\t10",
       {{"antidote-plus", 10}, {"superantipoison", 10}}},
      {"coconut unfinished need no coconut milk",
       "5951\tAntidote++ (unf)\t5\n209\tGrimy irit leaf\t5\n6051\tMagic roots\t10\n5935\tCoconut milk\t2",
       {{"antidote-plus-plus", 7}}},
      {"blood unfinished: Bastion on a tie",
       "22443\tCadantine blood potion (unf)\t10\n245\tWine of zamorak\t20\n"
       "3138\tPotato cactus\t20",
       {{"bastion-potion", 10}}},
      {"blood unfinished: Battlemage when only potato cactus is banked",
       "22443\tCadantine blood potion (unf)\t10\n3138\tPotato cactus\t6",
       {{"battlemage-potion", 6}}},
      {"wine of zamorak to the dwarf weed, potato cactus to the cadantine",
       "215\tGrimy cadantine\t10\n217\tGrimy dwarf weed\t10\n22446\tVial of blood\t10\n245\tWine of zamorak\t10\n"
       "3138\tPotato cactus\t10",
       {{"ranging-potion", 10}, {"battlemage-potion", 10}}},
      {"herbs split between potions by what the bank holds",
       "207\tGrimy ranarr weed\t10\n231\tSnape grass\t4\n239\tWhite berries\t3",
       {{"prayer-potion", 4}, {"defence-potion", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = computeLimited(c.bank);
    const auto made = madeByPotion(result);
    // The loop below goes through the expected potions only, so this size check is what catches a
    // potion that should not have been made.
    ASSERT_EQ(made.size(), c.made.size());
    // A missing potion reads as -1, which can match no expected count, and avoids the exception
    // that at() would throw.
    for (const auto& [id, count] : c.made) EXPECT_NEAR(made.count(id) ? made.at(id) : -1, count, 1e-9) << id;
  }
}

TEST(LimitToSecondaries, PinsAndGatesStillRestrictTheChoice) {
  // The bank could supply 10 of either potion. The pin and the level gate each rule out
  // Superantipoison, so its dust must stay unused even though it is there.
  const char* bank = "209\tGrimy irit leaf\t10\n221\tEye of newt\t10\n235\tUnicorn horn dust\t10";
  const auto pinned = computeLimited(bank, [](auto& s) { s.allocation.overrides.set("irit", "super-attack"); });
  EXPECT_EQ(madeByPotion(pinned), (std::map<std::string, double>{{"super-attack", 10}}));
  const auto gated = computeLimited(bank, [](auto& s) {
    s.allocation.gateByLevel = true;
    s.allocation.herbloreLevel = 47;
  });
  EXPECT_EQ(madeByPotion(gated), (std::map<std::string, double>{{"super-attack", 10}}));
}

TEST(LimitToSecondaries, RealNumberHerbUnitsFromSeeds) {
  // One seed stands for about 9.198 ranarr, and the limited allocation must keep that fraction
  // instead of cutting it to 9 potions.
  const auto result = computeLimited("5295\tRanarr seed\t1\n231\tSnape grass\t100");
  const double y = 6 / (1 - 89.0 / 256);
  EXPECT_DOUBLE_EQ(potion(result, "prayer-potion").made, y);
  EXPECT_TRUE(result.allocation.leftoverUnitsByHerb.empty());
  // A supply in use keeps its row when the bank covers it, with nothing short and no XP to gain.
  const auto* snape = supplyUse(result, "snape grass");
  ASSERT_TRUE(snape);
  EXPECT_EQ(snape->shortBy, 0);
  EXPECT_EQ(snape->xpIfUnlimited, 0);
}

// Every integer allocation of small banks, against the linear programme.
TEST(LimitToSecondaries, MatchesBruteForceOnRandomSmallBanks) {
  struct Group {
    std::vector<const char*> herbs;
    std::vector<int> supplyItems;
  };
  // Each group joins herbs with the supplies they compete for, so that the random stocks often
  // force a choice between potions.
  const Group groups[] = {
      {{"irit", "marrentill", "guam"}, {221, 235}},
      {{"toadflax", "irit"}, {5935, 6049, 6051, 235, 6693, 2152}},
      {{"cadantine", "dwarf-weed", "lantadyme"}, {22446, 245, 3138, 239, 241}},
      {{"ranarr", "avantoe"}, {231, 239, 2970, 10111}},
      {{"harralander", "huasca"}, {29993, 223, 1975, 21622}},
  };
  // The seed is fixed, and the standard defines the exact output of mt19937. Together with a plain
  // remainder, instead of a library distribution whose results may differ between implementations,
  // this gives the same banks everywhere.
  std::mt19937 random(20261216);
  // Draws from 0 up to and including the given number, so empty stacks occur too.
  const auto draw = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most + 1)); };

  // The 150 trials take the five groups in turn, 30 each. Stacks stay tiny because the search
  // below grows very fast with the number of units.
  for (int trial = 0; trial < 150; ++trial) {
    const Group& group = groups[trial % std::size(groups)];
    std::string bank;
    for (const char* id : group.herbs) {
      const hb::Herb& herb = *hb::herbById(id);
      bank += std::to_string(herb.grimyId) + "\tx\t" + std::to_string(draw(3)) + "\n";
      bank += std::to_string(herb.unfPotionId) + "\tx\t" + std::to_string(draw(2)) + "\n";
      // Only herbs that have a base unfinished potion get this line.
      if (const auto* item = hb::baseUnfItemOf(herb))
        bank += std::to_string(item->itemId) + "\tx\t" + std::to_string(draw(2)) + "\n";
    }
    for (int item : group.supplyItems) bank += std::to_string(item) + "\tx\t" + std::to_string(draw(4)) + "\n";
    // Prints the bank with a failure, so that a failing trial can be repeated on its own.
    SCOPED_TRACE(bank);

    hb::HerbloreSettings settings;
    settings.limitToSecondaries = true;
    const auto result = hb::compute(bank, settings);

    // Brute force: every way to share each source's units among its candidates.
    const auto options = settings.allocation;
    // Sources and candidates come from the library itself. The search therefore checks how units
    // and supplies are shared, not whether the candidate lists are right.
    const auto sources = hb::portionSources(result.herbAggregate);
    std::vector<std::vector<const hb::Potion*>> candidates;
    for (const auto& source : sources) candidates.push_back(hb::portionCandidates(source, options));
    // A copy of the stock, which the search lowers and restores as it goes; the result keeps its
    // own figures.
    hb::SupplyStock stock = result.parse.supplies;
    double best = 0;
    // Source s still has "left" units, potion candidates from k onwards are undecided, and xp is
    // what the choices so far have earned. It is a std::function so that the lambda can call
    // itself by name.
    std::function<void(std::size_t, std::size_t, double, double)> visit = [&](std::size_t s, std::size_t k, double left,
                                                                              double xp) {
      if (s == sources.size()) {
        best = std::max(best, xp);
        return;
      }
      if (k == candidates[s].size()) {
        // Units still left at this point stay unmade and earn nothing, which covers the choice to
        // send them to Mixology. The next source starts with its full amount.
        const double next = s + 1 < sources.size() ? sources[s + 1].units : 0;
        visit(s + 1, 0, next, xp);
        return;
      }
      const hb::Potion& potion = *candidates[s][k];
      const std::size_t secondary = hb::secondaryOf(potion);
      // Only fresh herbs use up a base such as coconut milk; unfinished potions already contain
      // theirs.
      const auto base = sources[s].form == hb::PortionForm::Herb ? hb::baseOf(potion) : std::nullopt;
      // Whole counts are enough, as these banks hold no seeds. With 3 units left and a stock of 1
      // the loop tries 0 and 1, then stops at 2, because larger counts would need still more
      // stock.
      for (int n = 0; n <= left; ++n) {
        if (n > stock[secondary] || (base && n > stock[*base])) break;
        stock[secondary] -= n;
        if (base) stock[*base] -= n;
        visit(s, k + 1, left - n, xp + n * potion.xp);
        // Puts the supplies back before the next count is tried. Without this, later branches
        // would see a stock already spent by earlier ones.
        stock[secondary] += n;
        if (base) stock[*base] += n;
      }
    };
    // A bank drawn with no usable herbs has no sources. The best then stays 0, and the calculation
    // must give 0 as well.
    if (!sources.empty()) visit(0, 0, sources[0].units, 0);
    EXPECT_NEAR(result.potionXp, best, 1e-6);

    // Nothing made beyond what the bank holds.
    for (const auto& use : result.plan.supplies) EXPECT_LE(use.used, use.inBank + 1e-9) << hb::supplyKey(use.supply);
  }
}

// Counts stay exact beside the largest stacks: a tolerance that grew with the
// herb stack dropped a real potion or two.
TEST(LimitToSecondaries, ExactAtAnyStack) {
  struct Case {
    const char* bank;
    double made;           // Prayer potions
    double xpIfUnlimited;  // of snape grass
    double shortBy;
  };
  // Counts this size are still exact in a double, so the checks need no tolerance. In the third
  // row the herbs exceed the snape grass by one, which prices the shortfall at a single potion,
  // 87.5 XP. In the seed row -1 marks figures that are not compared.
  const Case cases[] = {
      {"207\tGrimy ranarr weed\t1000000000\n231\tSnape grass\t1", 1, (1e9 - 1) * 87.5, 1e9 - 1},
      {"207\tGrimy ranarr weed\t2147483647\n231\tSnape grass\t2", 2, 2147483645.0 * 87.5, 2147483645},
      {"207\tGrimy ranarr weed\t2147483647\n231\tSnape grass\t2147483646", 2147483646, 87.5, 1},
      {"5295\tRanarr seed\t2147483647\n231\tSnape grass\t1", 1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bank);
    const auto result = computeLimited(c.bank);
    EXPECT_EQ(potion(result, "prayer-potion").made, c.made);
    EXPECT_EQ(potion(result, "prayer-potion").xp, c.made * 87.5);
    const auto* snape = supplyUse(result, "snape grass");
    ASSERT_TRUE(snape);
    EXPECT_EQ(snape->used, c.made);
    if (c.xpIfUnlimited < 0) continue;  // seed yields are not whole
    EXPECT_EQ(snape->xpIfUnlimited, c.xpIfUnlimited);
    EXPECT_EQ(snape->shortBy, c.shortBy);
  }
}

// A shortfall line tells the change of the page's total as well as the potion XP:
// the herbs the extra potions take would otherwise earn Mixology XP.
TEST(LimitToSecondaries, ShortfallsGiveTheChangeOfTheTotal) {
  const auto bank = harthwick::test::exampleBank();
  const auto result = computeLimited(bank);
  const auto* snape = supplyUse(result, "snape grass");
  ASSERT_TRUE(snape);
  // Whole snape grass: the one beyond the shortfall is left over and changes nothing.
  const auto raised =
      computeLimited(bank + "\n231\tSnape grass\t" + std::to_string(std::lround(std::ceil(snape->shortBy))));
  EXPECT_NEAR(raised.potionXp - result.potionXp, snape->xpIfUnlimited, 1e-6);
  // The figure in the plan must equal what a full second calculation gives: the potion XP gained
  // less the Mixology XP lost.
  EXPECT_NEAR(snape->totalXpIfUnlimited, raised.grandTotal - result.grandTotal, 1e-6);
  EXPECT_LT(snape->totalXpIfUnlimited, 0);  // those ranarr earn more as paste
  // With the limit off nothing is priced.
  for (const auto& use : computeWith(bank).plan.supplies) EXPECT_EQ(use.totalXpIfUnlimited, 0);
  // The herbs the secondaries do not cover, which is why the limit can raise the total.
  double left = 0;
  for (const auto& herb : result.allocation.leftoverUnitsByHerb) left += herb.units;
  EXPECT_NEAR(result.plan.uncoveredUnits, left, 1e-9);
}

TEST(LimitToSecondaries, TwoShortSuppliesOfOnePotionShowTogether) {
  struct Case {
    const char* name;
    const char* bank;
    std::vector<std::string> pairs;  // "secondary+base shortBy,shortBy xp"
  };
  // Antidote++ needs both supplies, so when both run out neither shows a gain on its own and the
  // shortfall is given for the pair. In the last row 4 potions are made and 6 remain: 6 * 177.5 =
  // 1065 XP.
  const Case cases[] = {
      {"irit alone: neither magic roots nor coconut milk adds anything alone",
       "209\tGrimy irit leaf\t10",
       {"magic roots+coconut milk 10,10 1775"}},
      {"coconut milk banked: magic roots alone is enough, no pair",
       "209\tGrimy irit leaf\t10\n5935\tCoconut milk\t10",
       {}},
      {"both banked for some: the pair covers the rest",
       "209\tGrimy irit leaf\t10\n5935\tCoconut milk\t4\n6051\tMagic roots\t4",
       {"magic roots+coconut milk 6,6 1065"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = computeLimited(c.bank);
    std::vector<std::string> pairs;
    for (const auto& joint : result.plan.jointShortfalls) {
      pairs.push_back(std::string(hb::supplyKey(joint.supplies[0])) + "+" +
                      std::string(hb::supplyKey(joint.supplies[1])) + " " +
                      std::to_string(static_cast<int>(std::lround(joint.shortBy[0]))) + "," +
                      std::to_string(static_cast<int>(std::lround(joint.shortBy[1]))) + " " +
                      std::to_string(static_cast<int>(std::lround(joint.xpIfUnlimited))));
      // Adds exactly the missing amounts of both supplies and computes again. The item ids rely on
      // magic roots standing first in the pair, which the comparison of the texts below confirms.
      const auto raised =
          computeLimited(std::string(c.bank) + "\n6051\tMagic roots\t" + std::to_string(std::lround(joint.shortBy[0])) +
                         "\n5935\tCoconut milk\t" + std::to_string(std::lround(joint.shortBy[1])));
      EXPECT_NEAR(joint.totalXpIfUnlimited, raised.grandTotal - result.grandTotal, 1e-6);
    }
    // Also covers the row that expects no pair, for which the loop body never runs.
    EXPECT_EQ(pairs, c.pairs);
  }
}

TEST(LimitToSecondaries, BaseUnfinishedPotionsLeftUnmadeAreNamed) {
  struct Case {
    const char* name;
    const char* bank;
    double unmade;
    std::vector<std::string> supplies;
  };
  // "unmade" is what the secondaries could not cover: 30 - 20 = 10 in the first row and 10 - 6 = 4
  // in the last. Either secondary would help the blood potions, so both are named.
  const Case cases[] = {
      {"yew roots for 20 of 30", "5942\tAntidote+ (unf)\t30\n6049\tYew roots\t20", 10, {"yew roots"}},
      {"yew roots for all", "5942\tAntidote+ (unf)\t30\n6049\tYew roots\t30", 0, {}},
      {"blood unfinished: either secondary",
       "22443\tCadantine blood potion (unf)\t10\n3138\tPotato cactus\t6",
       4,
       {"potato cactus", "wine of zamorak"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = computeLimited(c.bank);
    // Unused means that no potion is allowed for the item. These potions are allowed and merely
    // lack a secondary, so they belong in the unmade list instead.
    EXPECT_TRUE(result.plan.unusedUnf.empty());
    // When everything is made the list is empty, rather than holding a row with 0 units.
    if (c.unmade == 0) {
      EXPECT_TRUE(result.plan.unmadeUnf.empty());
      continue;
    }
    ASSERT_EQ(result.plan.unmadeUnf.size(), 1u);
    EXPECT_EQ(result.plan.unmadeUnf[0].units, c.unmade);
    std::vector<std::string> supplies;
    for (std::size_t supply : result.plan.unmadeUnf[0].supplies) supplies.emplace_back(hb::supplyKey(supply));
    // Sorted so that the test does not depend on the order in which the plan names the supplies.
    std::sort(supplies.begin(), supplies.end());
    EXPECT_EQ(supplies, c.supplies);
    EXPECT_EQ(result.mixology.leftoverHerbUnits, 0);  // still never Mixology
  }
}
