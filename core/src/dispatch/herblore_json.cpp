#include "herblore_json.hpp"

#include <cmath>
#include <string>

namespace harthwick::dispatch::herblore_json {

namespace {

std::string text(std::string_view s) { return std::string(s); }

json optionalText(std::string_view s) { return s.empty() ? json(nullptr) : json(text(s)); }

json herbIdOrNull(const hb::Herb* herb) { return herb ? json(text(herb->id)) : json(nullptr); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Builds a JSON object field by field. Cheaper than an initializer list, which
// makes a temporary array per field; fields given in key order append in O(1).
class Object {
 public:
  Object() : value_(json::value_t::object), fields_(&value_.get_ref<json::object_t&>()) {}
  Object& add(std::string_view key, json value) & {
    fields_->emplace_hint(fields_->end(), std::string(key), std::move(value));
    return *this;
  }
  Object&& add(std::string_view key, json value) && { return std::move(add(key, std::move(value))); }
  operator json() && { return std::move(value_); }

 private:
  json value_;
  json::object_t* fields_;
};

}  // namespace

json number(double value) {
  constexpr double exactLimit = 9007199254740992.0;  // 2^53
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= exactLimit) {
    return static_cast<std::int64_t>(value);
  }
  return std::isfinite(value) ? json(value) : json(0);
}

json toJson(const hb::Herb& herb) {
  return {{"id", text(herb.id)},
          {"name", text(herb.name)},
          {"seedId", herb.seedId},
          {"grimyId", herb.grimyId},
          {"cleanId", herb.cleanId},
          {"unfPotionId", herb.unfPotionId},
          {"cleanLevel", herb.cleanLevel},
          {"cleanXp", number(herb.cleanXp)},
          {"ctsLow", herb.ctsLow},
          {"ctsHigh", herb.ctsHigh},
          {"ctsLowApprox", herb.ctsLowApprox},
          {"paste", text(hb::pasteColourKey(herb.paste))},
          {"pastePerHerb", herb.pastePerHerb}};
}

json toJson(const hb::Potion& potion) {
  return {{"id", text(potion.id)},
          {"name", text(potion.name)},
          {"level", potion.level},
          {"xp", number(potion.xp)},
          {"herbId", text(potion.herbId)},
          {"secondary", text(potion.secondary)},
          {"secondaryCategory", text(potion.secondaryCategory)},
          {"members", potion.members},
          {"questLocked", optionalText(potion.questLocked)},
          {"allocationEligible", potion.allocationEligible},
          {"baseNote", optionalText(potion.baseNote)}};
}

json toJson(const hb::RewardRecipe& recipe) {
  return {{"id", text(recipe.id)},
          {"name", text(recipe.name)},
          {"cost", {{"mox", recipe.cost.mox}, {"aga", recipe.cost.aga}, {"lye", recipe.cost.lye}}},
          {"level", recipe.level},
          {"xp", number(recipe.xp)}};
}

json toJson(const hb::PasteAmounts& paste) {
  return Object().add("aga", number(paste.aga)).add("lye", number(paste.lye)).add("mox", number(paste.mox));
}

namespace {

json toJson(const hb::ItemClass& cls) {
  Object out;
  if (cls.herb) out.add("herbId", text(cls.herb->id));
  return std::move(out.add("kind", text(hb::itemKindKey(cls.kind))));
}

}  // namespace

json toJson(const hb::ParseResult& parse) {
  json items = json::array();
  for (const auto& item : parse.items) {
    items.push_back(Object()
                        .add("cls", toJson(item.cls))
                        .add("id", number(item.id))
                        .add("name", item.name)
                        .add("qty", number(item.qty)));
  }
  json herbish = json::array();
  for (const auto& item : parse.unrecognizedHerbish) {
    herbish.push_back(Object().add("id", number(item.id)).add("name", item.name).add("qty", number(item.qty)));
  }
  return Object()
      .add("ignoredCount", parse.ignoredCount)
      .add("items", std::move(items))
      .add("unrecognizedHerbish", std::move(herbish));
}

json toJson(const hb::AggregateResult& aggregate) {
  json herbs = json::array();
  for (const auto& herb : aggregate.herbs) {
    herbs.push_back(Object()
                        .add("fromBaseUnf", number(herb.fromBaseUnf))
                        .add("fromClean", number(herb.fromClean))
                        .add("fromGrimy", number(herb.fromGrimy))
                        .add("fromSeeds", number(herb.fromSeeds))
                        .add("fromUnf", number(herb.fromUnf))
                        .add("herbId", text(herb.herb->id))
                        .add("seedCount", number(herb.seedCount))
                        .add("total", number(herb.total)));
  }
  return Object().add("herbs", std::move(herbs)).add("pasteOnHand", toJson(aggregate.pasteOnHand));
}

json toJson(const std::vector<hb::HerbUnits>& herbUnits) {
  json out = json::array();
  for (const auto& entry : herbUnits) {
    out.push_back(Object().add("herbId", herbIdOrNull(entry.herb)).add("units", number(entry.units)));
  }
  return out;
}

json toJson(const hb::AllocationResult& allocation) {
  json choices = json::array();
  for (const auto& choice : allocation.choiceByHerb) {
    choices.push_back(Object()
                          .add("herbId", herbIdOrNull(choice.herb))
                          .add("potionId", choice.potion ? json(text(choice.potion->id)) : json(nullptr)));
  }
  return Object()
      .add("choiceByHerb", std::move(choices))
      .add("leftoverUnitsByHerb", toJson(allocation.leftoverUnitsByHerb));
}

json toJson(const std::vector<hb::Portion>& portions) {
  json out = json::array();
  for (const auto& portion : portions) {
    out.push_back(Object()
                      .add("form", text(hb::portionFormKey(portion.form)))
                      .add("herbId", herbIdOrNull(portion.herb))
                      .add("potionId", portion.potion ? json(text(portion.potion->id)) : json(nullptr))
                      .add("units", number(portion.units)));
  }
  return out;
}

json toJson(const std::vector<hb::UnusedUnf>& unused) {
  json out = json::array();
  for (const auto& entry : unused) {
    json potions = json::array();
    for (const auto& potion : entry.potions) {
      potions.push_back(Object()
                            .add("potionId", text(potion.potion->id))
                            .add("reason", text(hb::UNUSED_REASON_KEYS[static_cast<std::size_t>(potion.reason)])));
    }
    out.push_back(Object()
                      .add("herbId", text(entry.item->herbId))
                      .add("itemId", entry.item->itemId)
                      .add("name", text(entry.item->name))
                      .add("potions", std::move(potions))
                      .add("units", number(entry.units)));
  }
  return out;
}

json toJson(const std::vector<hb::SupplyUse>& supplies) {
  json out = json::array();
  for (const auto& use : supplies) {
    out.push_back(Object()
                      .add("category", text(hb::supplyKey(use.supply)))
                      .add("inBank", number(use.inBank))
                      .add("shortBy", number(use.shortBy))
                      .add("used", number(use.used))
                      .add("xpIfUnlimited", number(use.xpIfUnlimited)));
  }
  return out;
}

json toJson(const hb::PotionXpResult& potions) {
  json results = json::array();
  results.get_ref<json::array_t&>().reserve(potions.results.size());
  for (const auto& entry : potions.results) {
    results.push_back(Object()
                          .add("chosen", entry.chosen)
                          .add("made", number(entry.made))
                          .add("potionId", text(entry.potion->id))
                          .add("units", number(entry.units))
                          .add("xp", number(entry.xp)));
  }
  return Object().add("results", std::move(results)).add("subtotal", number(potions.subtotal));
}

json toJson(const hb::MixologyResult& mixology) {
  json usage = json::array();
  for (const auto& use : mixology.recipeUsage) {
    usage.push_back(Object().add("count", number(use.count)).add("recipeId", text(use.recipe->id)));
  }
  return Object()
      .add("deliveryXp", number(mixology.deliveryXp))
      .add("leftoverHerbUnits", number(mixology.leftoverHerbUnits))
      .add("leftoverPaste", toJson(mixology.leftoverPaste))
      .add("locked", mixology.locked)
      .add("paste", toJson(mixology.paste))
      .add("pasteFromHerbs", toJson(mixology.pasteFromHerbs))
      .add("pasteOnHand", toJson(mixology.pasteOnHand))
      .add("recipeUsage", std::move(usage))
      .add("refiningXp", number(mixology.refiningXp))
      .add("speedupXp", number(mixology.speedupXp))
      .add("totalXp", number(mixology.totalXp));
}

json toJson(const hb::BankResult& bank) {
  json allocation = toJson(bank.allocation);
  allocation["portions"] = toJson(bank.plan.portions);
  allocation["unusedUnf"] = toJson(bank.plan.unusedUnf);
  return Object()
      .add("allocation", std::move(allocation))
      .add("grandTotal", number(bank.grandTotal))
      .add("herbAggregate", toJson(bank.herbAggregate))
      .add("herbUnits", toJson(bank.herbUnits))
      .add("mixology", toJson(bank.mixology))
      .add("mixologyXp", number(bank.mixologyXp))
      .add("parse", toJson(bank.parse))
      .add("potionXp", number(bank.potionXp))
      .add("potions", toJson(bank.potions))
      .add("secondaries", toJson(bank.plan.supplies));
}

json dataJson() {
  json herbs = json::array();
  for (const auto& herb : hb::HERBS) herbs.push_back(toJson(herb));
  json potions = json::array();
  for (const auto& potion : hb::POTIONS) potions.push_back(toJson(potion));
  json potionsByHerb = json::object();
  for (const auto& herb : hb::HERBS) {
    json ids = json::array();
    for (const hb::Potion* potion : hb::potionsByHerb(herb)) ids.push_back(text(potion->id));
    potionsByHerb[text(herb.id)] = std::move(ids);
  }
  json compostKeys = json::array(), compostLabels = json::object(), compostLives = json::object();
  for (std::size_t i = 0; i < hb::COMPOST_KEYS.size(); ++i) {
    compostKeys.push_back(text(hb::COMPOST_KEYS[i]));
    compostLabels[text(hb::COMPOST_KEYS[i])] = text(hb::COMPOST_LABELS[i]);
    compostLives[text(hb::COMPOST_KEYS[i])] = hb::COMPOST_LIVES[i];
  }
  json patches = json::array();
  for (const auto& patch : hb::HERB_PATCHES) patches.push_back({{"id", text(patch.id)}, {"name", text(patch.name)}});
  json diaryKeys = json::array(), diaryLabels = json::object(), diaryBonus = json::object();
  for (std::size_t i = 0; i < hb::KANDARIN_DIARY_KEYS.size(); ++i) {
    diaryKeys.push_back(text(hb::KANDARIN_DIARY_KEYS[i]));
    diaryLabels[text(hb::KANDARIN_DIARY_KEYS[i])] = text(hb::KANDARIN_DIARY_LABELS[i]);
    diaryBonus[text(hb::KANDARIN_DIARY_KEYS[i])] = hb::KANDARIN_DIARY_BONUS[i];
  }
  json saveBonuses = {{"magicSecateurs", hb::MAGIC_SECATEURS_BONUS},
                      {"farmingCape", hb::FARMING_CAPE_BONUS},
                      {"attasPlant", hb::ATTAS_PLANT_BONUS},
                      {"kandarinDiary", std::move(diaryBonus)},
                      {"kourendHardDiary", hb::KOUREND_HARD_DIARY_BONUS}};
  json categories = json::array();
  for (auto category : hb::SECONDARY_CATEGORIES) categories.push_back(text(category));
  json recipes = json::array();
  for (const auto& recipe : hb::REWARD_RECIPES) recipes.push_back(toJson(recipe));
  json defaults = json::array();
  for (auto id : hb::defaultEnabledPotionIds()) defaults.push_back(text(id));
  json itemClasses = json::array();
  for (const auto& entry : hb::itemClassTable()) {
    itemClasses.push_back(Object().add("cls", toJson(entry.cls)).add("itemId", entry.itemId));
  }
  json baseUnfItems = json::array();
  for (const auto& item : hb::BASE_UNF_ITEMS) {
    json potionIds = json::array();
    for (auto id : item.potionIds)
      if (!id.empty()) potionIds.push_back(text(id));
    baseUnfItems.push_back(Object()
                               .add("herbId", text(item.herbId))
                               .add("itemId", item.itemId)
                               .add("name", text(item.name))
                               .add("potionIds", std::move(potionIds)));
  }
  json supplyItems = json::array();
  for (const auto& item : hb::SUPPLY_ITEMS) {
    supplyItems.push_back(Object()
                              .add("each", number(item.each))
                              .add("itemId", item.itemId)
                              .add("name", text(item.name))
                              .add("supply", text(item.supply)));
  }
  return {{"herbs", std::move(herbs)},
          {"potions", std::move(potions)},
          {"potionsByHerb", std::move(potionsByHerb)},
          {"secondaryCategories", std::move(categories)},
          {"compostKeys", std::move(compostKeys)},
          {"compostLabels", std::move(compostLabels)},
          {"compostLives", std::move(compostLives)},
          {"herbPatches", std::move(patches)},
          {"kandarinDiaryKeys", std::move(diaryKeys)},
          {"kandarinDiaryLabels", std::move(diaryLabels)},
          {"saveBonusPercent", std::move(saveBonuses)},
          {"mixologyMinLevel", number(hb::MIXOLOGY_MIN_LEVEL)},
          {"pasteItemIds",
           {{"mox", hb::PASTE_ITEM_IDS.mox}, {"aga", hb::PASTE_ITEM_IDS.aga}, {"lye", hb::PASTE_ITEM_IDS.lye}}},
          {"refiningXpPerHerb", number(hb::REFINING_XP_PER_HERB)},
          {"speedupXpPerPotion", number(hb::SPEEDUP_XP_PER_POTION)},
          {"rewardRecipes", std::move(recipes)},
          {"defaultEnabledPotionIds", std::move(defaults)},
          {"itemClasses", std::move(itemClasses)},
          {"baseUnfItems", std::move(baseUnfItems)},
          {"supplyItems", std::move(supplyItems)}};
}

namespace {

template <typename Keys>
[[noreturn]] void failOneOf(const Args& args, std::string_view field, const Keys& keys, std::string_view got) {
  std::string list;
  for (auto k : keys) list += (list.empty() ? "" : ", ") + inQuotes(k);
  throw ArgumentError("field \"" + args.fieldName(field) + "\" must be one of " + list + ", got " + inQuotes(got));
}

hb::HerbPatchSet readHerbPatches(const Args& args) {
  hb::HerbPatchSet patches;
  for (const std::string& id : args.strings("herbPatches", {})) {
    const auto patch = hb::herbPatchFromId(id);
    if (!patch) {
      std::vector<std::string_view> ids;
      for (const auto& info : hb::HERB_PATCHES) ids.push_back(info.id);
      failOneOf(args, "herbPatches", ids, id);
    }
    patches.add(*patch);
  }
  return patches;
}

}  // namespace

hb::FarmingSettings readFarming(const Args& args) {
  hb::FarmingSettings farming;
  farming.farmingLevel = args.number("farmingLevel", farming.farmingLevel);
  if (args.has("compost")) {
    const std::string key = args.string("compost");
    const auto compost = hb::compostFromKey(key);
    if (!compost) failOneOf(args, "compost", hb::COMPOST_KEYS, key);
    farming.compost = *compost;
  }
  farming.magicSecateurs = args.boolean("magicSecateurs", farming.magicSecateurs);
  farming.farmingCape = args.boolean("farmingCape", farming.farmingCape);
  farming.attasPlant = args.boolean("attasPlant", farming.attasPlant);
  if (args.has("kandarinDiary")) {
    const std::string key = args.string("kandarinDiary");
    const auto tier = hb::kandarinDiaryFromKey(key);
    if (!tier) failOneOf(args, "kandarinDiary", hb::KANDARIN_DIARY_KEYS, key);
    farming.kandarinDiary = *tier;
  }
  farming.kourendHardDiary = args.boolean("kourendHardDiary", farming.kourendHardDiary);
  farming.herbPatches = readHerbPatches(args);
  return farming;
}

hb::AllocationOptions readAllocationOptions(const Args& args) {
  hb::AllocationOptions options;
  if (args.has("enabledPotionIds"))
    options.enabledPotionIds = hb::PotionIdSet::of(args.strings("enabledPotionIds", {}));
  if (const json* pins = args.optional("overrides")) {
    const auto bad = [&] { args.fail("overrides", "an array of [herb id, potion id] pairs"); };
    if (!pins->is_array()) bad();
    for (const json& pin : *pins) {
      if (!pin.is_array() || pin.size() != 2 || !pin[0].is_string() || !pin[1].is_string()) bad();
      options.overrides.set(pin[0].get<std::string>(), pin[1].get<std::string>());
    }
  }
  options.herbloreLevel = args.number("herbloreLevel", options.herbloreLevel);
  options.gateByLevel = args.boolean("gateByLevel", options.gateByLevel);
  return options;
}

hb::MixologyOptions readMixologyOptions(const Args& args) {
  hb::MixologyOptions options;
  options.herbloreLevel = args.number("herbloreLevel", options.herbloreLevel);
  options.gateByLevel = args.boolean("gateByLevel", options.gateByLevel);
  return options;
}

const hb::Herb& readHerb(const Args& args, std::string_view key) {
  const std::string id = args.string(key);
  const hb::Herb* herb = hb::herbById(id);
  if (!herb) throw ArgumentError("field \"" + args.fieldName(key) + "\" names no herb: " + inQuotes(id));
  return *herb;
}

std::vector<hb::HerbUnits> readHerbUnits(const Args& args, std::string_view key) {
  const json& list = args.value(key);
  if (!list.is_array()) args.fail(key, "an array of {herbId, units} objects");
  std::vector<hb::HerbUnits> out;
  std::array<bool, hb::HERB_COUNT> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Args entry(list[i], {"herbId", "units"}, args.fieldName(key) + "[" + std::to_string(i) + "].");
    const hb::Herb& herb = readHerb(entry, "herbId");
    if (std::exchange(seen[hb::herbIndex(herb)], true)) {
      throw ArgumentError("field \"" + args.fieldName(key) + "\" lists herb " + inQuotes(herb.id) + " twice");
    }
    out.push_back({&herb, entry.number("units")});
  }
  return out;
}

hb::PasteAmounts readPaste(const Args& args, std::string_view key) {
  const Args paste = args.object(key, {"mox", "aga", "lye"});
  return {paste.number("mox", 0), paste.number("aga", 0), paste.number("lye", 0)};
}

}  // namespace harthwick::dispatch::herblore_json
