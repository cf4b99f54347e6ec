/*
 * Turns herb ranges into JSON, where a session reuses the single-range form for its total and for
 * each herb row, and figures go through `number` so that whole values come out as integers.
 */
#include "herb_range_json.hpp"

#include "herblore_json.hpp"

namespace harthwick::dispatch::herblore_json {

json toJson(const herblore::HerbRange& range) {
  return {{"expected", number(range.expected)}, {"p10", number(range.p10)},           {"p50", number(range.p50)},
          {"p90", number(range.p90)},           {"coverage", number(range.coverage)}, {"exact", range.exact}};
}

// The herb's id and name are added to the range object itself, not nested beside it; `row.herb`
// must not be null.
json toJson(const herblore::SessionRange& session) {
  json rows = json::array();
  for (const auto& row : session.rows) {
    json entry = toJson(row.herbs);
    entry["herbId"] = std::string(row.herb->id);
    entry["herbName"] = std::string(row.herb->name);
    rows.push_back(std::move(entry));
  }
  json bars = json::array();
  for (const auto& bar : session.bars) {
    bars.push_back({{"from", number(bar.from)}, {"to", number(bar.to)}, {"probability", number(bar.probability)}});
  }
  return {{"kills", number(session.kills)},
          {"rows", std::move(rows)},
          {"total", toJson(session.total)},
          {"bars", std::move(bars)}};
}

}  // namespace harthwick::dispatch::herblore_json
