/*
 * Registers the smithing operations, which turn JSON arguments into model calls and the results
 * back into JSON. Operations that work on the whole settings are listed in a table and receive a
 * settings object already read through SMITHING_SETTINGS, while the data, alloy supply and
 * allocation operations read their own arguments with Args. Bad arguments throw before the model
 * is called. The handlers keep no state between calls, so each answer depends on its arguments and
 * the constant tables.
 */
#include <cmath>

#include "registry.hpp"
#include "smithing_json.hpp"
#include "smithing_settings.hpp"

namespace harthwick::dispatch {

namespace {

using smithing::SmithingSettings;

// The table is passed to addRowsOperations as a template argument, so it must stay a constant with
// static storage. Each handler only hands the settings to its JSON builder; a new operation over
// the settings needs just another entry here.
constexpr RowsOperation<SmithingSettings> SMITHING_OPERATIONS[] = {
    {"smithing.blastFurnace",
     "Blast Furnace rows (rates, plan to target, eligibility, card figures)",
     0,
     {},
     [](const Reading<SmithingSettings>& in) { return blastFurnaceJson(in.settings); }},
    {"smithing.strategyBands",
     "Giants' Foundry level bands with their strategy rows (sorted by sortBy)",
     0,
     {},
     [](const Reading<SmithingSettings>& in) { return strategyBandsJson(in.settings); }},
    {"smithing.foundryPlan",
     "the Giants' Foundry plan of the picked bands and the picks left out",
     0,
     {},
     [](const Reading<SmithingSettings>& in) { return foundryPlanJson(in.settings); }},
};

}  // namespace

void addSmithingOperations(Registry& registry) {
  registry.add(
      {"smithing.data", "the Blast Furnace and Giants' Foundry tables and constants: {}", [](const json& a) -> json {
         // The temporary is built for its argument check alone, with an empty list of field names,
         // and is then dropped.
         Args(a, {});
         return smithingDataJson();
       }});
  addSettingsTableOperations<SmithingSettings, SMITHING_SETTINGS>(registry);
  addRowsOperations<SmithingSettings, SMITHING_SETTINGS, SMITHING_OPERATIONS>(registry);
  registry.add({"smithing.alloySupply",
                "whether an alloy can be sourced, with the unlock that would fix it: {alloy, unlocks, includeTierC}",
                [](const json& a) -> json {
                  // The names listed here must cover every field read below, including the two
                  // that readUnlockState takes.
                  const Args args(a, {"alloy", "unlocks", "includeTierC"});
                  const smithing::UnlockState state = readUnlockState(args);
                  const smithing::Alloy& alloy = readAlloy(args, "alloy");
                  json out = alloySupplyJson(smithing::alloySupply(alloy, state));
                  // Uses the same state as the supply check above, so the price and the supply
                  // answer rest on the same unlocks.
                  out["materialGpPerSword"] = smithing::materialGpPerSword(alloy, state);
                  return out;
                }});
  registry.add({"smithing.allocateClass",
                "the shop and items for bars of one demand class: {metal, demandClass, bars, unlocks, includeTierC}",
                [](const json& a) -> json {
                  const Args args(a, {"metal", "demandClass", "bars", "unlocks", "includeTierC"});
                  const auto metal = smithing::metalById(args.string("metal"));
                  // The lookup result is dereferenced further down without another test, so this
                  // relies on fail not returning. The ids in the message are written by hand and
                  // must be kept in step with the metals that metalById knows.
                  if (!metal) args.fail("metal", "one of bronze, iron, steel, mithril, adamant, rune");
                  const auto demandClass = smithing::demandClassById(args.string("demandClass"));
                  if (!demandClass) args.fail("demandClass", "one of odd, mandatoryTwo, flexible");
                  const double bars = args.number("bars");
                  // The first test refuses fractions such as 2.5 and also NaN, which is unequal to
                  // itself. Infinity equals its own floor and is caught by the size limit. Up to
                  // 1e12 a double holds whole numbers exactly, so the cast to 64 bits below
                  // neither rounds nor overflows.
                  if (bars != std::floor(bars) || std::abs(bars) > 1e12) {
                    args.fail("bars", "a whole number of bars no larger than 1e12");
                  }
                  return allocationJson(smithing::allocateClass(*metal, *demandClass, static_cast<std::int64_t>(bars),
                                                                readUnlockState(args)));
                }});
}

}  // namespace harthwick::dispatch
