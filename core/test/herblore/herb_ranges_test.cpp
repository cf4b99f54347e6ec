/*
 * Checks the P10, P50 and P90 of herb counts against results found in other ways: values worked by
 * hand, a brute-force sum of probabilities, and simulated harvests. A harvest gives one herb for
 * each life plus the picks that cost no life, and those extra picks follow a negative binomial
 * law; monster drops add a Poisson number of items on top. Patches with different bonuses form
 * separate chance groups whose laws are convolved. Above a work limit the library switches to an
 * approximation, which is compared with the exact law on both sides of that limit.
 */
#include "harthwick/herblore/herb_ranges.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "harthwick/herblore/monster_xp.hpp"
#include "herblore/count_law.hpp"

namespace hb = harthwick::herblore;
namespace counts = hb::counts;

namespace {

// Elite Kandarin and hard Kourend over all ten patches: three chances (7, 1 and 2 patches).
const hb::FarmingSettings MIXED{.kandarinDiary = hb::KandarinDiary::Elite, .kourendHardDiary = true};

// The P10/P50/P90 and coverage of a probability list over 0, 1, 2, …
struct Read {
  double p10, p50, p90, coverage;
};

// A quantile is the first count at which the running sum reaches p. The list must hold at least
// 0.9 of the probability, since the coverage loop reads every entry up to P90.
Read readOff(const std::vector<double>& mass) {
  const auto quantile = [&](double p) {
    double sum = 0;
    for (std::size_t n = 0; n < mass.size(); ++n) {
      if ((sum += mass[n]) >= p) return static_cast<double>(n);
    }
    return static_cast<double>(mass.size());
  };
  Read out{quantile(0.1), quantile(0.5), quantile(0.9), 0};
  // Both ends are included. The sum up to P90 is at least 0.9 and the sum below P10 is less than
  // 0.1, so the coverage exceeds 0.8 and is often well above it for small counts.
  for (auto n = static_cast<std::size_t>(out.p10); n <= static_cast<std::size_t>(out.p90); ++n) out.coverage += mass[n];
  return out;
}

// The negative binomial's mass by its formula, over 0 … size - 1.
std::vector<double> negativeBinomialByFormula(double r, double chance, std::size_t size) {
  std::vector<double> out(size);
  for (std::size_t k = 0; k < size; ++k) {
    const double kd = static_cast<double>(k);
    // Works in logarithms because the gamma terms would overflow for large counts, and uses lgamma
    // because r need not be whole. The chance must lie strictly between 0 and 1. With r = 3 and
    // chance 26/256, k = 1 gives 3 × 0.725 × 0.1016, about 0.221.
    out[k] = std::exp(std::lgamma(kd + r) - std::lgamma(r) - std::lgamma(kd + 1) + r * std::log1p(-chance) +
                      kd * std::log(chance));
  }
  return out;
}

std::vector<double> convolveAll(const std::vector<double>& a, const std::vector<double>& b) {
  // Neither list may be empty. Nothing is trimmed, so the length grows with every call, which is
  // fine for the small cases here.
  std::vector<double> out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

// The herbs of `seeds` seeds over every chance group of the harvest, by brute force from 0.
std::vector<double> seedHerbsByBruteForce(const hb::SeedHarvest& harvest, double seeds, std::size_t size) {
  // Puts all the probability at seeds × lives, the fewest herbs possible, because each lost life
  // still yields the herb of its pick. The groups below only add saved picks on top of that.
  std::vector<double> sum(static_cast<std::size_t>(seeds * harvest.lives) + 1);
  sum.back() = 1;
  for (std::size_t g = 0; g < harvest.groupCount; ++g) {
    // The lives are shared out by patch count, as if the seeds were spread evenly, so r can be a
    // fraction. Each group's list is cut off at size entries, which therefore has to reach far
    // into the tail.
    const double r = seeds * harvest.lives * harvest.groups[g].patches / harvest.patchCount;
    sum = convolveAll(sum, negativeBinomialByFormula(r, harvest.groups[g].chanceToSave, size));
  }
  return sum;
}

// One seed planted and picked until its lives are gone.
int harvestOnce(int lives, double chance, std::mt19937_64& rng) {
  std::bernoulli_distribution saved(chance);
  int herbs = 0;
  // Every pick gives a herb, and only a failed save costs a life, so the result is never below the
  // number of lives. A chance of 1 would never end.
  while (lives > 0) {
    ++herbs;
    if (!saved(rng)) --lives;
  }
  return herbs;
}

double simulatedCoverage(const hb::HerbRange& range, const std::vector<double>& runs) {
  const auto inside =
      std::count_if(runs.begin(), runs.end(), [&](double h) { return h >= range.p10 && h <= range.p90; });
  return static_cast<double>(inside) / static_cast<double>(runs.size());
}

// At a coverage near 0.8 the standard error over 20,000 runs is about 0.0028, so the tolerance of
// 0.01 in the simulations leaves more than three standard errors.
constexpr int RUNS = 20'000;

}  // namespace

TEST(HerbRanges, QuantilesWorkedByHand) {
  // For the single guam seed, 3 herbs already have probability 0.725, which passes both 0.1 and
  // 0.5. Adding 0.221 for 4 herbs gives 0.946, which passes 0.9, hence 3, 3 and 4.
  const struct {
    const char* name;
    const char* herb;
    double seeds;
    hb::FarmingSettings farming;
    double p10, p50, p90;
  } cases[] = {
      // 3 lives, chance 26/256: P(0 saved) = (230/256)^3 = 0.725, P(1 saved) = 0.221.
      {"one guam seed, 3 lives, 26/256",
       "guam",
       1,
       {.farmingLevel = 1, .compost = hb::Compost::None, .magicSecateurs = false},
       3,
       3,
       4},
      {"100 ranarr seeds, 6 lives, 89/256", "ranarr", 100, {}, 892, 919, 948},
      {"the example bank's 60 ranarr seeds", "ranarr", 60, {}, 530, 552, 574},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const hb::Herb& herb = *hb::herbById(c.herb);
    const hb::HerbRange range = hb::seedRange(herb, c.seeds, c.farming);
    // The expected value is compared exactly, so the range must show the same figure as the yield
    // calculation and not a mean recomputed from the probabilities.
    EXPECT_EQ(range.expected, c.seeds * hb::expectedYieldPerSeed(herb, c.farming));
    EXPECT_EQ(range.p10, c.p10);
    EXPECT_EQ(range.p50, c.p50);
    EXPECT_EQ(range.p90, c.p90);
    EXPECT_TRUE(range.exact);
  }
  const hb::HerbRange none = hb::seedRange(*hb::herbById("ranarr"), 0, {});
  EXPECT_EQ(none.p10, 0);
  EXPECT_EQ(none.p90, 0);
  // Zero seeds mean a certain result of 0 herbs, so the range holds everything and its coverage is
  // 1.
  EXPECT_EQ(none.coverage, 1);
}

TEST(HerbRanges, MixedPatchesAreExactAgainstBruteForce) {
  hb::FarmingSettings twoPatches{.kandarinDiary = hb::KandarinDiary::Elite};
  twoPatches.herbPatches.add(hb::HerbPatch::Falador).add(hb::HerbPatch::Catherby);
  const hb::FarmingSettings everyBonus{.compost = hb::Compost::Super,
                                       .farmingCape = true,
                                       .attasPlant = true,
                                       .kandarinDiary = hb::KandarinDiary::Hard,
                                       .kourendHardDiary = true};
  const struct {
    const char* herb;
    hb::FarmingSettings farming;
    double seeds;
  } cases[] = {{"ranarr", twoPatches, 1},
               {"ranarr", twoPatches, 7},
               {"torstol", everyBonus, 3},
               {"torstol", everyBonus, 40},
               {"guam", MIXED, 13},
               // One seed over ten patches: the one-patch group's r = 3 × 1/10 is below 1.
               {"guam", MIXED, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.herb) + " × " + std::to_string(c.seeds));
    const hb::Herb& herb = *hb::herbById(c.herb);
    const hb::SeedHarvest harvest = hb::seedHarvest(herb, c.farming);
    // With a single chance group there would be nothing to convolve and the comparison would miss
    // the mixed case, so the settings must really give different chances.
    ASSERT_GT(harvest.groupCount, 1u);
    // 800 entries are ample for the largest case, 40 torstol seeds with 5 lives each, which starts
    // at 200 herbs.
    const Read brute = readOff(seedHerbsByBruteForce(harvest, c.seeds, 800));
    const hb::HerbRange range = hb::seedRange(herb, c.seeds, c.farming);
    EXPECT_TRUE(range.exact);
    EXPECT_EQ(range.p10, brute.p10);
    EXPECT_EQ(range.p50, brute.p50);
    EXPECT_EQ(range.p90, brute.p90);
    EXPECT_NEAR(range.coverage, brute.coverage, 1e-9);
  }
}

// Past the exact work limit the quantiles come from the first three cumulants
// (an Edgeworth-corrected normal): within 1 herb of the exact ones near the bound.
TEST(HerbRanges, TheApproximationPastTheBoundIsWithinOneHerb) {
  const hb::Herb& ranarr = *hb::herbById("ranarr");
  double bound = 0;  // the first seed count (in steps of 100) past the limit
  // Stops at the first count that the library no longer treats as exact. If no count up to 10,000
  // did so, bound would stay 0 and fail the check below.
  for (double seeds = 100; seeds <= 10'000 && bound == 0; seeds += 100) {
    if (!hb::seedRange(ranarr, seeds, MIXED).exact) bound = seeds;
  }
  // At these settings the bound lies at 700 to 800 seeds.
  EXPECT_EQ(bound, 800);

  const hb::SeedHarvest harvest = hb::seedHarvest(ranarr, MIXED);
  for (const double seeds : {bound - 100, bound, 2 * bound}) {
    SCOPED_TRACE(seeds);
    // Both laws are built here from their parts, which bypasses the work limit, so an exact answer
    // exists at the bound and at twice the bound as well. The starting window is the certain one
    // herb per life.
    counts::Window exact{seeds * harvest.lives, {1.0}};
    counts::Cumulants cumulants;
    for (std::size_t g = 0; g < harvest.groupCount; ++g) {
      const double r = seeds * harvest.lives * harvest.groups[g].patches / harvest.patchCount;
      exact = counts::convolve(exact, counts::negativeBinomialWindow(r, harvest.groups[g].chanceToSave));
      // Cumulants of independent counts add up, so the groups can simply be summed where the exact
      // law needs a convolution.
      cumulants += counts::negativeBinomialCumulants(r, harvest.groups[g].chanceToSave);
    }
    const auto exactLaw = counts::CountLaw::ofWindow(exact);
    // The cumulants describe only the saved picks, so the herbs that come with the lives are
    // passed separately as a fixed shift.
    const auto approximate = counts::CountLaw::ofCumulants(seeds * harvest.lives, cumulants);
    for (const double p : {0.1, 0.5, 0.9}) EXPECT_LE(std::abs(exactLaw.quantile(p) - approximate.quantile(p)), 1) << p;
  }

  // The same for a compound Poisson count near its own bound: 2,000 herb drops and
  // 1,000 seeds of up to 60 herbs an hour, by the rate where its work reaches the limit.
  counts::Window jump{1, std::vector<double>(60)};
  // The window starts at 1, so index 0 is a jump of one herb. Herb drops are 2,000 of the 3,000
  // events, hence two thirds.
  jump.mass[0] = 2.0 / 3;
  const counts::Window seed = counts::negativeBinomialWindow(6, 89 / 256.0);
  // A seed that saves i picks gives 6 + i herbs, which is index i + 5 in a window starting at 1.
  // The division by 3 is the seeds' share of the events, and the tail beyond the list is left out.
  for (std::size_t i = 0; i < seed.mass.size() && i + 6 < jump.mass.size(); ++i) jump.mass[i + 5] += seed.mass[i] / 3;
  // Grows in steps of 1.25 for as long as the next step stays within the limit, so the final rate
  // is just below it and twice the rate is beyond it.
  double rate = 100;
  while (counts::compoundPoissonWork(rate * 1.25, jump) <= counts::EXACT_WORK_LIMIT) rate *= 1.25;
  for (const double r : {rate, 2 * rate}) {
    const auto exactLaw = counts::CountLaw::ofWindow(counts::compoundPoisson(r, jump));
    const auto approximate = counts::CountLaw::ofCumulants(0, counts::compoundPoissonCumulants(r, jump));
    for (const double p : {0.1, 0.5, 0.9}) EXPECT_LE(std::abs(exactLaw.quantile(p) - approximate.quantile(p)), 1) << p;
  }
}

// 20,000 simulated harvests land within [P10, P90] as often as the exact coverage says.
TEST(HerbRanges, SimulatedSeedsLandInTheRangeAsOftenAsItsCoverageSays) {
  const hb::Herb& ranarr = *hb::herbById("ranarr");
  const hb::SeedHarvest harvest = hb::seedHarvest(ranarr, MIXED);
  // Ten seeds on ten patches make the model and the simulation agree exactly: the groups get 7, 1
  // and 2 whole seeds, so each r is a whole number of lives.
  const double seeds = 10;  // one seed at each of the ten patches
  const hb::HerbRange range = hb::seedRange(ranarr, seeds, MIXED);
  ASSERT_TRUE(range.exact);

  // Each patch's chance, in patch order.
  std::vector<double> chances;
  for (std::size_t i = 0; i < hb::HERB_PATCH_COUNT; ++i) {
    // With one patch selected the harvest has a single group, so groups[0] is that patch's own
    // chance.
    hb::FarmingSettings one = MIXED;
    one.herbPatches = hb::HerbPatchSet{}.add(static_cast<hb::HerbPatch>(i));
    chances.push_back(hb::seedHarvest(ranarr, one).groups[0].chanceToSave);
  }
  // A fixed seed makes the run repeatable on one platform. The standard does not fix how the
  // distributions use the engine, so another standard library may give slightly different counts.
  std::mt19937_64 rng(43);
  std::vector<double> runs;
  for (int run = 0; run < RUNS; ++run) {
    double herbs = 0;
    for (int s = 0; s < seeds; ++s) herbs += harvestOnce(harvest.lives, chances[static_cast<std::size_t>(s) % 10], rng);
    runs.push_back(herbs);
  }
  EXPECT_NEAR(simulatedCoverage(range, runs), range.coverage, 0.01);
}

TEST(HerbRanges, SimulatedSessionsLandInTheRangeAsOftenAsItsCoverageSays) {
  const hb::Monster& spectre = *hb::findMonster(2);  // grimy herbs and seeds
  const double hours = 0.1, killsPerHour = 333;      // 33.3 kills
  const hb::SessionRange session = hb::sessionRange(spectre, hours, killsPerHour, MIXED);
  ASSERT_TRUE(session.total.exact);
  EXPECT_DOUBLE_EQ(session.kills, 33.3);

  std::mt19937_64 rng(4343);
  // Here each dropped seed goes to a patch picked at random, unlike the test above, where the
  // seeds are shared out evenly.
  std::uniform_int_distribution<std::size_t> patch(0, hb::HERB_PATCH_COUNT - 1);
  std::vector<double> runs;
  for (int run = 0; run < RUNS; ++run) {
    double herbs = 0;
    for (const hb::MonsterDrop& drop : spectre.drops) {
      const hb::Herb* herb = hb::herbById(drop.herbId);
      if (!herb) continue;
      // Each drop gets its own Poisson count with mean kills × perKill, so a fractional kill count
      // such as 33.3 needs no rounding.
      std::poisson_distribution<int> count(session.kills * drop.perKill);
      const int items = count(rng);
      if (drop.kind != hb::DropKind::Seed) {
        // A grimy herb counts as one herb as it is, while a seed has to be grown and picked first.
        herbs += items;
        continue;
      }
      for (int s = 0; s < items; ++s) {
        hb::FarmingSettings one = MIXED;
        one.herbPatches = hb::HerbPatchSet{}.add(static_cast<hb::HerbPatch>(patch(rng)));
        const hb::SeedHarvest at = hb::seedHarvest(*herb, one);
        herbs += harvestOnce(at.lives, at.groups[0].chanceToSave, rng);
      }
    }
    runs.push_back(herbs);
  }
  EXPECT_NEAR(simulatedCoverage(session.total, runs), session.total.coverage, 0.01);
}

TEST(HerbRanges, SessionExpectedValuesAreThePagesFigures) {
  const hb::Monster& spectre = *hb::findMonster(2);
  const hb::SessionRange session = hb::sessionRange(spectre, 2.5, 250, {});
  // 2.5 hours at 250 kills make 625 kills. Passing 625 as the hourly rate makes the hourly figures
  // of monsterResult equal the totals of the session, so they can be compared exactly.
  const hb::MonsterResult result = hb::monsterResult(spectre, 625, {}, {});
  EXPECT_EQ(session.total.expected, result.totalHerbsPerHour);
  ASSERT_EQ(session.rows.size(), result.rows.size());
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    // Rows are paired by index, so the session must keep the order of monsterResult.
    EXPECT_EQ(session.rows[i].herb, result.rows[i].herb);
    EXPECT_EQ(session.rows[i].herbs.expected, result.rows[i].herbsPerHour);
    EXPECT_LE(session.rows[i].herbs.p10, session.rows[i].herbs.p50);
    EXPECT_LE(session.rows[i].herbs.p50, session.rows[i].herbs.p90);
  }
  double mass = 0;
  for (const auto& bar : session.bars) mass += bar.probability;
  // The bars leave out the thin tails and keep about 99% of the probability, but the checks below
  // still require them to span the range from P10 to P90.
  EXPECT_NEAR(mass, 0.99, 0.005);
  EXPECT_LE(session.bars.size(), 24u);
  EXPECT_LE(session.bars.front().from, session.total.p10);
  EXPECT_GE(session.bars.back().to, session.total.p90);
}

// The Mimic drops 3.125 grimy ranarr a kill: over 2.1 kills a Poisson count of mean 6.5625,
// whose CDF reaches 0.10 at 3 (0.1076), 0.50 at 6 (0.5167) and 0.90 at 10 (0.9296).
TEST(HerbRanges, ADropAboveOnePerKillOverAFractionalKillCount) {
  const hb::Monster& mimic = *hb::findMonster(8633);
  const hb::SessionRange session = hb::sessionRange(mimic, 0.7, 3, {});
  EXPECT_DOUBLE_EQ(session.kills, 2.1);
  EXPECT_DOUBLE_EQ(session.total.expected, 2.1 * 3.125);
  EXPECT_EQ(session.total.p10, 3);
  EXPECT_EQ(session.total.p50, 6);
  EXPECT_EQ(session.total.p90, 10);
  // The coverage is the CDF at 10 less the CDF at 2, since P10 = 3 itself belongs to the range.
  // That makes about 0.8885.
  EXPECT_NEAR(session.total.coverage, 0.92962 - 0.04109, 1e-5);
  ASSERT_EQ(session.rows.size(), 1u);
  EXPECT_EQ(session.rows[0].herbs.p90, 10);

  // No kills leave a certain 0, just as zero seeds do.
  const hb::SessionRange none = hb::sessionRange(mimic, 1, 0, {});
  EXPECT_EQ(none.total.p90, 0);
  EXPECT_EQ(none.total.coverage, 1);
}

TEST(HerbRanges, ABankSharesOneBudgetAndItsTotalAddsEveryStack) {
  const hb::SeedStack stacks[] = {
      {hb::herbById("ranarr"), 60}, {hb::herbById("snapdragon"), 24}, {hb::herbById("torstol"), 12}};
  const hb::SeedRanges ranges = hb::seedRanges(stacks, {});
  ASSERT_EQ(ranges.herbs.size(), 3u);
  // Ranarr keeps the 530 and 574 it has when computed alone, so sharing the work with the other
  // stacks does not cost it its exact result here.
  EXPECT_EQ(ranges.herbs[0].p10, 530);
  EXPECT_EQ(ranges.herbs[0].p90, 574);
  EXPECT_EQ(ranges.seeds, 96);
  // Every herb has the same chance at Farming 99: the total is one negative binomial over 96 seeds.
  const hb::HerbRange together = hb::seedRange(*hb::herbById("ranarr"), 96, {});
  EXPECT_EQ(ranges.total.p10, together.p10);
  EXPECT_EQ(ranges.total.p90, together.p90);
  EXPECT_DOUBLE_EQ(ranges.total.expected, together.expected);
}
