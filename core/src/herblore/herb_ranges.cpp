/*
 * Gives the spread of herb counts around an expected value, for planted seeds and for
 * monster-killing sessions. Seed harvests are fixed lives plus negative binomial saved picks;
 * session drops are compound Poisson counts whose jumps are single herbs or whole seed harvests.
 * Both become a CountLaw, from which the percentiles and chart bars are read. A work budget shared
 * within each answer decides, in call order, which laws are exact and which are approximated from
 * cumulants.
 */
#include "harthwick/herblore/herb_ranges.hpp"

#include <algorithm>
#include <cmath>

#include "count_law.hpp"
#include "harthwick/herblore/monster_xp.hpp"

namespace harthwick::herblore {

namespace {

using counts::CountLaw;
using counts::Cumulants;
using counts::Window;

constexpr int BAR_COUNT = 24;

// NaN, infinities and negative input all become 0, so later arithmetic sees only finite counts.
double finiteAtLeastZero(double value) { return std::isfinite(value) ? std::max(0.0, value) : 0; }

HerbRange rangeOf(double expected, const CountLaw& law) {
  HerbRange out{.expected = expected, .exact = law.exact()};
  out.p10 = law.quantile(0.10);
  out.p50 = law.quantile(0.50);
  out.p90 = law.quantile(0.90);
  // Subtracting the CDF at p10 - 1 keeps p10 itself inside the range. For a point mass p10 equals
  // p90 and coverage is 1 - 0 = 1.
  out.coverage = law.cdf(out.p90) - law.cdf(out.p10 - 1);
  return out;
}

// Saved picks before r lost lives at one chance; terms of equal chance are one term.
struct SavedPicks {
  double chance;
  double r;
};

// Negative binomials with the same chance add up to one whose r is the sum, so merging is exact
// and saves a convolution. Terms with no chance to save are dropped, as their lives are already in
// seedLaw's shift.
void addTerm(std::vector<SavedPicks>& terms, SavedPicks term) {
  if (!(term.r > 0) || !(term.chance > 0)) return;
  for (auto& t : terms) {
    if (t.chance == term.chance) {
      t.r += term.r;
      return;
    }
  }
  terms.push_back(term);
}

// The seeds' lives plus the picks saved: one negative binomial per chance, convolved.
CountLaw seedLaw(double lives, const std::vector<SavedPicks>& terms, counts::WorkBudget& budget) {
  // A lone term needs no convolution, so it is exact and leaves the budget untouched.
  if (terms.size() == 1) {
    Window one = counts::negativeBinomialWindow(terms[0].r, terms[0].chance);
    one.start += lives;
    return CountLaw::ofWindow(std::move(one));
  }
  double work = 0, width = 1;
  Cumulants cumulants;
  for (const auto& t : terms) {
    const double w = counts::negativeBinomialWidth(t.r, t.chance);
    // Estimates the convolutions before building anything. Widths 10 and 20 cost 1 × 10 + 10 × 20
    // = 210, while the running width goes 1, 10, 29.
    work += width * w;
    width += w - 1;
    cumulants += counts::negativeBinomialCumulants(t.r, t.chance);
  }
  if (!budget.take(work)) return CountLaw::ofCumulants(lives, cumulants);
  // Starts as a point mass at the lives, so with no terms the count is exactly that number.
  Window sum{lives, {1.0}};
  for (const auto& t : terms) sum = counts::convolve(sum, counts::negativeBinomialWindow(t.r, t.chance));
  return CountLaw::ofWindow(std::move(sum));
}

double wholeSeeds(double seeds) { return std::floor(finiteAtLeastZero(seeds)); }

// Each chance group takes its share of the patches: r = seeds × lives × share.
void addSeedTerms(std::vector<SavedPicks>& terms, const SeedHarvest& harvest, double seeds) {
  for (std::size_t g = 0; g < harvest.groupCount; ++g) {
    const auto& group = harvest.groups[g];
    // With 10 seeds, 3 lives and 2 of 5 patches, r is 10 × 3 × 2 / 5 = 12. The product starts from
    // a double, so the share is not cut by integer division.
    addTerm(terms, {group.chanceToSave, seeds * harvest.lives * group.patches / harvest.patchCount});
  }
}

}  // namespace

namespace {

HerbRange seedRangeWithin(const Herb& herb, double seeds, const FarmingSettings& farming, counts::WorkBudget& budget) {
  const SeedHarvest harvest = seedHarvest(herb, farming);
  std::vector<SavedPicks> terms;
  addSeedTerms(terms, harvest, seeds);
  return rangeOf(seeds * expectedYieldPerSeed(herb, farming), seedLaw(seeds * harvest.lives, terms, budget));
}

}  // namespace

HerbRange seedRange(const Herb& herb, double seeds, const FarmingSettings& farming) {
  counts::WorkBudget budget;
  return seedRangeWithin(herb, wholeSeeds(seeds), farming, budget);
}

// The stacks in order, then the total, share one work budget.
SeedRanges seedRanges(std::span<const SeedStack> stacks, const FarmingSettings& farming) {
  // Earlier stacks draw first, so the total may be approximated while they are exact. A refused
  // request takes nothing, so a smaller later one can still fit.
  counts::WorkBudget budget;
  SeedRanges out;
  std::vector<SavedPicks> allTerms;
  double lives = 0, expected = 0;
  for (const SeedStack& stack : stacks) {
    const double seeds = wholeSeeds(stack.seeds);
    out.herbs.push_back(seedRangeWithin(*stack.herb, seeds, farming, budget));
    const SeedHarvest harvest = seedHarvest(*stack.herb, farming);
    // The total is built from merged terms of all stacks, not from the finished per-herb laws, so
    // herbs with equal chances share one term.
    addSeedTerms(allTerms, harvest, seeds);
    lives += seeds * harvest.lives;
    expected += out.herbs.back().expected;
    out.seeds += seeds;
  }
  out.total = rangeOf(expected, seedLaw(lives, allTerms, budget));
  return out;
}

namespace {

// One herb's drops as a compound Poisson count: `rate` events per session, each
// event a jump of `jump` herbs (1 for a herb, a seed's harvest for a seed).
struct DropEvents {
  double rate = 0;
  Window jump;  // probabilities by jump size; sizes from 1
};

// Slot k of `into` holds size k + 1, so jumps must start at 1 or above, or the index wraps. Two
// masses starting at 3 grow it to 4 slots and land in slots 2 and 3.
void addJumps(Window& into, double weight, const Window& jumps) {
  const auto end = static_cast<std::size_t>(jumps.start) + jumps.mass.size();
  if (into.mass.size() + 1 < end) into.mass.resize(end - 1);
  for (std::size_t i = 0; i < jumps.mass.size(); ++i) {
    into.mass[static_cast<std::size_t>(jumps.start) + i - 1] += weight * jumps.mass[i];
  }
}

DropEvents herbEvents(const Monster& monster, const Herb& herb, double kills, const FarmingSettings& farming) {
  double direct = 0, seeds = 0;
  for (const MonsterDrop& drop : monster.drops) {
    if (drop.herbId != herb.id) continue;
    (drop.kind == DropKind::Seed ? seeds : direct) += kills * drop.perKill;
  }
  DropEvents out{direct + seeds, {1, {}}};
  // Without events the jump stays empty, and the divisions by the rate below are avoided.
  if (!(out.rate > 0)) return out;
  addJumps(out.jump, direct / out.rate, {1, {1.0}});
  const SeedHarvest harvest = seedHarvest(herb, farming);
  for (std::size_t g = 0; g < harvest.groupCount; ++g) {
    const auto& group = harvest.groups[g];
    Window seedHerbs = counts::negativeBinomialWindow(harvest.lives, group.chanceToSave);
    seedHerbs.start += harvest.lives;
    // One seed grows in one patch, so the groups are mixed by their share of patches rather than
    // convolved.
    addJumps(out.jump, seeds / out.rate * group.patches / harvest.patchCount, seedHerbs);
  }
  return out;
}

CountLaw eventsLaw(const DropEvents& events, counts::WorkBudget& budget) {
  if (!(events.rate > 0)) return CountLaw::ofWindow({0, {1.0}});
  // Work past the exact width limit is infinite and never fits the budget, which leads to the
  // cumulants.
  if (!budget.take(counts::compoundPoissonWork(events.rate, events.jump))) {
    return CountLaw::ofCumulants(0, counts::compoundPoissonCumulants(events.rate, events.jump));
  }
  return CountLaw::ofWindow(counts::compoundPoisson(events.rate, events.jump));
}

// Covers the middle 99% with at most BAR_COUNT bars of whole-number width. From 10 to 60, 51 / 24
// rounds up to 3, giving 17 bars from 10–12 to 58–60.
std::vector<SessionBar> barsOf(const CountLaw& law) {
  const double low = law.quantile(0.005), high = law.quantile(0.995);
  const double width = std::ceil((high - low + 1) / BAR_COUNT);
  std::vector<SessionBar> out;
  for (double from = low; from <= high; from += width) {
    const double to = std::min(from + width - 1, high);
    // The last bar is cut at `high`, so it may be narrower than the others.
    out.push_back({from, to, std::max(0.0, law.cdf(to) - law.cdf(from - 1))});
  }
  return out;
}

}  // namespace

SessionRange sessionRange(const Monster& monster, double hours, double killsPerHour, const FarmingSettings& farming) {
  SessionRange out;
  out.kills = finiteAtLeastZero(hours) * finiteAtLeastZero(killsPerHour);
  const HerbDrops drops = herbDropsForKills(monster, out.kills, farming);

  // A sum of compound Poisson counts is one: all events, the jumps mixed by rate.
  DropEvents all{0, {1, {}}};
  std::vector<DropEvents> byRow;
  for (const MonsterHerbRow& row : drops.rows) {
    byRow.push_back(herbEvents(monster, *row.herb, out.kills, farming));
    all.rate += byRow.back().rate;
  }
  // Needs a second pass, because each weight divides by the finished total rate. Rows without
  // events have an empty jump and add nothing.
  for (std::size_t i = 0; i < drops.rows.size(); ++i) {
    if (all.rate > 0) addJumps(all.jump, byRow[i].rate / all.rate, byRow[i].jump);
  }
  // The total first (the chart draws it), then the rows, from one work budget.
  counts::WorkBudget budget;
  const CountLaw total = eventsLaw(all, budget);
  out.total = rangeOf(drops.totalDirectHerbs + drops.totalHerbsFromSeeds, total);
  for (std::size_t i = 0; i < drops.rows.size(); ++i) {
    out.rows.push_back({drops.rows[i].herb, rangeOf(drops.rows[i].herbsPerHour, eventsLaw(byRow[i], budget))});
  }
  out.bars = barsOf(total);
  return out;
}

}  // namespace harthwick::herblore
