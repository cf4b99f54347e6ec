// The load rules of the Smithing settings: whatever does not fit becomes the default.
#include <cmath>
#include <limits>

#include "harthwick/xp.hpp"
#include "smithing_json.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {

// A finite number, rounded down and limited to lo..hi; anything else gives the default.
int clampInt(const json* value, int lo, int hi, int fallback) {
  const double x = value && value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
  return static_cast<int>(xp::clampInteger(x, lo, hi, fallback));
}

bool asBoolean(const json* value) { return value && value->is_boolean() && value->get<bool>(); }

// The position of a string value in `allowed`, else `fallback`.
template <std::size_t N>
std::size_t oneOf(const json* value, const std::array<std::string_view, N>& allowed, std::size_t fallback) {
  if (!value || !value->is_string()) return fallback;
  const auto& text = value->get_ref<const std::string&>();
  for (std::size_t i = 0; i < N; ++i)
    if (allowed[i] == text) return i;
  return fallback;
}

std::array<std::string_view, 3> sortIds() { return {SORT_OPTIONS[0].id, SORT_OPTIONS[1].id, SORT_OPTIONS[2].id}; }

}  // namespace

SmithingSettings readSmithingSettings(const json& arguments) {
  const Args args(arguments, {"currentLevel", "currentXp", "xpMode", "targetLevel", "mouldPreset", "customMouldScore",
                              "mistakes", "grog", "unlocks", "includeTierC", "ownedBars", "selections", "sortBy",
                              "secondsPerVisit", "blastFurnacePenalty", "blastFurnaceCoalBag", "blastFurnaceGauntlets",
                              "blastFurnaceCharos", "blastFurnaceBar"});
  SmithingSettings s;
  s.currentLevel = clampInt(args.optional("currentLevel"), 1, xp::MAX_LEVEL, s.currentLevel);
  if (const json* v = args.optional("currentXp"); v && v->is_number() && std::isfinite(v->get<double>())) {
    s.currentXp = clampInt(v, 0, xp::XP_INPUT_MAX, 0);
  }
  s.xpMode = asBoolean(args.optional("xpMode"));
  s.targetLevel = clampInt(args.optional("targetLevel"), 1, xp::MAX_LEVEL, s.targetLevel);
  s.mouldPreset = static_cast<MouldPreset>(oneOf(args.optional("mouldPreset"), MOULD_PRESET_IDS, 0));
  s.customMouldScore = clampInt(args.optional("customMouldScore"), MOULD_SCORE_MIN, MOULD_SCORE_MAX, 0);
  s.mistakes = clampInt(args.optional("mistakes"), 0, MISTAKES_MAX, 0);
  s.grog = asBoolean(args.optional("grog"));
  if (const json* v = args.optional("unlocks"); v && v->is_array()) {
    for (const auto& entry : *v) {
      if (!entry.is_string()) continue;
      if (auto unlock = unlockById(entry.get_ref<const std::string&>())) s.unlocks = s.unlocks.with(*unlock);
    }
  }
  s.includeTierC = asBoolean(args.optional("includeTierC"));
  if (const json* v = args.optional("ownedBars"); v && v->is_object()) {
    for (Metal metal : METALS) {
      auto at = v->find(metalId(metal));
      if (at == v->end() || !at->is_number() || !std::isfinite(at->get<double>())) continue;
      s.ownedBars[metalIndex(metal)] = clampInt(&*at, 0, OWNED_BARS_MAX, 0);
    }
  }
  if (const json* v = args.optional("selections"); v && v->is_object()) {
    for (std::size_t band = 0; band < BAND_KEYS.size(); ++band) {
      auto at = v->find(BAND_KEYS[band]);
      if (at == v->end() || !at->is_string()) continue;
      s.selections[band] = alloyById(at->get_ref<const std::string&>());
    }
  }
  s.sortBy = static_cast<SortBy>(oneOf(args.optional("sortBy"), sortIds(), 0));
  s.secondsPerVisit =
      clampInt(args.optional("secondsPerVisit"), SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX, SECONDS_PER_VISIT);
  s.blastFurnacePenalty = clampInt(args.optional("blastFurnacePenalty"), PENALTY_MIN, PENALTY_MAX, DEFAULT_PENALTY);
  s.blastFurnaceCoalBag = asBoolean(args.optional("blastFurnaceCoalBag"));
  s.blastFurnaceGauntlets = asBoolean(args.optional("blastFurnaceGauntlets"));
  s.blastFurnaceCharos = asBoolean(args.optional("blastFurnaceCharos"));
  if (const json* v = args.optional("blastFurnaceBar"); v && v->is_string()) {
    s.blastFurnaceBar = blastFurnaceBarById(v->get_ref<const std::string&>());
  }
  return s;
}

json smithingSettingsJson(const SmithingSettings& s) {
  json unlocks = json::array();
  for (const auto& info : UNLOCKS)
    if (s.unlocks.has(info.unlock)) unlocks.push_back(info.id);
  json owned = json::object();
  for (Metal metal : METALS)
    if (const auto& count = s.ownedBars[metalIndex(metal)]) owned[std::string(metalId(metal))] = *count;
  json selections = json::object();
  for (std::size_t band = 0; band < BAND_KEYS.size(); ++band)
    if (s.selections[band]) selections[std::string(BAND_KEYS[band])] = s.selections[band]->id;
  return {
      {"currentLevel", s.currentLevel},
      {"currentXp", s.currentXp ? json(*s.currentXp) : json(nullptr)},
      {"xpMode", s.xpMode},
      {"targetLevel", s.targetLevel},
      {"mouldPreset", MOULD_PRESET_IDS[static_cast<std::size_t>(s.mouldPreset)]},
      {"customMouldScore", s.customMouldScore},
      {"mistakes", s.mistakes},
      {"grog", s.grog},
      {"unlocks", unlocks},
      {"includeTierC", s.includeTierC},
      {"ownedBars", owned},
      {"selections", selections},
      {"sortBy", SORT_OPTIONS[static_cast<std::size_t>(s.sortBy)].id},
      {"secondsPerVisit", s.secondsPerVisit},
      {"blastFurnacePenalty", s.blastFurnacePenalty},
      {"blastFurnaceCoalBag", s.blastFurnaceCoalBag},
      {"blastFurnaceGauntlets", s.blastFurnaceGauntlets},
      {"blastFurnaceCharos", s.blastFurnaceCharos},
      {"blastFurnaceBar", s.blastFurnaceBar ? json(s.blastFurnaceBar->id) : json(nullptr)},
  };
}

json smithingSettingsFieldsJson() {
  json fields = json::array();
  const json defaults = smithingSettingsJson(SmithingSettings{});
  for (const auto& field : SMITHING_SETTINGS_FIELDS)
    fields.push_back({{"field", field.field}, {"storageKey", field.storageKey}, {"default", defaults.at(field.field)}});
  return fields;
}

}  // namespace harthwick::dispatch
