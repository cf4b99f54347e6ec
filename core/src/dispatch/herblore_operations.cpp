/*
 * Puts the Herblore calculations behind named operations that take and return JSON. Plain handlers
 * such as parseBank check their own argument object through Args. Handlers in the
 * HERBLORE_OPERATIONS table get a Reading instead, which holds the settings already read from
 * their rows next to the arguments that belong to the operation alone. In both cases the work is
 * done in the herblore library, and toJson or number shapes the answer. addHerbloreOperations
 * registers both kinds.
 */
#include <algorithm>

#include "harthwick/herblore/compute.hpp"
#include "harthwick/herblore/herb_ranges.hpp"
#include "herb_range_json.hpp"
#include "herblore_json.hpp"
#include "herblore_settings.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

namespace {

namespace hb = harthwick::herblore;
using namespace herblore_json;

json herbloreData(const json& a) {
  Args(a, {});
  // Built on the first call and kept for the life of the program; the return by value hands the
  // caller a copy, so the kept tables can't be changed through it.
  static const json tables = dataJson();
  return tables;
}

json parseBank(const json& a) {
  const Args args(a, {"text"});
  return toJson(hb::parseBank(args.string("text")));
}

json isHerbLike(const json& a) {
  const Args args(a, {"name"});
  return hb::isHerbLike(args.string("name"));
}

using herblore_rows::ALLOCATION;
using herblore_rows::BANK;
using herblore_rows::FARMING;
using herblore_rows::MIXOLOGY;
using Reading = dispatch::Reading<hb::HerbloreSettings>;

json expectedYieldPerSeed(const Reading& in) {
  return number(hb::expectedYieldPerSeed(readHerb(in.args, "herbId"), in.settings.farming));
}

json chooseBestPotion(const Reading& in) {
  const hb::Potion* potion = hb::chooseBestPotion(in.args.string("herbId"), in.settings.allocation);
  // A null pointer is an ordinary answer here, not an error, and goes out as JSON null.
  return potion ? toJson(*potion) : json(nullptr);
}

json bestPotions(const Reading& in) {
  json out = json::array();
  for (const hb::Herb& herb : hb::HERBS) {
    const hb::Potion* potion = hb::chooseBestPotion(herb, in.settings.allocation);
    // A herb without a potion still gets its entry, with a null potionId, so the output has one
    // entry per herb in table order.
    out.push_back({{"herbId", std::string(herb.id)}, {"potionId", potion ? json(std::string(potion->id)) : json()}});
  }
  return out;
}

json allocate(const Reading& in) {
  return toJson(hb::allocate(readHerbUnits(in.args, "herbUnits"), in.settings.allocation));
}

json computeMixology(const Reading& in) {
  // The herbs and the paste come from the arguments, while the options are derived from the same
  // settings struct the other handlers use.
  return toJson(hb::computeMixology(readHerbUnits(in.args, "leftoverUnitsByHerb"), readPaste(in.args, "pasteOnHand"),
                                    in.settings.mixologyOptions()));
}

// The bank export is itself a settings row, so the operation has no argument of its own for it.
json compute(const Reading& in) { return toJson(hb::compute(in.settings.bankText, in.settings)); }

// The bank's seed stacks, in the order of each herb's first item, and all of them together.
json seedRange(const Reading& in) {
  const hb::AggregateResult bank = hb::aggregate(hb::parseBank(in.settings.bankText).items, in.settings.farming);
  std::vector<hb::SeedStack> stacks;
  for (const hb::HerbAggregate& herb : bank.herbs) {
    // Herbs banked without seeds are left out before the ranges are computed, so that stacks and
    // ranges.herbs can be walked with one index.
    if (herb.seedCount > 0) stacks.push_back({herb.herb, herb.seedCount});
  }
  const hb::SeedRanges ranges = hb::seedRanges(stacks, in.settings.farming);
  json herbs = json::array();
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    // Relies on seedRanges giving one entry per stack in the order of the stacks; the id, name and
    // seed count are then added from the stack at the same index.
    json entry = toJson(ranges.herbs[i]);
    entry["herbId"] = std::string(stacks[i].herb->id);
    entry["herbName"] = std::string(stacks[i].herb->name);
    entry["seeds"] = number(stacks[i].seeds);
    herbs.push_back(std::move(entry));
  }
  return {{"herbs", std::move(herbs)}, {"seeds", number(ranges.seeds)}, {"total", toJson(ranges.total)}};
}

// Every potion of the category off when at least one is on, else every one on.
// Other ids, stale ones included, are kept in their order; added ids go last.
json bulkToggleCategory(const json& a) {
  const Args args(a, {"enabledPotionIds", "category"});
  std::vector<std::string> enabled = args.strings("enabledPotionIds", {});
  const std::string category = args.string("category");
  std::vector<std::string> members;
  for (const hb::Potion& potion : hb::POTIONS) {
    if (potion.secondaryCategory == category) members.emplace_back(potion.id);
  }
  const auto isMember = [&](const std::string& id) {
    return std::find(members.begin(), members.end(), id) != members.end();
  };
  // With members a and b, the list [a, x, b] becomes [x], and toggling again gives [x, a, b]. The
  // adding branch runs when no member is in the list, so it can't create duplicates. A category
  // that matches no potion leaves the list unchanged.
  if (std::any_of(enabled.begin(), enabled.end(), isMember)) {
    std::erase_if(enabled, isMember);
  } else {
    enabled.insert(enabled.end(), members.begin(), members.end());
  }
  return enabled;
}

constexpr std::string_view HERB_ID[] = {"herbId"};
constexpr std::string_view HERB_UNITS[] = {"herbUnits"};
constexpr std::string_view LEFTOVERS_AND_PASTE[] = {"leftoverUnitsByHerb", "pasteOnHand"};

// The flags must cover the settings groups a handler touches. compute does without MIXOLOGY
// because both rows of that group, herbloreLevel and gateByLevel, carry ALLOCATION as well.
constexpr RowsOperation<hb::HerbloreSettings> HERBLORE_OPERATIONS[] = {
    {"herblore.expectedYieldPerSeed", "expected herbs from one seed", FARMING, HERB_ID, expectedYieldPerSeed},
    {"herblore.chooseBestPotion", "the potion a herb goes to, or null", ALLOCATION, HERB_ID, chooseBestPotion},
    {"herblore.bestPotions", "every herb's potion choice", ALLOCATION, {}, bestPotions},
    {"herblore.allocate", "herbs to potions or Mixology", ALLOCATION, HERB_UNITS, allocate},
    {"herblore.computeMixology", "the best Mixology mix", MIXOLOGY, LEFTOVERS_AND_PASTE, computeMixology},
    {"herblore.compute", "banked Herblore XP of a bank export", BANK | FARMING | ALLOCATION, {}, compute},
    {"herblore.seedRange",
     "the herbs the bank's seeds grow into: expected, P10, P50, P90",
     BANK | FARMING,
     {},
     seedRange},
};

}  // namespace

// The order of these calls doesn't matter, since Registry::add sorts by name, but a name used
// twice makes it throw.
void addHerbloreOperations(Registry& registry) {
  registry.add({"herblore.data", "every Herblore table: {}", herbloreData});
  addSettingsTableOperations<hb::HerbloreSettings, HERBLORE_SETTINGS>(registry);
  registry.add({"herblore.parseBank", "a bank export read into items: {text}", parseBank});
  registry.add({"herblore.isHerbLike", "whether an item name looks like a herb item: {name}", isHerbLike});
  addRowsOperations<hb::HerbloreSettings, HERBLORE_SETTINGS, HERBLORE_OPERATIONS>(registry);
  registry.add({"herblore.bulkToggleCategory",
                "enabled potion ids after toggling a secondary category: {enabledPotionIds, category}",
                bulkToggleCategory});
}

}  // namespace harthwick::dispatch
