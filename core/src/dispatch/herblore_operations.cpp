#include <algorithm>
#include <cmath>

#include "harthwick/herblore/compute.hpp"
#include "herblore_json.hpp"
#include "herblore_settings.hpp"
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
  const Args args(a, {"bankText", "farmingLevel", "herbloreLevel", "gateByLevel", "compost", "magicSecateurs",
                      "farmingCape", "attasPlant", "kandarinDiary", "kourendHardDiary", "herbPatches",
                      "enabledPotionIds", "overrides", "limitToSecondaries"});
  hb::HerbloreSettings settings;
  settings.limitToSecondaries = args.boolean("limitToSecondaries", settings.limitToSecondaries);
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
  addSettingsOperations<hb::HerbloreSettings, HERBLORE_SETTINGS>(registry);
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
       "enabledPotionIds?, overrides?, limitToSecondaries?}",
       compute});
  registry.add({"herblore.bulkToggleCategory",
                "enabled potion ids after toggling a secondary category: {enabledPotionIds, category}",
                bulkToggleCategory});
}

}  // namespace harthwick::dispatch
