/*
 * Reads request fields as model inputs and writes model records as JSON objects. Numbers are read
 * leniently, while an id outside its table is an error that names the accepted ones. The writers
 * copy field by field under the members' own names, so a field added to a record stays out of the
 * responses until it is added here as well. Vale Totem rates are the nested case: two supply modes
 * side by side, the second of which may be null.
 */
#include "woodcutting_json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "harthwick/xp.hpp"

namespace harthwick::dispatch::woodcutting_json {

namespace {

std::string joined(std::span<const std::string_view> names) {
  std::string out;
  for (auto name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

}  // namespace

double lenientNumber(const Args& args, std::string_view key) {
  const json* value = args.optional(key);
  // A number written as text is not converted: 70 gives 70, but "70" gives NaN, just as a missing
  // field does.
  return value && value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
}

std::string_view oneOfIds(const Args& args, std::string_view key, std::span<const std::string_view> ids) {
  const json& value = args.value(key);
  if (value.is_string()) {
    const auto found = std::find(ids.begin(), ids.end(), value.get_ref<const std::string&>());
    // Hands back the entry of `ids` and not the request's text, so the result does not depend on
    // how long the request lives.
    if (found != ids.end()) return *found;
  }
  // Reached for a value that is not a string as well as for an unknown id. fail() must not return,
  // since no value follows it.
  args.fail(key, "one of " + joined(ids));
}

json axeJson(const woodcutting::WoodcuttingAxe& axe) {
  return {{"id", axe.id}, {"name", axe.name}, {"woodcuttingLevel", axe.woodcuttingLevel}};
}

json treeJson(const woodcutting::WoodcuttingTree& tree) {
  return {{"id", tree.id},
          {"name", tree.name},
          {"logName", tree.logName},
          {"woodcuttingLevel", tree.woodcuttingLevel},
          {"xpPerLog", tree.xpPerLog},
          {"inGuild", tree.inGuild}};
}

json treeRatesJson(const woodcutting::WoodcuttingTreeRates& r) {
  return {{"eligible", r.eligible},
          {"guildAvailable", r.guildAvailable},
          {"effectiveLevel", r.effectiveLevel},
          {"successProbability", r.successProbability},
          {"chopRatePerHour", r.chopRatePerHour},
          {"keptLogsPerHour", r.keptLogsPerHour},
          {"xpPerChop", r.xpPerChop},
          {"xpPerHour", r.xpPerHour}};
}

json gatherJson(const woodcutting::WoodcuttingGatherResult& g) {
  return {{"hoursToGather", g.hoursToGather}, {"successfulChops", g.successfulChops}, {"xpGained", g.xpGained}};
}

json targetJson(const woodcutting::WoodcuttingTargetResult& t) {
  return {{"logsToTarget", t.logsToTarget}, {"hoursToTarget", t.hoursToTarget}};
}

json valeTotemLogJson(const fletching::ValeTotemLog& log) {
  return {{"id", log.id},
          {"name", log.name},
          {"fletchingLevel", log.fletchingLevel},
          {"xpPerTotem", log.xpPerTotem},
          {"decorationItemName", log.decorationItemName},
          {"decorationItemXp", log.decorationItemXp},
          {"woodcuttingLevel", log.woodcuttingLevel},
          {"woodcuttingXpPerLog", log.woodcuttingXpPerLog},
          {"choppableInValley", log.choppableInValley}};
}

namespace {

// Writes the seven fields both supply modes share, so the two objects cannot drift apart in their
// common keys.
json bankedRatesJson(const fletching::ValeTotemBankedRates& r) {
  return {{"totemsPerRun", r.totemsPerRun},
          {"logsPerRun", r.logsPerRun},
          {"runSeconds", r.runSeconds},
          {"cycleSeconds", r.cycleSeconds},
          {"runsPerHour", r.runsPerHour},
          {"xpPerRun", r.xpPerRun},
          {"fletchingXpPerHour", r.fletchingXpPerHour}};
}

}  // namespace

json valeTotemRatesJson(const fletching::ValeTotemRates& rates) {
  json self = nullptr;
  // Without self-sufficient rates `self` stays null, and the key is still present in the response.
  // The self-sufficient record extends the banked one, which lets the same helper write the shared
  // part before the five extra fields are added.
  if (const auto& s = rates.selfSufficient) {
    self = bankedRatesJson(*s);
    self["woodcuttingEligible"] = s->woodcuttingEligible;
    self["chopRatePerHour"] = s->chopRatePerHour;
    self["gatherSecondsPerRun"] = s->gatherSecondsPerRun;
    self["logsChoppedPerHour"] = s->logsChoppedPerHour;
    self["woodcuttingXpPerHour"] = s->woodcuttingXpPerHour;
  }
  return {{"banked", bankedRatesJson(rates.banked)}, {"selfSufficient", std::move(self)}};
}

}  // namespace harthwick::dispatch::woodcutting_json
