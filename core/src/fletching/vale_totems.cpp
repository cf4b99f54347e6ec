/*
 * Works out how fast totems give XP with one log type and how much is left to a target level.
 * calculateValeTotemRates fills the banked rates and, for logs that can be chopped on the way, the
 * self-sufficient ones. valeTotemsPlanRow adds the hours and logs still needed in both modes, and
 * valeTotemRowCellValues picks one mode's figures out of a finished row. The modes share the shape
 * of a run and differ in cycle time and in when decorations count.
 */
#include "harthwick/fletching/vale_totems.hpp"

#include <algorithm>
#include <cmath>

#include "harthwick/numbers.hpp"
#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::fletching {

using xp::clampInteger;

namespace {

double xpPerRunWithDecorations(const ValeTotemLog& log, int totemsPerRun) {
  return totemsPerRun * (log.xpPerTotem + DECORATIONS_PER_TOTEM * log.decorationItemXp);
}

// Logs to carve the remaining XP at a mode's XP per log.
std::int64_t logsFor(double remaining, double xpPerRun, int logsPerRun) {
  const double xpPerLog = xpPerRun / logsPerRun;
  // Written as a negated comparison so that NaN is caught along with zero and negative values.
  if (!(xpPerLog > 0)) return 0;
  // Rounds up, since part of a log cannot be used: 500 XP per run over 25 logs is 20 XP per log,
  // so 1,010 XP needs 50.5 and gives 51. The finite check comes before the cast because casting
  // infinity or NaN to an integer is undefined.
  return static_cast<std::int64_t>(finiteOrZero(std::ceil(remaining / xpPerLog)));
}

double hoursFor(double remaining, double xpPerHour) { return xpPerHour > 0 ? finiteOrZero(remaining / xpPerHour) : 0; }

}  // namespace

ValeTotemRates calculateValeTotemRates(const ValeTotemLog& log, const ValeTotemRateOptions& options) {
  // Holds just what both modes share: totems, logs and seconds per run. The remaining fields are
  // filled in separately for each mode.
  ValeTotemBankedRates shape;
  shape.totemsPerRun = options.logBasket ? TOTEMS_PER_RUN_FULL : TOTEMS_PER_RUN_PARTIAL;
  shape.runSeconds = options.logBasket
                         ? (options.fletchingKnife ? RUN_SECONDS_FULL_WITH_KNIFE : RUN_SECONDS_FULL)
                         : (options.fletchingKnife ? RUN_SECONDS_PARTIAL_WITH_KNIFE : RUN_SECONDS_PARTIAL);
  shape.logsPerRun = shape.totemsPerRun * LOGS_PER_TOTEM;

  ValeTotemRates rates;
  ValeTotemBankedRates& banked = rates.banked;
  banked = shape;
  banked.xpPerRun = finiteOrZero(options.bankedDecorations ? xpPerRunWithDecorations(log, shape.totemsPerRun)
                                                           : shape.totemsPerRun * log.xpPerTotem);
  banked.cycleSeconds = shape.runSeconds + BANKING_SECONDS_PER_RUN;
  banked.runsPerHour = finiteOrZero(3600 / banked.cycleSeconds);
  banked.fletchingXpPerHour = finiteOrZero(banked.runsPerHour * banked.xpPerRun);

  // An early return leaves selfSufficient empty, which later means null in JSON and unset cells.
  // Redwood is left out by id, whatever its flag says.
  if (!log.choppableInValley || log.id == "redwood") return rates;

  // Chopping in the valley: no guild, no boost.
  const double level = clampInteger(options.woodcuttingLevel, 1, xp::MAX_LEVEL, woodcutting::WOODCUTTING_LEVEL_DEFAULT);
  // An unknown axe id becomes the default before the usable axe is resolved for the level.
  const std::string_view chosen =
      woodcutting::WOODCUTTING_AXE_BY_ID.contains(options.axe) ? options.axe : woodcutting::AXE_DEFAULT;
  const std::string_view axeUsed = woodcutting::resolveEffectiveWoodcuttingAxe(level, chosen);
  const double p = woodcutting::woodcuttingSuccessChance(level, axeUsed, log.id);

  ValeTotemSelfSufficientRates self;
  // Copies the shared run shape into the base part of the record. Copying `banked` instead would
  // bring along its cycle time and XP, which follow other rules.
  static_cast<ValeTotemBankedRates&>(self) = shape;
  self.chopRatePerHour = finiteOrZero(woodcutting::ROLLS_PER_HOUR * p);
  // Seconds to chop one run's logs: 25 logs at 500 an hour take 3600 * 25 / 500 = 180 seconds.
  self.gatherSecondsPerRun = finiteOrZero(3600 * shape.logsPerRun / self.chopRatePerHour);
  self.cycleSeconds = finiteOrZero(shape.runSeconds + self.gatherSecondsPerRun);
  self.runsPerHour = finiteOrZero(3600 / self.cycleSeconds);
  // Decorations always count when the logs are chopped on the way.
  self.xpPerRun = finiteOrZero(xpPerRunWithDecorations(log, shape.totemsPerRun));
  self.fletchingXpPerHour = finiteOrZero(self.runsPerHour * self.xpPerRun);
  self.logsChoppedPerHour = finiteOrZero(self.runsPerHour * shape.logsPerRun);
  self.woodcuttingXpPerHour = finiteOrZero(self.logsChoppedPerHour * log.woodcuttingXpPerLog);
  // Just a flag: the rates are filled in even when the level is too low for this log, so a reader
  // has to check it.
  self.woodcuttingEligible = level >= log.woodcuttingLevel;
  rates.selfSufficient = self;
  return rates;
}

ValeTotemsPlanRow valeTotemsPlanRow(const ValeTotemLog& log, double currentXp, double targetLevel,
                                    const ValeTotemRateOptions& options) {
  ValeTotemsPlanRow row;
  // The row keeps the address of `log`, so the log must outlive it. Pass a table entry, not a
  // temporary.
  row.totemLog = &log;
  row.rates = calculateValeTotemRates(log, options);
  const double startXp = clampInteger(currentXp, 0, xp::XP_INPUT_MAX, 0);
  const double target = clampInteger(targetLevel, 1, xp::MAX_LEVEL, 1);
  // A target already passed leaves 0 and not a negative amount, which then gives 0 hours and 0
  // logs.
  const double remaining = std::max(0.0, static_cast<double>(xp::xpForLevel(target)) - startXp);

  const auto& banked = row.rates.banked;
  row.hoursToTarget.banked = hoursFor(remaining, banked.fletchingXpPerHour);
  row.logsToTarget.banked = logsFor(remaining, banked.xpPerRun, banked.logsPerRun);
  if (const auto& self = row.rates.selfSufficient) {
    row.hoursToTarget.selfSufficient = hoursFor(remaining, self->fletchingXpPerHour);
    row.logsToTarget.selfSufficient = logsFor(remaining, self->xpPerRun, self->logsPerRun);
  }
  row.fletchingEligible = xp::levelForXp(currentXp) >= log.fletchingLevel;
  return row;
}

ValeTotemCellValues valeTotemRowCellValues(const ValeTotemsPlanRow& row, SupplyMode mode) {
  ValeTotemCellValues cells;
  // Gathering time and Woodcutting XP are not set in this mode, so those two cells keep their
  // initial values.
  if (mode == SupplyMode::Banked) {
    const auto& banked = row.rates.banked;
    cells.xpPerRun = banked.xpPerRun;
    cells.cycleSeconds = banked.cycleSeconds;
    cells.runsPerHour = banked.runsPerHour;
    cells.fletchingXpPerHour = banked.fletchingXpPerHour;
    cells.logsToTarget = row.logsToTarget.banked;
    cells.hoursToTarget = row.hoursToTarget.banked;
    return cells;
  }
  const auto& self = row.rates.selfSufficient;
  // Without self-sufficient rates the cells are returned as they were created, with nothing filled
  // in.
  if (!self) return cells;
  cells.xpPerRun = self->xpPerRun;
  cells.cycleSeconds = self->cycleSeconds;
  cells.runsPerHour = self->runsPerHour;
  cells.fletchingXpPerHour = self->fletchingXpPerHour;
  cells.gatherSecondsPerRun = self->gatherSecondsPerRun;
  cells.woodcuttingXpPerHour = self->woodcuttingXpPerHour;
  cells.logsToTarget = row.logsToTarget.selfSufficient;
  cells.hoursToTarget = row.hoursToTarget.selfSufficient;
  return cells;
}

}  // namespace harthwick::fletching
