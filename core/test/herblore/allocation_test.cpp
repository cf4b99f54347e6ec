/*
 * Checks how a herb is matched to one potion, how herbs without a potion are passed on, and how
 * the matches are priced. The first two tests call chooseBestPotion directly; the later ones run
 * allocate and hand its choices, with a list of herb units, to computePotionXp. A null potion
 * means that the herb goes to mixology, and choiceId turns that null into text so that a failed
 * comparison stays readable. Each test builds its own options, so the tests can run in any order.
 */
#include "harthwick/herblore/allocation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hb = harthwick::herblore;

namespace {

std::string choiceId(const hb::Potion* potion) { return potion ? std::string(potion->id) : "(mixology)"; }

}  // namespace

TEST(ChooseBestPotion, DefaultSettingsPickTheListedPotions) {
  const std::map<std::string, std::string> expected = {
      {"guam", "attack-potion"},       {"marrentill", "antipoison"},
      {"tarromin", "strength-potion"}, {"harralander", "goading-potion"},
      {"ranarr", "prayer-potion"},     {"toadflax", "saradomin-brew"},
      {"irit", "antidote-plus-plus"},  {"avantoe", "hunter-potion"},
      {"kwuarm", "weapon-poison"},     {"huasca", "prayer-regeneration-potion"},
      {"snapdragon", "super-restore"}, {"cadantine", "bastion-potion"},
      {"lantadyme", "magic-potion"},   {"dwarf-weed", "menaphite-remedy"},
      {"torstol", "surge-potion"}};
  const hb::AllocationOptions defaults;
  for (const auto& herb : hb::HERBS) {
    // at() throws for a herb that the map does not list, so a herb added to HERBS fails this test
    // until its expected potion is written above.
    EXPECT_EQ(choiceId(hb::chooseBestPotion(herb, defaults)), expected.at(std::string(herb.id))) << herb.id;
  }
}

TEST(ChooseBestPotion, TiesGatesAndPins) {
  struct Case {
    const char* name;
    const char* herb;
    hb::AllocationOptions options;
    const char* expected;
  };
  // Starts from the default options and applies one change, so a row states only what differs. The
  // gate, for example, stays off unless a row turns it on.
  const auto with = [](auto change) {
    hb::AllocationOptions options;
    change(options);
    return options;
  };
  // Cadantine serves many rows because its choice moves with the rules: bastion-potion by default,
  // super-defence when a gate at level 70 shuts out the higher ones, and no potion at level 50.
  const Case cases[] = {
      {"equal XP, the quest-locked one loses", "tarromin",
       with([](auto& o) { o.enabledPotionIds = hb::PotionIdSet::all(); }), "strength-potion"},
      {"only the quest-locked one enabled", "tarromin",
       with([](auto& o) { o.enabledPotionIds = hb::PotionIdSet::of(std::vector<std::string>{"serum-207"}); }),
       "serum-207"},
      {"equal XP and level, name order", "cadantine", with([](auto&) {}), "bastion-potion"},
      {"gate at 70", "cadantine", with([](auto& o) { o.gateByLevel = true, o.herbloreLevel = 70; }), "super-defence"},
      {"gate at 50: no candidate", "cadantine", with([](auto& o) { o.gateByLevel = true, o.herbloreLevel = 50; }),
       "(mixology)"},
      {"gate compares levels unrounded", "kwuarm", with([](auto& o) { o.gateByLevel = true, o.herbloreLevel = 59.9; }),
       "super-strength"},
      {"levels ignored without the gate", "cadantine", with([](auto& o) { o.herbloreLevel = 1; }), "bastion-potion"},
      {"pin to a candidate wins", "cadantine", with([](auto& o) { o.overrides.set("cadantine", "super-defence"); }),
       "super-defence"},
      {"later pin replaces earlier", "cadantine", with([](auto& o) {
         // Both pinned ids differ from the default bastion-potion, so the expected result proves
         // that the second call took effect and not that the pins were dropped.
         o.overrides.set("cadantine", "super-defence");
         o.overrides.set("cadantine", "battlemage-potion");
       }),
       "battlemage-potion"},
      {"pin to a disabled potion is passed over", "cadantine", with([](auto& o) {
         // A pin does not bring a disabled potion back. The herb falls through to the ordinary
         // choice instead of ending up without a potion.
         o.overrides.set("cadantine", "super-defence");
         o.enabledPotionIds.erase("super-defence");
       }),
       "bastion-potion"},
      {"pin above the gate is passed over", "cadantine", with([](auto& o) {
         // The pin fails the gate, so the answer is the same super-defence as in the row with a
         // gate at 70 and no pin.
         o.overrides.set("cadantine", "battlemage-potion");
         o.gateByLevel = true, o.herbloreLevel = 70;
       }),
       "super-defence"},
      {"pin to another herb's potion is passed over", "ranarr",
       with([](auto& o) { o.overrides.set("ranarr", "super-restore"); }), "prayer-potion"},
      {"stale ids match nothing", "ranarr", with([](auto& o) {
         // Unknown ids are tolerated both in the enabled set and as a pin, and the one real id
         // left in the set decides the choice.
         o.enabledPotionIds = hb::PotionIdSet::of(std::vector<std::string>{"no-such-potion", "defence-potion"});
         o.overrides.set("ranarr", "no-such-potion");
       }),
       "defence-potion"},
      {"all disabled", "ranarr", with([](auto& o) { o.enabledPotionIds = hb::PotionIdSet(); }), "(mixology)"},
  };
  for (const auto& c : cases) EXPECT_EQ(choiceId(hb::chooseBestPotion(c.herb, c.options)), c.expected) << c.name;
  // An unknown herb id gives null, the same result as a known herb with no candidate, so a caller
  // cannot tell the two apart from the return value.
  EXPECT_EQ(hb::chooseBestPotion("no-such-herb", hb::AllocationOptions{}), nullptr);
}

TEST(Allocate, LeftoversAreUnchosenHerbsWithUnits) {
  const std::vector<hb::HerbUnits> units = {{hb::herbById("cadantine"), 10},
                                            {hb::herbById("ranarr"), 5},
                                            {hb::herbById("guam"), 0},
                                            {hb::herbById("torstol"), 2.5}};
  hb::AllocationOptions options;
  options.gateByLevel = true;
  options.herbloreLevel = 50;
  const auto result = hb::allocate(units, options);
  // There is one choice per input row in input order, even for guam with 0 units. The indexes
  // below rely on that, so a wrong size must stop the test here.
  ASSERT_EQ(result.choiceByHerb.size(), 4u);
  EXPECT_EQ(choiceId(result.choiceByHerb[0].potion), "(mixology)");
  EXPECT_EQ(choiceId(result.choiceByHerb[1].potion), "prayer-potion");
  EXPECT_EQ(choiceId(result.choiceByHerb[2].potion), "attack-potion");
  ASSERT_EQ(result.leftoverUnitsByHerb.size(), 2u);
  EXPECT_EQ(result.leftoverUnitsByHerb[0].herb->id, "cadantine");
  EXPECT_EQ(result.leftoverUnitsByHerb[1].herb->id, "torstol");
  // Units may be fractional, and the leftover row carries 2.5 through without rounding.
  EXPECT_EQ(result.leftoverUnitsByHerb[1].units, 2.5);

  // The gate at level 50 is still set from above, but with no potion enabled it no longer matters:
  // neither herb can get a potion.
  options.enabledPotionIds = hb::PotionIdSet();
  const auto none = hb::allocate({{hb::herbById("guam"), 0}, {hb::herbById("ranarr"), 3}}, options);
  ASSERT_EQ(none.leftoverUnitsByHerb.size(), 1u);  // a herb with 0 units is never leftover
  EXPECT_EQ(hb::computePotionXp(none.choiceByHerb, {{hb::herbById("ranarr"), 3}}).subtotal, 0);
}

TEST(ComputePotionXp, PricesOnlyTheChosenPotions) {
  const std::vector<hb::HerbUnits> units = {{hb::herbById("ranarr"), 10}, {hb::herbById("cadantine"), 2}};
  const auto allocation = hb::allocate(units, {});
  const auto xp = hb::computePotionXp(allocation.choiceByHerb, units);
  double chosen = 0;
  for (const auto& entry : xp.results) {
    if (entry.chosen) {
      ++chosen;
    } else {
      // The results also hold potions that were not chosen, and those must read as zero so that
      // they add nothing to the subtotal.
      EXPECT_EQ(entry.units, 0);
      EXPECT_EQ(entry.xp, 0);
    }
  }
  EXPECT_EQ(chosen, 2);
  // The position is fixed by the order of the results, so an entry added ahead of prayer-potion
  // moves this index.
  EXPECT_EQ(xp.results[10].potion->id, "prayer-potion");
  EXPECT_EQ(xp.results[10].xp, 875);
  // 10 ranarr at 87.5 XP give 875 and 2 cadantine at 155 give 310, so the subtotal is 1185.
  EXPECT_EQ(xp.subtotal, 875 + 2 * 155);
}
