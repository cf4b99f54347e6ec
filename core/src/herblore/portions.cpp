/*
 * Decides which potions the herbs and unfinished potions become, and what that costs in supplies.
 * Each herb is split into sources by form, since a form limits which potions it can make.
 * planUnlimited gives each source whole to one potion and reports the supplies it would take;
 * planLimited solves a linear programme that keeps within stock, so a source may be split. Both
 * return a PortionPlan, which potionXpOfPlan turns into XP per potion. Amounts from the solver
 * carry rounding, so limited plans compare them through one tolerance scaled to the problem.
 */
#include "harthwick/herblore/portions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "simplex.hpp"

namespace harthwick::herblore {

namespace {

// The rounding a solve may leave in an amount, in units: a few hundred steps of
// double precision at the largest amount of the problem. Real counts are far
// above it (below 0.05 even with a full stack of packs of 100), so a count of
// one potion beside a billion herbs stays a count of one.
double roundingIn(const std::vector<PortionSource>& sources, const SupplyStock& stock) {
  // Starting at 1 keeps the tolerance above zero for tiny problems. Infinite stock is skipped, as
  // it would make the tolerance infinite and every amount negligible. A largest amount of
  // 1,000,000,000 gives about 0.00023 units.
  double largest = 1;
  for (const PortionSource& source : sources) largest = std::max(largest, std::fabs(source.units));
  for (double amount : stock) {
    if (std::isfinite(amount)) largest = std::max(largest, std::fabs(amount));
  }
  return 1024 * std::numeric_limits<double>::epsilon() * largest;
}

bool isCandidate(const Potion& potion, const AllocationOptions& options) {
  if (!potion.allocationEligible || !options.enabledPotionIds.contains(potion)) return false;
  return !options.gateByLevel || !(potion.level > options.herbloreLevel);
}

// Raw herbs can make any potion of the herb. Water unfinished potions suit only potions without a
// base, and base-made ones only those their item makes.
bool formMakes(PortionForm form, const Herb& herb, const Potion& potion) {
  switch (form) {
    case PortionForm::Herb:
      return true;
    case PortionForm::WaterUnf:
      return !baseOf(potion);
    case PortionForm::BaseUnf: {
      const BaseUnfItem* item = baseUnfItemOf(herb);
      return item && makesPotion(*item, potion);
    }
  }
  return false;
}

// The choice rule over a list of candidates (a pin, when it applies, is the only one).
const Potion* bestOf(const std::vector<const Potion*>& candidates) {
  // An empty list gives null, which planUnlimited takes as no potion for that source.
  const Potion* best = nullptr;
  for (const Potion* potion : candidates) {
    if (!best || isBetterPotion(*potion, *best)) best = potion;
  }
  return best;
}

UnusedUnf unusedUnf(const Herb& herb, double units, const AllocationOptions& options) {
  UnusedUnf unused{baseUnfItemOf(herb), units, {}};
  for (const Potion* potion : potionsByHerb(herb)) {
    if (!formMakes(PortionForm::BaseUnf, herb, *potion)) continue;
    // Callers come here only when no candidate was found. A potion the form can make that is
    // eligible and enabled can then have failed only the level test.
    const bool enabled = potion->allocationEligible && options.enabledPotionIds.contains(*potion);
    unused.potions.push_back({potion, enabled ? UnusedReason::AboveLevel : UnusedReason::Disabled});
  }
  return unused;
}

const HerbAggregate* aggregateOf(const AggregateResult& aggregate, const Herb& herb) {
  for (const HerbAggregate& entry : aggregate.herbs) {
    if (entry.herb == &herb) return &entry;
  }
  return nullptr;
}

// Herb units left for Mixology. When both of a herb's forms go there whole, its
// aggregate total is used as it stands rather than summed again.
void addLeftover(PortionPlan& plan, const HerbAggregate& herb, double herbLeft, double waterLeft, bool whole) {
  const double units = whole ? herb.total : herbLeft + waterLeft;
  if (units > 0) plan.leftoverUnitsByHerb.push_back({herb.herb, units});
}

// One unit takes one of each supply. The base is charged to raw herbs alone; unfinished potions
// are charged just the secondary. Programme::uses applies the same rule to variables, so the two
// must change together.
double supplyUsage(const Portion& portion, std::size_t supply) {
  if (!portion.potion) return 0;
  if (secondaryOf(*portion.potion) == supply) return portion.units;
  if (portion.form == PortionForm::Herb && baseOf(*portion.potion) == supply) return portion.units;
  return 0;
}

// One variable per (source, candidate potion).
struct Variable {
  std::size_t source;
  const Potion* potion;
};

using SupplySet = std::array<bool, SUPPLY_COUNT>;

// The linear programme behind a limited plan. Variables are stored source by source, in the order
// of `sources`; planLimited relies on that grouping when it reads the solution back. `needed`
// marks the supplies that at least one variable uses.
struct Programme {
  std::vector<PortionSource> sources;
  std::vector<Variable> variables;
  SupplySet needed{};
  double rounding = 0;    // in units
  double xpRounding = 0;  // the same in potion XP

  // Written as a negation so that NaN also counts as negligible.
  bool negligible(double amount) const { return !(amount > rounding); }

  bool uses(const Variable& v, std::size_t supply) const {
    if (secondaryOf(*v.potion) == supply) return true;
    return sources[v.source].form == PortionForm::Herb && baseOf(*v.potion) == supply;
  }

  // Every source row and a row per needed supply not in `unlimited`.
  lp::Simplex simplex(const SupplyStock& stock, const SupplySet& unlimited = {}) const {
    lp::Simplex solver(variables.size());
    std::vector<double> row(variables.size());
    for (std::size_t s = 0; s < sources.size(); ++s) {
      // A source of 100 units with two candidates gives the row x1 + x2 <= 100; what the row
      // leaves unused is not made into potions.
      for (std::size_t j = 0; j < variables.size(); ++j) row[j] = variables[j].source == s ? 1 : 0;
      solver.addConstraint(row, sources[s].units);
    }
    for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
      if (!needed[supply] || unlimited[supply]) continue;
      for (std::size_t j = 0; j < variables.size(); ++j) row[j] = uses(variables[j], supply) ? 1 : 0;
      solver.addConstraint(row, stock[supply]);
    }
    return solver;
  }

  std::vector<double> xpObjective() const {
    std::vector<double> objective(variables.size());
    for (std::size_t j = 0; j < variables.size(); ++j) objective[j] = variables[j].potion->xp;
    return objective;
  }

  double usage(const std::vector<double>& x, std::size_t supply) const {
    double used = 0;
    for (std::size_t j = 0; j < variables.size(); ++j) {
      if (uses(variables[j], supply)) used += x[j];
    }
    return used;
  }

  // With the supplies of `unlimited` unbounded: the potion XP gained over `xp`
  // and, when there is a gain, the fewest more of each of them (in the given order) that earn it.
  std::pair<double, std::vector<double>> relax(const SupplyStock& stock, const std::vector<std::size_t>& unlimited,
                                               double xp) const {
    SupplySet set{};
    for (std::size_t supply : unlimited) set[supply] = true;
    lp::Simplex relaxed = simplex(stock, set);
    const double more = relaxed.maximise(xpObjective()) - xp;
    std::vector<double> shortBy(unlimited.size(), 0.0);
    // A gain within rounding is treated as none, so solver noise is not shown as a shortage.
    if (!(more > xpRounding)) return {0, shortBy};
    std::vector<double> fewest(variables.size());
    for (std::size_t supply : unlimited) {
      // Maximising the negative usage minimises it. This comes after the XP solve and needs that
      // optimum to be kept; on its own it would simply make nothing.
      for (std::size_t j = 0; j < fewest.size(); ++j) fewest[j] = uses(variables[j], supply) ? -1 : 0;
      relaxed.maximise(fewest);
    }
    const std::vector<double> x = relaxed.solution();
    for (std::size_t i = 0; i < unlimited.size(); ++i) {
      // Usage can exceed stock here because the supply has no row in the relaxed programme. With
      // 40 in stock and 100 used, 60 more are needed.
      const double over = usage(x, unlimited[i]) - stock[unlimited[i]];
      shortBy[i] = negligible(over) ? 0 : over;
    }
    return {more, shortBy};
  }
};

// Most XP first; then, among the plans that make it, as many of each potion as
// possible in table order; then base-made and water unfinished potions before herbs.
std::vector<double> solveWithTieBreaks(const Programme& programme, lp::Simplex& solver, double& xp) {
  const std::size_t n = programme.variables.size();
  // Only this first solve sets xp. The order of the later solves is their priority, and each must
  // stay within the optima already reached.
  xp = solver.maximise(programme.xpObjective());
  std::vector<double> objective(n);
  for (const Potion& potion : POTIONS) {
    bool any = false;
    for (std::size_t j = 0; j < n; ++j) {
      objective[j] = programme.variables[j].potion == &potion ? 1 : 0;
      any = any || objective[j] != 0;
    }
    // A potion without a variable has an all-zero objective, so its solve is skipped.
    if (any) solver.maximise(objective);
  }
  for (PortionForm form : {PortionForm::BaseUnf, PortionForm::WaterUnf}) {
    for (std::size_t j = 0; j < n; ++j)
      objective[j] = programme.sources[programme.variables[j].source].form == form ? 1 : 0;
    solver.maximise(objective);
  }
  return solver.solution();
}

}  // namespace

// Each herb yields at most three sources, in the order herb, water, base. potionXpOfPlan looks for
// a water portion directly after the herb portion, which depends on this order.
std::vector<PortionSource> portionSources(const AggregateResult& aggregate) {
  std::vector<PortionSource> sources;
  for (const HerbAggregate& herb : aggregate.herbs) {
    const double own = herb.fromGrimy + herb.fromClean + herb.fromSeeds;
    if (own > 0) sources.push_back({herb.herb, PortionForm::Herb, own});
    if (herb.fromUnf > 0) sources.push_back({herb.herb, PortionForm::WaterUnf, herb.fromUnf});
    if (herb.fromBaseUnf > 0) sources.push_back({herb.herb, PortionForm::BaseUnf, herb.fromBaseUnf});
  }
  return sources;
}

std::vector<const Potion*> portionCandidates(const PortionSource& source, const AllocationOptions& options) {
  std::vector<const Potion*> candidates;
  const Potion* pin = options.overrides.pinFor(*source.herb);
  for (const Potion* potion : potionsByHerb(*source.herb)) {
    if (!formMakes(source.form, *source.herb, *potion) || !isCandidate(*potion, options)) continue;
    // A pin replaces the other candidates only after passing the form, enabled and level tests. A
    // pin that fails them is ignored and the normal candidates are returned.
    if (potion == pin) return {pin};
    candidates.push_back(potion);
  }
  return candidates;
}

// Plans as if supplies never ran out: stock changes only the reported shortfalls, not which potion
// a source goes to.
PortionPlan planUnlimited(const AggregateResult& aggregate, const std::vector<HerbChoice>& choiceByHerb,
                          const AllocationOptions& options, const SupplyStock& stock) {
  PortionPlan plan;
  for (const HerbAggregate& herb : aggregate.herbs) {
    const Potion* herbChoice = nullptr;
    for (const HerbChoice& choice : choiceByHerb) {
      if (choice.herb == herb.herb) herbChoice = choice.potion;
    }
    const double own = herb.fromGrimy + herb.fromClean + herb.fromSeeds;
    // A choice that needs a base cannot be made from water unfinished potions, so these get their
    // own best candidate. The 0 units do no harm, because candidates depend only on the herb and
    // form.
    const Potion* waterChoice = herbChoice && !baseOf(*herbChoice)
                                    ? herbChoice
                                    : bestOf(portionCandidates({herb.herb, PortionForm::WaterUnf, 0}, options));
    if (own > 0) plan.portions.push_back({herb.herb, PortionForm::Herb, herbChoice, own});
    if (herb.fromUnf > 0) plan.portions.push_back({herb.herb, PortionForm::WaterUnf, waterChoice, herb.fromUnf});
    if (herb.fromBaseUnf > 0) {
      const Potion* baseChoice = bestOf(portionCandidates({herb.herb, PortionForm::BaseUnf, 0}, options));
      if (baseChoice) {
        plan.portions.push_back({herb.herb, PortionForm::BaseUnf, baseChoice, herb.fromBaseUnf});
      } else {
        plan.unusedUnf.push_back(unusedUnf(*herb.herb, herb.fromBaseUnf, options));
      }
    }
    if (!herbChoice || !waterChoice) {
      // A part with a potion contributes 0. With 30 raw herbs left unassigned and 20 water
      // unfinished potions used, 30 go to Mixology.
      addLeftover(plan, herb, herbChoice ? 0 : own, waterChoice ? 0 : herb.fromUnf, !herbChoice && !waterChoice);
    }
  }

  std::array<double, SUPPLY_COUNT> used{};
  std::array<bool, SUPPLY_COUNT> inUse{};
  for (const Portion& portion : plan.portions) {
    for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
      const double amount = supplyUsage(portion, supply);
      if (amount > 0) used[supply] += amount, inUse[supply] = true;
    }
  }
  for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
    if (!inUse[supply]) continue;
    // Using 100 with 40 in stock is a shortfall of 60; a surplus or infinite stock gives 0.
    plan.supplies.push_back({supply, stock[supply], used[supply], std::max(0.0, used[supply] - stock[supply]), 0});
  }
  return plan;
}

// Plans within stock for the most potion XP. With `shortfalls` set it also solves again for
// supplies that ran out, to tell what more of them would earn; without it those extra solves are
// skipped.
PortionPlan planLimited(const AggregateResult& aggregate, const AllocationOptions& options, const SupplyStock& stock,
                        bool shortfalls) {
  PortionPlan plan;
  Programme programme;
  programme.sources = portionSources(aggregate);
  programme.rounding = roundingIn(programme.sources, stock);
  std::vector<std::vector<const Potion*>> candidates;
  double mostXp = 1;
  for (std::size_t s = 0; s < programme.sources.size(); ++s) {
    candidates.push_back(portionCandidates(programme.sources[s], options));
    for (const Potion* potion : candidates.back()) {
      programme.variables.push_back({s, potion});
      mostXp = std::max(mostXp, potion->xp);
      for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
        if (programme.uses(programme.variables.back(), supply)) programme.needed[supply] = true;
      }
    }
  }
  // An error of `rounding` units is worth at most this much on the best-paying potion.
  programme.xpRounding = programme.rounding * mostXp;

  double xp = 0;
  lp::Simplex solver = programme.simplex(stock);
  // With no variables nothing is solved: x stays empty, xp stays 0, and the loops below go by the
  // variable list, so they never index x.
  const std::vector<double> x =
      programme.variables.empty() ? std::vector<double>() : solveWithTieBreaks(programme, solver, xp);

  // Portions by source, potions in table order, Mixology last.
  std::size_t next = 0;
  std::vector<double> left(programme.sources.size());
  for (std::size_t s = 0; s < programme.sources.size(); ++s) {
    const PortionSource& source = programme.sources[s];
    double made = 0;
    // `next` runs on through all sources and is not reset, which works because the variables are
    // grouped by source.
    for (; next < programme.variables.size() && programme.variables[next].source == s; ++next) {
      // The solver may overshoot by a rounding step, so the amount is capped at the source. A cap
      // that is reached gives exactly source.units, which the equality test in potionXpOfPlan
      // depends on.
      const double units = programme.negligible(x[next]) ? 0 : std::min(x[next], source.units);
      if (units > 0) plan.portions.push_back({source.herb, source.form, programme.variables[next].potion, units});
      made += units;
    }
    // Of 100 units with 60 and 30 made into two potions, 10 are left.
    left[s] = programme.negligible(source.units - made) ? 0 : source.units - made;
    if (source.form != PortionForm::BaseUnf && left[s] > 0) {
      plan.portions.push_back({source.herb, source.form, nullptr, left[s]});
      // Counts only units that had a potion to go to. Herbs with no candidate go to Mixology too
      // but are not uncovered.
      if (!candidates[s].empty()) plan.uncoveredUnits += left[s];
    }
    if (source.form == PortionForm::BaseUnf && candidates[s].empty()) {
      plan.unusedUnf.push_back(unusedUnf(*source.herb, source.units, options));
    } else if (source.form == PortionForm::BaseUnf && left[s] > 0) {
      // Base unfinished potions do not go to Mixology, so the remainder is listed with the
      // secondaries that could use it. Sorting first matters, as unique removes only neighbouring
      // duplicates.
      UnmadeUnf unmade{baseUnfItemOf(*source.herb), left[s], {}};
      for (const Potion* potion : candidates[s]) unmade.supplies.push_back(secondaryOf(*potion));
      std::sort(unmade.supplies.begin(), unmade.supplies.end());
      unmade.supplies.erase(std::unique(unmade.supplies.begin(), unmade.supplies.end()), unmade.supplies.end());
      plan.unmadeUnf.push_back(std::move(unmade));
    }
  }
  for (const HerbAggregate& herb : aggregate.herbs) {
    double herbLeft = 0, waterLeft = 0;
    bool whole = true;
    for (std::size_t s = 0; s < programme.sources.size(); ++s) {
      const PortionSource& source = programme.sources[s];
      if (source.herb != herb.herb || source.form == PortionForm::BaseUnf) continue;
      (source.form == PortionForm::Herb ? herbLeft : waterLeft) = left[s];
      // Exact equality holds when nothing was made, since left is then units minus 0. A single
      // potion made from either form clears the flag.
      whole = whole && left[s] == source.units;
    }
    addLeftover(plan, herb, herbLeft, waterLeft, whole);
  }

  // What each needed supply holds back: solve again with it unlimited.
  SupplySet usedUp{};
  for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
    if (!programme.needed[supply]) continue;
    SupplyUse use{supply, stock[supply], programme.usage(x, supply)};
    // Judged within rounding, so a stock of 50 with a hair less than 50 used still counts as used
    // up.
    usedUp[supply] = programme.negligible(stock[supply] - use.used);
    // A supply with stock to spare does not limit a linear optimum, so raising it could gain
    // nothing and is not tried.
    if (shortfalls && usedUp[supply]) {
      const auto [more, shortBy] = programme.relax(stock, {supply}, xp);
      use.xpIfUnlimited = more;
      use.shortBy = shortBy[0];
    }
    plan.supplies.push_back(use);
  }
  if (!shortfalls) return plan;

  // A potion that needs a secondary and a base, both used up, may gain only when
  // both are raised; such a pair is shown when together they add more than apart.
  const auto gainOf = [&](std::size_t supply) {
    for (const SupplyUse& use : plan.supplies) {
      if (use.supply == supply) return use.xpIfUnlimited;
    }
    return 0.0;
  };
  // Several variables may share a pair. The set solves each pair once and keeps the results in a
  // fixed order.
  std::set<std::pair<std::size_t, std::size_t>> pairs;
  for (const Variable& v : programme.variables) {
    const std::optional<std::size_t> base = baseOf(*v.potion);
    if (!base || programme.sources[v.source].form != PortionForm::Herb) continue;
    const std::size_t secondary = secondaryOf(*v.potion);
    if (usedUp[secondary] && usedUp[*base]) pairs.insert({secondary, *base});
  }
  for (const auto& [secondary, base] : pairs) {
    const auto [more, shortBy] = programme.relax(stock, {secondary, base}, xp);
    // If either supply alone gains 0 but both together gain 500, the pair is shown. If they gain
    // 200 and 300 apart and 500 together, it adds nothing new and is dropped.
    if (!(more > gainOf(secondary) + gainOf(base) + programme.xpRounding)) continue;
    plan.jointShortfalls.push_back({{secondary, base}, {shortBy[0], shortBy[1]}, more, 0});
  }
  return plan;
}

// XP comes from what the plan makes in either mode; `possible` changes only the units shown. These
// then count each source in full for each of its candidates: 100 herbs with three candidates show
// 100 under all three, so they must not be summed across potions.
PotionXpResult potionXpOfPlan(const PortionPlan& plan, const AggregateResult& aggregate,
                              const std::vector<HerbChoice>& choiceByHerb, const AllocationOptions& options,
                              bool possible) {
  std::array<double, POTION_COUNT> made{};
  std::array<double, POTION_COUNT> units{};
  const auto& portions = plan.portions;
  for (std::size_t i = 0; i < portions.size(); ++i) {
    const Portion& portion = portions[i];
    if (!portion.potion) continue;
    double count = portion.units;
    // A herb's own units and its water unfinished potions, both made whole into
    // one potion, are its aggregate total as it stands.
    if (portion.form == PortionForm::Herb && i + 1 < portions.size() && portions[i + 1].herb == portion.herb &&
        portions[i + 1].form == PortionForm::WaterUnf && portions[i + 1].potion == portion.potion) {
      // The aggregate total avoids a last-digit difference from adding the parts in another order.
      // Both amounts must match exactly, so a portion that was split or cut short is added as it
      // is.
      const HerbAggregate* herb = aggregateOf(aggregate, *portion.herb);
      if (herb && portion.units == herb->fromGrimy + herb->fromClean + herb->fromSeeds &&
          portions[i + 1].units == herb->fromUnf) {
        count = herb->total;
        // The water portion is already inside the total; without this step it would be counted
        // twice.
        ++i;
      }
    }
    made[potionIndex(*portion.potion)] += count;
  }
  if (possible) {
    for (const PortionSource& source : portionSources(aggregate)) {
      for (const Potion* potion : portionCandidates(source, options)) units[potionIndex(*potion)] += source.units;
    }
  } else {
    units = made;
  }

  std::array<const Potion*, HERB_COUNT> choice{};
  // A herb without an entry, or with a null choice, keeps null and marks none of its potions as
  // chosen.
  for (const HerbChoice& entry : choiceByHerb) choice[herbIndex(*entry.herb)] = entry.potion;
  PotionXpResult result;
  for (std::size_t i = 0; i < POTION_COUNT; ++i) {
    const Potion& potion = POTIONS[i];
    double xp = made[i] * potion.xp;
    // One non-finite product is zeroed on its own, so it does not spoil the subtotal of the other
    // potions.
    if (!std::isfinite(xp)) xp = 0;
    const bool chosen = choice[herbIndex(herbOf(potion))] == &potion;
    result.results[i] = {&potion, chosen, std::isfinite(units[i]) ? units[i] : 0, xp,
                         std::isfinite(made[i]) ? made[i] : 0};
    result.subtotal += xp;
  }
  if (!std::isfinite(result.subtotal)) result.subtotal = 0;
  return result;
}

}  // namespace harthwick::herblore
