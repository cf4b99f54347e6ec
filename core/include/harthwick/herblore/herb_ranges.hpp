// How far the herb counts of banked seeds and of a farming session spread
// around their expected values: the counts 8 runs in 10 fall between.
#pragma once

#include <span>
#include <vector>

#include "harthwick/herblore/monsters.hpp"
#include "harthwick/herblore/seed_yield.hpp"

namespace harthwick::herblore {

struct HerbRange {
  double expected = 0;  // the expected count, as the pages show it
  // The smallest counts whose cumulative probability reaches 0.10, 0.50 and 0.90.
  double p10 = 0;
  double p50 = 0;
  double p90 = 0;
  double coverage = 1;  // P(p10 <= herbs <= p90)
  bool exact = true;    // false: from the cumulant approximation, past the exact work limit
};

// Herbs grown from `seeds` seeds (a whole number) of one herb. The seeds are
// planted over the chosen patches in proportion to each chance's share of them.
HerbRange seedRange(const Herb& herb, double seeds, const FarmingSettings& farming);

struct SeedStack {
  const Herb* herb;
  double seeds;
};

struct SeedRanges {
  std::vector<HerbRange> herbs;  // one per stack, in order
  double seeds = 0;
  HerbRange total;  // every stack's herbs together
};

SeedRanges seedRanges(std::span<const SeedStack> stacks, const FarmingSettings& farming);

struct SessionBar {
  double from = 0;  // herbs, both ends included
  double to = 0;
  double probability = 0;
};

struct SessionHerbRange {
  const Herb* herb;
  HerbRange herbs;
};

struct SessionRange {
  double kills = 0;
  std::vector<SessionHerbRange> rows;  // in the order of the monster result's rows
  HerbRange total;
  std::vector<SessionBar> bars;  // the total, from its 0.5 % point to its 99.5 % point
};

// A session of hours × killsPerHour kills: each drop entry's count is Poisson
// with mean kills × perKill, taken as independent of the others; each dropped
// seed grows its own negative binomial number of herbs.
SessionRange sessionRange(const Monster& monster, double hours, double killsPerHour, const FarmingSettings& farming);

}  // namespace harthwick::herblore
