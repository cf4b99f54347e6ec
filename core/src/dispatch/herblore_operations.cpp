#include <algorithm>
#include <cmath>

#include "harthwick/herblore/compute.hpp"
#include "herblore_json.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

namespace {

namespace hb = harthwick::herblore;
using namespace herblore_json;

json data(const json& a) {
  Args(a, {});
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

json expectedYieldPerSeed(const json& a) {
  const Args args(a, {"herbId", "farmingLevel", "compost", "magicSecateurs", "farmingCape", "attasPlant",
                      "kandarinDiary", "kourendHardDiary", "herbPatches"});
  return number(hb::expectedYieldPerSeed(readHerb(args, "herbId"), readFarming(args)));
}

json chooseBestPotion(const json& a) {
  const Args args(a, {"herbId", "enabledPotionIds", "overrides", "herbloreLevel", "gateByLevel"});
  const hb::Potion* potion = hb::chooseBestPotion(args.string("herbId"), readAllocationOptions(args));
  return potion ? toJson(*potion) : json(nullptr);
}

json bestPotions(const json& a) {
  const Args args(a, {"enabledPotionIds", "overrides", "herbloreLevel", "gateByLevel"});
  const hb::AllocationOptions options = readAllocationOptions(args);
  json out = json::array();
  for (const hb::Herb& herb : hb::HERBS) {
    const hb::Potion* potion = hb::chooseBestPotion(herb, options);
    out.push_back({{"herbId", std::string(herb.id)}, {"potionId", potion ? json(std::string(potion->id)) : json()}});
  }
  return out;
}

json allocate(const json& a) {
  const Args args(a, {"herbUnits", "enabledPotionIds", "overrides", "herbloreLevel", "gateByLevel"});
  return toJson(hb::allocate(readHerbUnits(args, "herbUnits"), readAllocationOptions(args)));
}

json computeMixology(const json& a) {
  const Args args(a, {"leftoverUnitsByHerb", "pasteOnHand", "herbloreLevel", "gateByLevel"});
  return toJson(hb::computeMixology(readHerbUnits(args, "leftoverUnitsByHerb"), readPaste(args, "pasteOnHand"),
                                    readMixologyOptions(args)));
}

json compute(const json& a) {
  const Args args(
      a, {"bankText", "farmingLevel", "herbloreLevel", "gateByLevel", "compost", "magicSecateurs", "farmingCape",
          "attasPlant", "kandarinDiary", "kourendHardDiary", "herbPatches", "enabledPotionIds", "overrides"});
  hb::HerbloreSettings settings;
  const hb::FarmingSettings farming = readFarming(args);
  settings.farmingLevel = farming.farmingLevel;
  settings.compost = farming.compost;
  settings.magicSecateurs = farming.magicSecateurs;
  settings.farmingCape = farming.farmingCape;
  settings.attasPlant = farming.attasPlant;
  settings.kandarinDiary = farming.kandarinDiary;
  settings.kourendHardDiary = farming.kourendHardDiary;
  settings.herbPatches = farming.herbPatches;
  hb::AllocationOptions options = readAllocationOptions(args);
  settings.enabledPotionIds = options.enabledPotionIds;
  settings.overrides = options.overrides;
  settings.herbloreLevel = options.herbloreLevel;
  settings.gateByLevel = options.gateByLevel;
  return toJson(hb::compute(args.string("bankText", ""), settings));
}

json defaultSettingsJson() {
  const hb::HerbloreSettings defaults;
  json enabled = json::array();
  for (auto id : hb::defaultEnabledPotionIds()) enabled.push_back(std::string(id));
  json patches = json::array();
  for (const auto& patch : hb::HERB_PATCHES) patches.push_back(std::string(patch.id));
  return {{"bankText", defaults.bankText},
          {"farmingLevel", number(defaults.farmingLevel)},
          {"herbloreLevel", number(defaults.herbloreLevel)},
          {"targetLevel", number(defaults.targetLevel)},
          {"gateByLevel", defaults.gateByLevel},
          {"compost", std::string(hb::COMPOST_KEYS[hb::compostIndex(defaults.compost)])},
          {"magicSecateurs", defaults.magicSecateurs},
          {"enabledPotionIds", std::move(enabled)},
          {"overrides", json::array()},
          {"farmingCape", defaults.farmingCape},
          {"attasPlant", defaults.attasPlant},
          {"kandarinDiary", std::string(hb::KANDARIN_DIARY_KEYS[hb::kandarinDiaryIndex(defaults.kandarinDiary)])},
          {"kourendHardDiary", defaults.kourendHardDiary},
          {"herbPatches", std::move(patches)}};
}

json defaultSettings(const json& a) {
  Args(a, {});
  return defaultSettingsJson();
}

json settingsFields(const json& a) {
  Args(a, {});
  const json defaults = defaultSettingsJson();
  json fields = json::array();
  for (const auto& field : hb::HERBLORE_SETTINGS_FIELDS)
    fields.push_back({{"field", field.field}, {"storageKey", field.storageKey}, {"default", defaults.at(field.field)}});
  return fields;
}

// The settings as the calculations read them: every value of the wrong type
// takes its default (levels stay as given, fractions included); a list keeps
// its entries of the right shape.
json reviveSettings(const json& a) {
  const Args args(a, {"bankText", "farmingLevel", "herbloreLevel", "targetLevel", "gateByLevel", "compost",
                      "magicSecateurs", "enabledPotionIds", "overrides", "farmingCape", "attasPlant", "kandarinDiary",
                      "kourendHardDiary", "herbPatches"});
  json out = defaultSettingsJson();
  for (const char* key : {"farmingLevel", "herbloreLevel", "targetLevel"}) {
    const json* v = args.optional(key);
    if (v && v->is_number() && std::isfinite(v->get<double>())) out[key] = *v;
  }
  for (const char* key : {"gateByLevel", "magicSecateurs", "farmingCape", "attasPlant", "kourendHardDiary"}) {
    if (const json* v = args.optional(key); v && v->is_boolean()) out[key] = *v;
  }
  if (const json* v = args.optional("bankText"); v && v->is_string()) out["bankText"] = *v;
  if (const json* v = args.optional("compost"); v && v->is_string()) {
    const auto& text = v->get_ref<const std::string&>();
    if (std::find(hb::COMPOST_KEYS.begin(), hb::COMPOST_KEYS.end(), text) != hb::COMPOST_KEYS.end())
      out["compost"] = text;
  }
  if (const json* v = args.optional("kandarinDiary");
      v && v->is_string() && hb::kandarinDiaryFromKey(v->get<std::string>()))
    out["kandarinDiary"] = *v;
  // The known patch ids in table order; an empty or unreadable set reads as all ten.
  if (const json* v = args.optional("herbPatches"); v && v->is_array()) {
    hb::HerbPatchSet chosen;
    for (const auto& id : *v) {
      if (!id.is_string()) continue;
      if (const auto patch = hb::herbPatchFromId(id.get<std::string>())) chosen.add(*patch);
    }
    json ids = json::array();
    for (std::size_t i = 0; i < hb::HERB_PATCH_COUNT; ++i) {
      if (chosen.includes(static_cast<hb::HerbPatch>(i))) ids.push_back(std::string(hb::HERB_PATCHES[i].id));
    }
    out["herbPatches"] = std::move(ids);
  }
  if (const json* v = args.optional("enabledPotionIds"); v && v->is_array()) {
    json ids = json::array();
    for (const auto& id : *v)
      if (id.is_string()) ids.push_back(id);
    out["enabledPotionIds"] = std::move(ids);
  }
  if (const json* v = args.optional("overrides"); v && v->is_array()) {
    json pins = json::array();
    for (const auto& pin : *v)
      if (pin.is_array() && pin.size() == 2 && pin[0].is_string() && pin[1].is_string()) pins.push_back(pin);
    out["overrides"] = std::move(pins);
  }
  return out;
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
  if (std::any_of(enabled.begin(), enabled.end(), isMember)) {
    std::erase_if(enabled, isMember);
  } else {
    enabled.insert(enabled.end(), members.begin(), members.end());
  }
  return enabled;
}

}  // namespace

void addHerbloreOperations(Registry& registry) {
  registry.add({"herblore.data", "every Herblore table: {}", data});
  registry.add(
      {"herblore.settingsFields", "every Herblore setting with its storage key and default: {}", settingsFields});
  registry.add({"herblore.defaultSettings", "the Herblore settings' defaults: {}", defaultSettings});
  registry.add({"herblore.reviveSettings",
                "the Herblore settings as the calculations read them (values of the wrong type take their "
                "defaults): {bankText?, farmingLevel?, ...}",
                reviveSettings});
  registry.add({"herblore.parseBank", "a bank export read into items: {text}", parseBank});
  registry.add({"herblore.isHerbLike", "whether an item name looks like a herb item: {name}", isHerbLike});
  registry.add({"herblore.expectedYieldPerSeed",
                "expected herbs from one seed: {herbId, farmingLevel?, compost?, magicSecateurs?, farmingCape?, "
                "attasPlant?, kandarinDiary?, kourendHardDiary?, herbPatches?}",
                expectedYieldPerSeed});
  registry.add({"herblore.chooseBestPotion",
                "the potion a herb goes to, or null: {herbId, enabledPotionIds?, overrides?, herbloreLevel?, "
                "gateByLevel?}",
                chooseBestPotion});
  registry.add({"herblore.bestPotions",
                "every herb's potion choice: {enabledPotionIds?, overrides?, herbloreLevel?, gateByLevel?}",
                bestPotions});
  registry.add({"herblore.allocate",
                "herbs to potions or Mixology: {herbUnits, enabledPotionIds?, overrides?, herbloreLevel?, "
                "gateByLevel?}",
                allocate});
  registry.add({"herblore.computeMixology",
                "the best Mixology mix: {leftoverUnitsByHerb, pasteOnHand, herbloreLevel?, gateByLevel?}",
                computeMixology});
  registry.add(
      {"herblore.compute",
       "banked Herblore XP of a bank export: {bankText, farmingLevel?, herbloreLevel?, gateByLevel?, "
       "compost?, magicSecateurs?, farmingCape?, attasPlant?, kandarinDiary?, kourendHardDiary?, herbPatches?, "
       "enabledPotionIds?, overrides?}",
       compute});
  registry.add({"herblore.bulkToggleCategory",
                "enabled potion ids after toggling a secondary category: {enabledPotionIds, category}",
                bulkToggleCategory});
}

}  // namespace harthwick::dispatch
