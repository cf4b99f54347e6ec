#include "harthwick/xp.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

void addXpOperations(Registry& registry) {
  registry.add({"xpForLevel", "XP at the start of a level: {level}", [](const json& a) -> json {
                  return xp::xpForLevel(Args(a, {"level"}).number("level"));
                }});
  registry.add({"levelForXp", "level reached with an amount of XP: {xp}", [](const json& a) -> json {
                  return xp::levelForXp(Args(a, {"xp"}).number("xp"));
                }});
  registry.add({"experienceTable", "the XP table, entries for levels 0..99: {}", [](const json& a) -> json {
                  Args(a, {});
                  return xp::experienceTable();
                }});
  registry.add({"clampLevelInput", "a level box's value clamped to 1..99: {value}", [](const json& a) -> json {
                  return xp::clampLevelInput(Args(a, {"value"}).number("value"));
                }});
  registry.add({"clampXpInput", "an XP box's value clamped to 0..200,000,000: {value}", [](const json& a) -> json {
                  return xp::clampXpInput(Args(a, {"value"}).number("value"));
                }});
}

}  // namespace harthwick::dispatch
