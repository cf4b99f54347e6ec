// The herb ranges of banked seeds and of a farming session as JSON.
#pragma once

#include "args.hpp"
#include "harthwick/herblore/herb_ranges.hpp"

namespace harthwick::dispatch::herblore_json {

// {expected, p10, p50, p90, coverage, exact}
json toJson(const herblore::HerbRange& range);
json toJson(const herblore::SessionRange& session);

}  // namespace harthwick::dispatch::herblore_json
