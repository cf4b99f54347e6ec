/*
 * Converts Herblore tables and results to JSON and reads herb arguments back from it. The `toJson`
 * overloads build on one another: the one for a bank result joins those for its parse, aggregate,
 * allocation, potions and mixology, while `dataJson` gathers the static tables. Calculated figures
 * pass through `number`, which picks integer or floating-point form and keeps NaN and infinity
 * out. The readers at the end work the other way and throw ArgumentError with the path of the bad
 * field.
 */
#include "herblore_json.hpp"

#include <cmath>
#include <string>

namespace harthwick::dispatch::herblore_json {

namespace {

std::string text(std::string_view s) { return std::string(s); }

// Empty text goes out as null, so a potion's `questLocked` and `baseNote` are either real text or
// null, not "".
json optionalText(std::string_view s) { return s.empty() ? json(nullptr) : json(text(s)); }

// Both branches are spelled as json because the conditional operator needs one common type.
json herbIdOrNull(const hb::Herb* herb) { return herb ? json(text(herb->id)) : json(nullptr); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// Chooses the JSON form of a double: 12.0 becomes the integer 12, 12.5 stays as it is, and NaN
// becomes 0.
json number(double value) {
  // Above this limit a double can no longer tell neighbouring whole numbers apart, and casting one
  // like 1e300 to a 64-bit integer would be undefined behaviour. Larger values therefore stay
  // floating point.
  constexpr double exactLimit = 9007199254740992.0;  // 2^53
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= exactLimit) {
    // As a double, 12.0 would be printed as "12.0"; the cast also turns -0.0 into a plain 0.
    return static_cast<std::int64_t>(value);
  }
  // JSON cannot express NaN or infinity, and the library would print null; writing 0 keeps the
  // field a number.
  return std::isfinite(value) ? json(value) : json(0);
}

// The json type sorts object keys, so the order of the fields in this and the following
// initialisers does not reach the output.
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
  return {{"aga", number(paste.aga)}, {"lye", number(paste.lye)}, {"mox", number(paste.mox)}};
}

namespace {

// The "herbId" key is left out when the class has no herb, unlike the lists below that write null,
// so a reader must test for the key.
json toJson(const hb::ItemClass& cls) {
  json out = {{"kind", text(hb::itemKindKey(cls.kind))}};
  if (cls.herb) out["herbId"] = text(cls.herb->id);
  return out;
}

}  // namespace

// Recognised items carry their class; the unrecognised ones have none and list only id, name and
// quantity. Ignored items appear only as a count.
json toJson(const hb::ParseResult& parse) {
  json items = json::array();
  for (const auto& item : parse.items) {
    items.push_back(
        {{"cls", toJson(item.cls)}, {"id", number(item.id)}, {"name", item.name}, {"qty", number(item.qty)}});
  }
  json herbish = json::array();
  for (const auto& item : parse.unrecognizedHerbish) {
    herbish.push_back({{"id", number(item.id)}, {"name", item.name}, {"qty", number(item.qty)}});
  }
  return {
      {"ignoredCount", parse.ignoredCount}, {"items", std::move(items)}, {"unrecognizedHerbish", std::move(herbish)}};
}

// Each entry must point to a herb, since `herb.herb` is dereferenced without the null handling
// that the unit lists have. The total is copied from the result, not summed up from the sources
// here.
json toJson(const hb::AggregateResult& aggregate) {
  json herbs = json::array();
  for (const auto& herb : aggregate.herbs) {
    herbs.push_back({{"fromBaseUnf", number(herb.fromBaseUnf)},
                     {"fromClean", number(herb.fromClean)},
                     {"fromGrimy", number(herb.fromGrimy)},
                     {"fromSeeds", number(herb.fromSeeds)},
                     {"fromUnf", number(herb.fromUnf)},
                     {"herbId", text(herb.herb->id)},
                     {"seedCount", number(herb.seedCount)},
                     {"total", number(herb.total)}});
  }
  return {{"herbs", std::move(herbs)}, {"pasteOnHand", toJson(aggregate.pasteOnHand)}};
}

// An entry without a herb is kept and gets a null id, so its units are not lost from the output.
json toJson(const std::vector<hb::HerbUnits>& herbUnits) {
  json out = json::array();
  for (const auto& entry : herbUnits) {
    out.push_back({{"herbId", herbIdOrNull(entry.herb)}, {"units", number(entry.units)}});
  }
  return out;
}

// A null potion means the herb has no choice; the entry stays in the list with "potionId" null.
json toJson(const hb::AllocationResult& allocation) {
  json choices = json::array();
  for (const auto& choice : allocation.choiceByHerb) {
    choices.push_back({{"herbId", herbIdOrNull(choice.herb)},
                       {"potionId", choice.potion ? json(text(choice.potion->id)) : json(nullptr)}});
  }
  return {{"choiceByHerb", std::move(choices)}, {"leftoverUnitsByHerb", toJson(allocation.leftoverUnitsByHerb)}};
}

// Herb and potion can each be missing from a portion. Their ids are then null, so every entry has
// the same four fields.
json toJson(const std::vector<hb::Portion>& portions) {
  json out = json::array();
  for (const auto& portion : portions) {
    out.push_back({{"form", text(hb::portionFormKey(portion.form))},
                   {"herbId", herbIdOrNull(portion.herb)},
                   {"potionId", portion.potion ? json(text(portion.potion->id)) : json(nullptr)},
                   {"units", number(portion.units)}});
  }
  return out;
}

json toJson(const std::vector<hb::UnusedUnf>& unused) {
  json out = json::array();
  for (const auto& entry : unused) {
    json potions = json::array();
    for (const auto& potion : entry.potions) {
      // The numeric value of `reason` is the index into UNUSED_REASON_KEYS, so enum and array must
      // keep the same order. A reason added without a key would read past the end, as the index is
      // not checked.
      potions.push_back({{"potionId", text(potion.potion->id)},
                         {"reason", text(hb::UNUSED_REASON_KEYS[static_cast<std::size_t>(potion.reason)])}});
    }
    out.push_back({{"herbId", text(entry.item->herbId)},
                   {"itemId", entry.item->itemId},
                   {"name", text(entry.item->name)},
                   {"potions", std::move(potions)},
                   {"units", number(entry.units)}});
  }
  return out;
}

json toJson(const std::vector<hb::UnmadeUnf>& unmade) {
  json out = json::array();
  for (const auto& entry : unmade) {
    json categories = json::array();
    // The entry stores supplies as indices; `supplyKey` turns each into the text that readers see
    // as a category.
    for (std::size_t supply : entry.supplies) categories.push_back(text(hb::supplyKey(supply)));
    out.push_back({{"categories", std::move(categories)},
                   {"herbId", text(entry.item->herbId)},
                   {"itemId", entry.item->itemId},
                   {"name", text(entry.item->name)},
                   {"units", number(entry.units)}});
  }
  return out;
}

json toJson(const std::vector<hb::SupplyUse>& supplies) {
  json out = json::array();
  for (const auto& use : supplies) {
    out.push_back({{"category", text(hb::supplyKey(use.supply))},
                   {"inBank", number(use.inBank)},
                   {"shortBy", number(use.shortBy)},
                   {"totalXpIfUnlimited", number(use.totalXpIfUnlimited)},
                   {"used", number(use.used)},
                   {"xpIfUnlimited", number(use.xpIfUnlimited)}});
  }
  return out;
}

json toJson(const std::vector<hb::JointShortfall>& joints) {
  json out = json::array();
  for (const auto& joint : joints) {
    json parts = json::array();
    // `supplies` and `shortBy` run in parallel, shortBy[i] belonging to supplies[i], so `shortBy`
    // must be at least as long. The two XP figures belong to the joint entry as a whole and are
    // written once, outside the parts.
    for (std::size_t i = 0; i < joint.supplies.size(); ++i) {
      parts.push_back({{"category", text(hb::supplyKey(joint.supplies[i]))}, {"shortBy", number(joint.shortBy[i])}});
    }
    out.push_back({{"supplies", std::move(parts)},
                   {"totalXpIfUnlimited", number(joint.totalXpIfUnlimited)},
                   {"xpIfUnlimited", number(joint.xpIfUnlimited)}});
  }
  return out;
}

json toJson(const hb::PotionXpResult& potions) {
  json results = json::array();
  // The json type has no reserve of its own, so the call goes to the array underneath. `get_ref`
  // throws when the stored type differs, which is why `results` must start as json::array() and
  // not as a default null value.
  results.get_ref<json::array_t&>().reserve(potions.results.size());
  for (const auto& entry : potions.results) {
    results.push_back({{"chosen", entry.chosen},
                       {"made", number(entry.made)},
                       {"potionId", text(entry.potion->id)},
                       {"units", number(entry.units)},
                       {"xp", number(entry.xp)}});
  }
  return {{"results", std::move(results)}, {"subtotal", number(potions.subtotal)}};
}

// Recipes are named by id only; a reader finds their cost, level and XP under "rewardRecipes" in
// `dataJson`.
json toJson(const hb::MixologyResult& mixology) {
  json usage = json::array();
  for (const auto& use : mixology.recipeUsage) {
    usage.push_back({{"count", number(use.count)}, {"recipeId", text(use.recipe->id)}});
  }
  return {{"deliveryXp", number(mixology.deliveryXp)},
          {"leftoverHerbUnits", number(mixology.leftoverHerbUnits)},
          {"leftoverPaste", toJson(mixology.leftoverPaste)},
          {"locked", mixology.locked},
          {"paste", toJson(mixology.paste)},
          {"pasteFromHerbs", toJson(mixology.pasteFromHerbs)},
          {"pasteOnHand", toJson(mixology.pasteOnHand)},
          {"recipeUsage", std::move(usage)},
          {"refiningXp", number(mixology.refiningXp)},
          {"speedupXp", number(mixology.speedupXp)},
          {"totalXp", number(mixology.totalXp)}};
}

// The allocation object starts with the choices and leftovers and then takes in four parts of the
// plan. The plan's supplies and joint shortfalls go to the top level instead, as "secondaries" and
// "secondaryPairs", so a new plan field needs a decision on where it belongs.
json toJson(const hb::BankResult& bank) {
  json allocation = toJson(bank.allocation);
  allocation["portions"] = toJson(bank.plan.portions);
  allocation["unusedUnf"] = toJson(bank.plan.unusedUnf);
  allocation["unmadeUnf"] = toJson(bank.plan.unmadeUnf);
  allocation["uncoveredUnits"] = number(bank.plan.uncoveredUnits);
  return {{"allocation", std::move(allocation)},
          {"grandTotal", number(bank.grandTotal)},
          {"herbAggregate", toJson(bank.herbAggregate)},
          {"herbUnits", toJson(bank.herbUnits)},
          {"mixology", toJson(bank.mixology)},
          {"mixologyXp", number(bank.mixologyXp)},
          {"parse", toJson(bank.parse)},
          {"potionXp", number(bank.potionXp)},
          {"potions", toJson(bank.potions)},
          {"secondaries", toJson(bank.plan.supplies)},
          {"secondaryPairs", toJson(bank.plan.jointShortfalls)}};
}

// Gathers the static tables into one object. The pieces are built first and then moved into the
// result, so none of the locals handed over with std::move may be read afterwards.
json dataJson() {
  json herbs = json::array();
  for (const auto& herb : hb::HERBS) herbs.push_back(toJson(herb));
  json potions = json::array();
  for (const auto& potion : hb::POTIONS) potions.push_back(toJson(potion));
  json potionsByHerb = json::object();
  for (const auto& herb : hb::HERBS) {
    // Starting from an explicit array gives a herb without potions an empty list instead of null,
    // so each herb id has a list to look up.
    json ids = json::array();
    for (const hb::Potion* potion : hb::potionsByHerb(herb)) ids.push_back(text(potion->id));
    potionsByHerb[text(herb.id)] = std::move(ids);
  }
  json compostKeys = json::array(), compostLabels = json::object(), compostLives = json::object();
  // The compost arrays share one index, so labels and lives must be at least as long as the keys.
  // The keys are also sent as an array because the label and lives objects sort their keys and
  // would lose the table's order.
  for (std::size_t i = 0; i < hb::COMPOST_KEYS.size(); ++i) {
    compostKeys.push_back(text(hb::COMPOST_KEYS[i]));
    compostLabels[text(hb::COMPOST_KEYS[i])] = text(hb::COMPOST_LABELS[i]);
    compostLives[text(hb::COMPOST_KEYS[i])] = hb::COMPOST_LIVES[i];
  }
  json patches = json::array();
  for (const auto& patch : hb::HERB_PATCHES) patches.push_back({{"id", text(patch.id)}, {"name", text(patch.name)}});
  json diaryKeys = json::array(), diaryLabels = json::object(), diaryBonus = json::object();
  // Built like the compost data: three arrays under one index, with the key array preserving the
  // order.
  for (std::size_t i = 0; i < hb::KANDARIN_DIARY_KEYS.size(); ++i) {
    diaryKeys.push_back(text(hb::KANDARIN_DIARY_KEYS[i]));
    diaryLabels[text(hb::KANDARIN_DIARY_KEYS[i])] = text(hb::KANDARIN_DIARY_LABELS[i]);
    diaryBonus[text(hb::KANDARIN_DIARY_KEYS[i])] = hb::KANDARIN_DIARY_BONUS[i];
  }
  // The Kandarin bonus depends on the diary key and is therefore an object, while the other
  // bonuses are single values.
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
    itemClasses.push_back({{"cls", toJson(entry.cls)}, {"itemId", entry.itemId}});
  }
  json baseUnfItems = json::array();
  for (const auto& item : hb::BASE_UNF_ITEMS) {
    json potionIds = json::array();
    // The id list of an item can contain empty slots; these are skipped, so the output holds only
    // real potion ids.
    for (auto id : item.potionIds)
      if (!id.empty()) potionIds.push_back(text(id));
    baseUnfItems.push_back({{"herbId", text(item.herbId)},
                            {"itemId", item.itemId},
                            {"name", text(item.name)},
                            {"potionIds", std::move(potionIds)}});
  }
  json supplyItems = json::array();
  // Here `supply` is already the key text, whereas the plan's entries hold an index that needs
  // `supplyKey`.
  for (const auto& item : hb::SUPPLY_ITEMS) {
    supplyItems.push_back({{"each", number(item.each)},
                           {"itemId", item.itemId},
                           {"name", text(item.name)},
                           {"supply", text(item.supply)}});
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

// A missing or non-string field already throws in `args.string`; the check here adds the case of
// text that matches no herb, and quotes it in the message.
const hb::Herb& readHerb(const Args& args, std::string_view key) {
  const std::string id = args.string(key);
  const hb::Herb* herb = hb::herbById(id);
  if (!herb) throw ArgumentError("field \"" + args.fieldName(key) + "\" names no herb: " + inQuotes(id));
  return *herb;
}

// Reads a required array in its given order; an empty one gives an empty result. Each herb may
// appear once, and a repeated one is an error rather than being summed.
std::vector<hb::HerbUnits> readHerbUnits(const Args& args, std::string_view key) {
  const json& list = args.value(key);
  if (!list.is_array()) args.fail(key, "an array of {herbId, units} objects");
  std::vector<hb::HerbUnits> out;
  std::array<bool, hb::HERB_COUNT> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index becomes part of the path: with key "herbUnits", a bad amount in the second entry
    // is reported as "herbUnits[1].units". A null entry reads as {} and so fails on its missing
    // "herbId".
    const Args entry(list[i], {"herbId", "units"}, args.fieldName(key) + "[" + std::to_string(i) + "].");
    const hb::Herb& herb = readHerb(entry, "herbId");
    // `std::exchange` sets the flag and returns its old value, so the first entry of a herb passes
    // and the second throws.
    if (std::exchange(seen[hb::herbIndex(herb)], true)) {
      throw ArgumentError("field \"" + args.fieldName(key) + "\" lists herb " + inQuotes(herb.id) + " twice");
    }
    // The stored pointer is the one `herbById` returned, not the address of a local, so it stays
    // usable after `entry` is gone.
    out.push_back({&herb, entry.number("units")});
  }
  return out;
}

// A missing object or colour counts as 0, so {"mox": 5} gives 5 mox and no aga or lye. The braces
// fill PasteAmounts by position, so this order has to follow that of its members.
hb::PasteAmounts readPaste(const Args& args, std::string_view key) {
  const Args paste = args.object(key, {"mox", "aga", "lye"});
  return {paste.number("mox", 0), paste.number("aga", 0), paste.number("lye", 0)};
}

}  // namespace harthwick::dispatch::herblore_json
