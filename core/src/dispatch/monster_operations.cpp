#include <cmath>

#include "harthwick/herblore/compute.hpp"
#include "harthwick/herblore/monster_xp.hpp"
#include "herblore_json.hpp"
#include "registry.hpp"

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
  if (m.isBoss) out["isBoss"] = true;
  if (m.isSuperior) out["isSuperior"] = true;
  out["drops"] = std::move(drops);
  return out;
}

json rowJson(const hb::MonsterHerbRow& row) {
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
  static const json table = [] {
    json out = json::array();
    for (const auto& m : hb::MONSTERS) out.push_back(monsterJson(m));
    return out;
  }();
  return table;
}

json monsterResult(const json& a) {
  const Args args(a, {"monsterId", "killsPerHour", "farmingLevel", "compost", "magicSecateurs", "farmingCape",
                      "attasPlant", "kandarinDiary", "kourendHardDiary", "herbPatches", "enabledPotionIds", "overrides",
                      "herbloreLevel", "gateByLevel"});
  const double id = args.number("monsterId");
  const hb::Monster* monster =
      id == std::floor(id) && std::fabs(id) < 1e9 ? hb::findMonster(static_cast<int>(id)) : nullptr;
  if (!monster) return nullptr;
  const auto result = hb::monsterResult(*monster, args.number("killsPerHour", hb::KILLS_PER_HOUR_DEFAULT),
                                        herblore_json::readFarming(args), herblore_json::readAllocationOptions(args));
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

json rankingKey(const json& a) {
  const Args args(
      a, {"farmingLevel", "compost", "magicSecateurs", "farmingCape", "attasPlant", "kandarinDiary", "kourendHardDiary",
          "herbPatches", "enabledPotionIds", "overrides", "herbloreLevel", "gateByLevel"});
  hb::RankingKeyInput input;
  const hb::FarmingSettings farming = herblore_json::readFarming(args);  // validates compost
  input.farmingLevel = farming.farmingLevel;
  const std::string compost = args.string("compost", "ultracompost");
  input.compost = compost;
  input.magicSecateurs = farming.magicSecateurs;
  input.farmingCape = farming.farmingCape;
  input.attasPlant = farming.attasPlant;
  input.kandarinDiary = farming.kandarinDiary;
  input.kourendHardDiary = farming.kourendHardDiary;
  input.herbPatches = farming.herbPatches;
  input.herbloreLevel = args.number("herbloreLevel", 99);
  input.gateByLevel = args.boolean("gateByLevel", false);
  if (args.has("enabledPotionIds")) {
    input.enabledPotionIds = args.strings("enabledPotionIds", {});
  } else {
    for (auto id : hb::defaultEnabledPotionIds()) input.enabledPotionIds.emplace_back(id);
  }
  herblore_json::readAllocationOptions(args);  // validates the pins' shape
  if (const json* pins = args.optional("overrides")) {
    for (const json& pin : *pins) input.overrides.emplace_back(pin[0].get<std::string>(), pin[1].get<std::string>());
  }
  return hb::rankingKey(input);
}

json rankFarmableMonsters(const json& a) {
  const Args args(
      a, {"offset", "count", "farmingLevel", "compost", "magicSecateurs", "farmingCape", "attasPlant", "kandarinDiary",
          "kourendHardDiary", "herbPatches", "enabledPotionIds", "overrides", "herbloreLevel", "gateByLevel"});
  const auto farming = herblore_json::readFarming(args);
  const auto options = herblore_json::readAllocationOptions(args);
  const std::size_t total = hb::farmableMonsters().size();
  if (!args.has("offset") && !args.has("count")) {
    return {{"total", total}, {"entries", rankingJson(hb::rankFarmableMonsters(farming, options))}};
  }
  const double offset = args.number("offset", 0), count = args.number("count", 25);
  if (!(offset >= 0) || offset != std::floor(offset)) args.fail("offset", "a whole number from 0");
  if (!(count >= 0) || count != std::floor(count)) args.fail("count", "a whole number from 0");
  const auto batch = hb::rankFarmableBatch(static_cast<std::size_t>(std::min(offset, 1e6)),
                                           static_cast<std::size_t>(std::min(count, 1e6)), farming, options);
  return {{"total", total}, {"entries", rankingJson(batch)}};
}

}  // namespace

void addMonsterOperations(Registry& registry) {
  registry.add({"herblore.monsters", "the monster herb drop table, in table order: {}", monsters});
  registry.add({"herblore.monsterResult",
                "a monster's herbs, seeds and Herblore XP per hour (null for an unknown id): "
                "{monsterId, killsPerHour, farming and potion settings}",
                monsterResult});
  registry.add({"herblore.rankingKey", "the cache key of a ranking: {farming and potion settings}", rankingKey});
  registry.add({"herblore.rankFarmableMonsters",
                "farmable monsters by XP per kill, sorted; with offset/count one batch in table order: "
                "{offset?, count?, farming and potion settings}",
                rankFarmableMonsters});
}

}  // namespace harthwick::dispatch
