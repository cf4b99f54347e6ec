/*
 * Registers the general XP and input-box operations. The handlers are small lambdas that name
 * their fields, read them as numbers and pass them to one function of the xp library, so the
 * calculation itself is done there. They keep no state between calls, and the order of
 * registration does not matter to them.
 */
#include "harthwick/xp.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

void addXpOperations(Registry& registry) {
  // The explicit json return type turns the library's plain result into the type a handler
  // returns; the lambdas below do the same.
  registry.add({"xpForLevel", "XP at the start of a level: {level}",
                [](const json& a) -> json { return xp::xpForLevel(Args(a, {"level"}).number("level")); }});
  registry.add({"levelForXp", "level reached with an amount of XP: {xp}",
                [](const json& a) -> json { return xp::levelForXp(Args(a, {"xp"}).number("xp")); }});
  registry.add({"experienceTable", "the XP table, entries for levels 0..99: {}", [](const json& a) -> json {
                  // Takes no fields; the object is built and dropped for its constructor alone.
                  Args(a, {});
                  return xp::experienceTable();
                }});
  registry.add({"clampLevelInput", "a level box's value clamped to 1..99: {value}",
                [](const json& a) -> json { return xp::clampLevelInput(Args(a, {"value"}).number("value")); }});
  registry.add({"clampIntegerInput", "a whole-number box's value floored, then clamped: {value, min, max}",
                [](const json& a) -> json {
                  const Args args(a, {"value", "min", "max"});
                  // The three values have the same type, so swapping two of them would still
                  // compile. Order is value, lower bound, upper bound.
                  return xp::clampIntegerInput(args.number("value"), args.number("min"), args.number("max"));
                }});
  registry.add({"goalProgress",
                "how far gained XP goes from the current level toward the target: {currentLevel, targetLevel, "
                "gainedXp}",
                [](const json& a) -> json {
                  const Args args(a, {"currentLevel", "targetLevel", "gainedXp"});
                  // Passed by position as well: current level, target level, then gained XP.
                  const auto g = xp::goalProgress(args.number("currentLevel"), args.number("targetLevel"),
                                                  args.number("gainedXp"));
                  return {{"startXp", g.startXp},
                          {"goalXp", g.goalXp},
                          {"levelReached", g.levelReached},
                          {"neededXp", g.neededXp},
                          {"xpToGo", g.xpToGo},
                          {"towardGoalXp", g.towardGoalXp},
                          {"progressPercent", g.progressPercent}};
                }});
  registry.add({"clampXpInput", "an XP box's value clamped to 0..200,000,000: {value}",
                [](const json& a) -> json { return xp::clampXpInput(Args(a, {"value"}).number("value")); }});
}

}  // namespace harthwick::dispatch
