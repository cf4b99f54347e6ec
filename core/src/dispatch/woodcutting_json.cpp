#include "woodcutting_json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "harthwick/xp.hpp"

namespace harthwick::dispatch::woodcutting_json {

using settings::SettingField;
using settings::SettingReviver;

namespace {

std::string joined(std::span<const std::string_view> names) {
  std::string out;
  for (auto name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

// Whole numbers go out as JSON integers.
json wholeNumber(double value) { return static_cast<std::int64_t>(value); }

json reviveSetting(const SettingField& field, const json* stored) {
  const bool isNumber = stored && stored->is_number();
  switch (field.reviver) {
    case SettingReviver::ClampInteger:
      return wholeNumber(isNumber ? xp::clampInteger(stored->get<double>(), field.min, field.max, field.numberDefault)
                                  : field.numberDefault);
    case SettingReviver::NullableXp:
      return isNumber ? wholeNumber(xp::clampInteger(stored->get<double>(), field.min, field.max, 0)) : json(nullptr);
    case SettingReviver::Boolean:
      return stored && stored->is_boolean() ? *stored : json(field.booleanDefault);
    case SettingReviver::OneOf:
      if (stored && stored->is_string()) {
        const auto& text = stored->get_ref<const std::string&>();
        if (std::find(field.allowed.begin(), field.allowed.end(), text) != field.allowed.end()) return text;
      }
      return field.textDefault;
  }
  return nullptr;
}

json defaultJson(const SettingField& field) { return reviveSetting(field, nullptr); }

const char* reviverName(SettingReviver reviver) {
  switch (reviver) {
    case SettingReviver::ClampInteger:
      return "clampInteger";
    case SettingReviver::NullableXp:
      return "reviveNullableXp";
    case SettingReviver::Boolean:
      return "asBoolean";
    case SettingReviver::OneOf:
      return "oneOf";
  }
  return "";
}

// The table's own id for a revived text (so views into the data outlive the JSON).
std::string_view tableId(std::span<const std::string_view> ids, const json& text) {
  const auto found = std::find(ids.begin(), ids.end(), text.get_ref<const std::string&>());
  return found != ids.end() ? *found : ids.front();
}

std::optional<double> optionalXp(const json& value) {
  return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
}

}  // namespace

json reviveSettings(std::span<const SettingField> fields, const json& stored) {
  static const json noSettings = json::object();
  const json& record = stored.is_null() ? noSettings : stored;
  if (!record.is_object()) throw ArgumentError(std::string("arguments must be a JSON object, got ") + typeName(record));
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& key = it.key();
    const bool known = std::any_of(fields.begin(), fields.end(), [&](const SettingField& f) { return f.field == key; });
    if (known) continue;
    std::string expected;
    for (const auto& f : fields) expected += (expected.empty() ? "" : ", ") + std::string(f.field);
    throw ArgumentError("unknown field \"" + key + "\" (expected one of: " + expected + ")");
  }
  json revived = json::object();
  for (const auto& field : fields) {
    const auto found = record.find(field.field);
    revived[std::string(field.field)] = reviveSetting(field, found == record.end() ? nullptr : &*found);
  }
  return revived;
}

json settingFieldsJson(std::span<const SettingField> fields) {
  json out = json::array();
  for (const auto& field : fields) {
    json reviver = {{"kind", reviverName(field.reviver)}};
    if (field.reviver == SettingReviver::ClampInteger || field.reviver == SettingReviver::NullableXp) {
      reviver["min"] = wholeNumber(field.min);
      reviver["max"] = wholeNumber(field.max);
    }
    if (field.reviver == SettingReviver::OneOf) {
      reviver["allowed"] = json::array();
      for (auto id : field.allowed) reviver["allowed"].push_back(id);
    }
    out.push_back({{"field", field.field},
                   {"storageKey", field.storageKey},
                   {"default", defaultJson(field)},
                   {"reviver", std::move(reviver)}});
  }
  return out;
}

woodcutting::WoodcuttingSettings woodcuttingSettings(const json& revived) {
  woodcutting::WoodcuttingSettings s;
  s.currentLevel = revived.at("currentLevel").get<int>();
  s.currentXp = optionalXp(revived.at("currentXp"));
  s.xpMode = revived.at("xpMode").get<bool>();
  s.targetLevel = revived.at("targetLevel").get<int>();
  s.axe = tableId(woodcutting::WOODCUTTING_AXE_IDS, revived.at("axe"));
  s.inGuild = revived.at("inGuild").get<bool>();
  s.lumberjackOutfit = revived.at("lumberjackOutfit").get<bool>();
  s.fellingAxeRations = revived.at("fellingAxeRations").get<bool>();
  s.gatherQuantity = revived.at("gatherQuantity").get<int>();
  return s;
}

fletching::FletchingSettings fletchingSettings(const json& revived) {
  fletching::FletchingSettings s;
  s.currentLevel = revived.at("currentLevel").get<int>();
  s.currentXp = optionalXp(revived.at("currentXp"));
  s.xpMode = revived.at("xpMode").get<bool>();
  s.targetLevel = revived.at("targetLevel").get<int>();
  s.supplyMode = revived.at("supplyMode") == "selfSufficient" ? fletching::SupplyMode::SelfSufficient
                                                              : fletching::SupplyMode::Banked;
  s.woodcuttingLevel = revived.at("woodcuttingLevel").get<int>();
  s.axe = tableId(woodcutting::WOODCUTTING_AXE_IDS, revived.at("axe"));
  s.logBasket = revived.at("logBasket").get<bool>();
  s.fletchingKnife = revived.at("fletchingKnife").get<bool>();
  s.fletchDecorations = revived.at("fletchDecorations").get<bool>();
  return s;
}

double lenientNumber(const Args& args, std::string_view key) {
  const json* value = args.optional(key);
  return value && value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
}

std::string_view oneOfIds(const Args& args, std::string_view key, std::span<const std::string_view> ids) {
  const json& value = args.value(key);
  if (value.is_string()) {
    const auto found = std::find(ids.begin(), ids.end(), value.get_ref<const std::string&>());
    if (found != ids.end()) return *found;
  }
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
