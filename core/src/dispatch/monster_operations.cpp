/*
 * Serves the monster side of Herblore as JSON operations: the drop table, one monster's hourly
 * yield, a session's ranges, the ranking with its cache key, and the route to a target level. The
 * small functions at the top shape library results into JSON, and the handlers below them call the
 * library with the settings from the Reading. monsterResult and sessionRange find their monster
 * through monsterOf and answer null when there is none. The route takes its monster from the
 * settings instead.
 */
#include <cmath>

#include "harthwick/herblore/compute.hpp"
#include "harthwick/herblore/herb_ranges.hpp"
#include "harthwick/herblore/monster_xp.hpp"
#include "harthwick/herblore/route.hpp"
#include "herb_range_json.hpp"
#include "herblore_json.hpp"
#include "herblore_settings.hpp"
#include "registry.hpp"
#include "route_json.hpp"

namespace harthwick::dispatch {

namespace {

namespace hb = harthwick::herblore;
using herblore_json::number;

json drop(const hb::MonsterDrop& d) {
  return {{"herbId", std::string(d.herbId)}, {"kind", std::string(hb::dropKindName(d.kind))}, {"perKill", d.perKill}};
}

json monsterJson(const hb::Monster& m) {
  json drops = json::array();
  for (const auto& d : m.drops) drops.push_back(drop(d));
  json out = {{"id", m.id}, {"name", std::string(m.name)}, {"combat", m.combat}};
  // The two flags are written when true and left out otherwise, so a reader has to take a missing
  // key as false.
  if (m.isBoss) out["isBoss"] = true;
  if (m.isSuperior) out["isSuperior"] = true;
  out["drops"] = std::move(drops);
  return out;
}

json rowJson(const hb::MonsterHerbRow& row) {
  // The row's herb must be set, as it is read without a test, while bestPotion may be null and
  // then gives a null name.
  return {{"herbId", std::string(row.herb->id)},
          {"herbName", std::string(row.herb->name)},
          {"seedsPerHour", number(row.seedsPerHour)},
          {"herbsPerHour", number(row.herbsPerHour)},
          {"bestPotionName", row.bestPotion ? json(std::string(row.bestPotion->name)) : json(nullptr)},
          {"potionXpPerHour", number(row.potionXpPerHour)}};
}

json configuredJson(const hb::ConfiguredXp& c) {
  return {{"potionXpPerHour", number(c.potionXpPerHour)},
          {"mixologyXpPerHour", number(c.mixologyXpPerHour)},
          {"totalXpPerHour", number(c.totalXpPerHour)}};
}

json rankingJson(const std::vector<hb::RankingEntry>& entries) {
  json out = json::array();
  for (const auto& e : entries) {
    out.push_back({{"monsterId", e.monster->id},
                   {"name", std::string(e.monster->name)},
                   {"combat", e.monster->combat},
                   {"xpPerKill", number(e.xpPerKill)}});
  }
  return out;
}

json monsters(const json& a) {
  Args(a, {});
  // The table is built once, by the lambda on the first call, and copied out on later ones.
  static const json table = [] {
    json out = json::array();
    for (const auto& m : hb::MONSTERS) out.push_back(monsterJson(m));
    return out;
  }();
  return table;
}

using herblore_rows::ALLOCATION;
using herblore_rows::BANK;
using herblore_rows::FARMING;
using herblore_rows::MIXOLOGY;
using herblore_rows::MONSTER;
using herblore_rows::ROUTE;
using herblore_rows::SESSION;
using Reading = dispatch::Reading<hb::HerbloreSettings>;

const hb::Monster* monsterOf(const Args& args) {
  const double id = args.number("monsterId");
  // The tests come before the cast because converting a double that doesn't fit an int is
  // undefined. An id of 12.5 fails the floor test, as does NaN, and infinity or 1e9 fails the size
  // test; these give a null pointer, the same as an id the table lacks.
  return id == std::floor(id) && std::fabs(id) < 1e9 ? hb::findMonster(static_cast<int>(id)) : nullptr;
}

json monsterResult(const Reading& in) {
  const hb::Monster* monster = monsterOf(in.args);
  // An unknown monster is answered with null instead of an error, so callers must expect it.
  if (!monster) return nullptr;
  const auto result =
      hb::monsterResult(*monster, in.settings.killsPerHour, in.settings.farming, in.settings.allocation);
  json rows = json::array();
  for (const auto& row : result.rows) rows.push_back(rowJson(row));
  return {{"monster", monsterJson(*monster)},
          {"rows", std::move(rows)},
          {"totalSeedsPerHour", number(result.totalSeedsPerHour)},
          {"totalHerbsPerHour", number(result.totalHerbsPerHour)},
          {"potionXpPerHour", number(result.potionXpPerHour)},
          {"mixologyXpPerHour", number(result.mixologyXpPerHour)},
          {"configured", configuredJson(result.configured)}};
}

json sessionRange(const Reading& in) {
  const hb::Monster* monster = monsterOf(in.args);
  if (!monster) return nullptr;
  // The potion settings play no part here, which is why the operation's flags leave out
  // ALLOCATION.
  return herblore_json::toJson(
      hb::sessionRange(*monster, in.settings.sessionHours, in.settings.killsPerHour, in.settings.farming));
}

// The key is made from the revived JSON values, not from the struct, so it sees values after their
// load rules have run.
json rankingKey(const Reading& in) { return settings_json::cacheKey(HERBLORE_SETTINGS, in.revived); }

json rankFarmableMonsters(const Reading& in) {
  const Args& args = in.args;
  const hb::FarmingSettings& farming = in.settings.farming;
  const hb::AllocationOptions& options = in.settings.allocation;
  // Counts the whole farmable list, whatever batch is asked for, so a caller can tell when its
  // batches have covered it.
  const std::size_t total = hb::farmableMonsters().size();
  // The full sorted ranking is given when both arguments are absent. One of them is enough to ask
  // for a batch, and the other then takes its default: count 10 alone means offset 0.
  if (!args.has("offset") && !args.has("count")) {
    return {{"total", total}, {"entries", rankingJson(hb::rankFarmableMonsters(farming, options))}};
  }
  const double offset = args.number("offset", 0), count = args.number("count", 25);
  // Written as a negated comparison so that NaN fails too; offset < 0 would let it through.
  if (!(offset >= 0) || offset != std::floor(offset)) args.fail("offset", "a whole number from 0");
  if (!(count >= 0) || count != std::floor(count)) args.fail("count", "a whole number from 0");
  // Capped before the cast, since a double beyond the range of size_t has no defined conversion.
  // An offset of 1e300 passes the checks above and becomes 1000000.
  const auto batch = hb::rankFarmableBatch(static_cast<std::size_t>(std::min(offset, 1e6)),
                                           static_cast<std::size_t>(std::min(count, 1e6)), farming, options);
  return {{"total", total}, {"entries", rankingJson(batch)}};
}

json route(const Reading& in) { return routeJson(hb::herbloreRoute(in.settings)); }

// Names of the arguments an operation takes besides its settings rows. Both batch arguments may be
// missing, which rankFarmableMonsters tests with has.
constexpr std::string_view MONSTER_ID[] = {"monsterId"};
constexpr std::string_view BATCH[] = {"offset?", "count?"};

// The ranking reads exactly the rows of its cache key.
constexpr RowsOperation<hb::HerbloreSettings> MONSTER_OPERATIONS[] = {
    {"herblore.monsterResult", "a monster's herbs, seeds and Herblore XP per hour (null for an unknown id)",
     MONSTER | FARMING | ALLOCATION, MONSTER_ID, monsterResult},
    {"herblore.sessionRange",
     "a farming session's herbs at the monster: expected, P10, P50, P90 per herb and in total, and the total's "
     "distribution (null for an unknown id)",
     MONSTER | SESSION | FARMING, MONSTER_ID, sessionRange},
    {"herblore.rankingKey", "the cache key of a ranking", FARMING | ALLOCATION, {}, rankingKey},
    {"herblore.rankFarmableMonsters",
     "farmable monsters by XP per kill, sorted; with offset/count one batch in table order", FARMING | ALLOCATION,
     BATCH, rankFarmableMonsters},
    // Every Herblore row: the bank, the levels and target, the farming and potion settings, the monster and kill rate.
    {"herblore.route",
     "the route to the target level: the bank, then a farm in stages, and what to gather",
     BANK | FARMING | ALLOCATION | MIXOLOGY | MONSTER | ROUTE,
     {},
     route},
};

}  // namespace

// The drop table needs no settings and is added as a plain operation; the others go through the
// rows so that their settings are read before the handler runs.
void addMonsterOperations(Registry& registry) {
  registry.add({"herblore.monsters", "the monster herb drop table, in table order: {}", monsters});
  addRowsOperations<hb::HerbloreSettings, HERBLORE_SETTINGS, MONSTER_OPERATIONS>(registry);
}

}  // namespace harthwick::dispatch
