/*
 * Writes a computed Herblore route as JSON. routeJson handles the top level and the bank leg,
 * farmJson one farm with its totals, and stageJson and gatherJson the entries of its two lists.
 * Nothing is calculated here; the values are taken over as the route holds them. Parts that may be
 * missing keep their key with a null value, so the objects have the same keys for every route.
 */
#include "route_json.hpp"

#include <string>

#include "harthwick/herblore/supplies.hpp"
#include "herblore_json.hpp"

namespace harthwick::dispatch {

namespace {

namespace hb = harthwick::herblore;
using herblore_json::number;

// Null keeps a value that isn't known apart from a real 0.
json optionalNumber(const std::optional<double>& value) { return value ? number(*value) : json(nullptr); }

std::string_view outcomeKey(hb::RouteOutcome outcome) {
  // There is no default case, so a compiler can warn when a new outcome has no key here. The empty
  // text after the switch is for a value outside the enumerators.
  switch (outcome) {
    case hb::RouteOutcome::AlreadyThere:
      return "alreadyThere";
    case hb::RouteOutcome::BankReaches:
      return "bankReaches";
    case hb::RouteOutcome::Farm:
      return "farm";
  }
  return "";
}

json stageJson(const hb::RouteStage& stage) {
  return {{"fromLevel", stage.fromLevel},         {"toLevel", stage.toLevel},
          {"fromXp", number(stage.fromXp)},       {"toXp", number(stage.toXp)},
          {"xpPerKill", number(stage.xpPerKill)}, {"kills", number(stage.kills)},
          {"hours", optionalNumber(stage.hours)}, {"herbs", number(stage.herbs)},
          {"seeds", number(stage.seeds)},         {"xp", number(stage.xp)}};
}

json gatherJson(const hb::SupplyToGather& entry) {
  return {{"category", std::string(hb::supplyKey(entry.supply))},
          {"need", number(entry.need)},
          {"inBank", number(entry.inBank)},
          {"bankUses", number(entry.bankUses)},
          {"shortBy", number(entry.shortBy)},
          {"potionXp", number(entry.potionXp)},
          {"totalXpChange", number(entry.totalXpChange)}};
}

json farmJson(const hb::FarmRoute& farm) {
  // Started as an array because a plain json value is null: a farm without stages must give [],
  // not null. The gather list below does the same.
  json stages = json::array();
  for (const auto& stage : farm.stages) stages.push_back(stageJson(stage));
  json gather = json::array();
  for (const auto& entry : farm.gather) gather.push_back(gatherJson(entry));
  const hb::FarmTotals& t = farm.totals;
  // Stays null unless the farm has a stop, which carries the level it is at, the level it holds
  // until and the XP still missing.
  json stop = nullptr;
  if (farm.stop) {
    stop = {{"fromLevel", farm.stop->fromLevel},
            {"untilLevel", farm.stop->untilLevel},
            {"missingXp", number(farm.stop->missingXp)}};
  }
  // The monster pointer is read without a test, so a FarmRoute has to come with its monster set.
  return {{"monster",
           {{"id", farm.monster->id}, {"name", std::string(farm.monster->name)}, {"combat", farm.monster->combat}}},
          {"killsPerHour", optionalNumber(farm.killsPerHour)},
          {"stages", std::move(stages)},
          {"stop", std::move(stop)},
          {"totals",
           {{"kills", number(t.kills)},
            {"hours", optionalNumber(t.hours)},
            {"herbs", number(t.herbs)},
            {"seeds", number(t.seeds)},
            {"herbRuns", number(t.herbRuns)},
            {"patches", t.patches},
            {"xp", number(t.xp)}}},
          {"gather", std::move(gather)}};
}

}  // namespace

json routeJson(const hb::HerbloreRoute& route) {
  // Null when the route has no bank leg, which a reader can tell from a leg worth 0 XP.
  json bank = nullptr;
  if (route.bank) {
    const hb::BankLeg& leg = *route.bank;
    bank = {{"xp", number(leg.xp)},
            {"fromXp", number(leg.fromXp)},
            {"toXp", number(leg.toXp)},
            {"levelReached", leg.levelReached},
            {"pastTargetXp", number(leg.pastTargetXp)}};
  }
  // The farms keep the order the route lists them in, and a route without farms gives an empty
  // array.
  json farms = json::array();
  for (const auto& farm : route.farms) farms.push_back(farmJson(farm));
  return {{"outcome", std::string(outcomeKey(route.outcome))},
          {"currentLevel", route.currentLevel},
          {"targetLevel", route.targetLevel},
          {"startXp", number(route.startXp)},
          {"goalXp", number(route.goalXp)},
          {"bank", std::move(bank)},
          {"missingXp", number(route.missingXp)},
          {"suggested", route.suggested},
          {"farms", std::move(farms)}};
}

}  // namespace harthwick::dispatch
