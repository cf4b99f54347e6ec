#include "harthwick/herblore/portions.hpp"

#include <algorithm>
#include <cmath>

#include "simplex.hpp"

namespace harthwick::herblore {

namespace {

// Amounts within this share of their scale are rounding, not potions.
constexpr double RELATIVE_ROUNDING = 1e-9;

bool negligible(double amount, double scale) { return !(amount > RELATIVE_ROUNDING * std::max(1.0, std::fabs(scale))); }

bool isCandidate(const Potion& potion, const AllocationOptions& options) {
  if (!potion.allocationEligible || !options.enabledPotionIds.contains(potion)) return false;
  return !options.gateByLevel || !(potion.level > options.herbloreLevel);
}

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

struct Programme {
  std::vector<PortionSource> sources;
  std::vector<Variable> variables;
  std::array<bool, SUPPLY_COUNT> needed{};

  bool uses(const Variable& v, std::size_t supply) const {
    if (secondaryOf(*v.potion) == supply) return true;
    return sources[v.source].form == PortionForm::Herb && baseOf(*v.potion) == supply;
  }

  // Every source row and a row per needed supply except `unlimited` (SUPPLY_COUNT: none).
  lp::Simplex simplex(const SupplyStock& stock, std::size_t unlimited) const {
    lp::Simplex solver(variables.size());
    std::vector<double> row(variables.size());
    for (std::size_t s = 0; s < sources.size(); ++s) {
      for (std::size_t j = 0; j < variables.size(); ++j) row[j] = variables[j].source == s ? 1 : 0;
      solver.addConstraint(row, sources[s].units);
    }
    for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
      if (!needed[supply] || supply == unlimited) continue;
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
};

// Most XP first; then, among the plans that make it, as many of each potion as
// possible in table order; then base-made and water unfinished potions before herbs.
std::vector<double> solveWithTieBreaks(const Programme& programme, lp::Simplex& solver, double& xp) {
  const std::size_t n = programme.variables.size();
  xp = solver.maximise(programme.xpObjective());
  std::vector<double> objective(n);
  for (const Potion& potion : POTIONS) {
    bool any = false;
    for (std::size_t j = 0; j < n; ++j) {
      objective[j] = programme.variables[j].potion == &potion ? 1 : 0;
      any = any || objective[j] != 0;
    }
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
    if (potion == pin) return {pin};
    candidates.push_back(potion);
  }
  return candidates;
}

PortionPlan planUnlimited(const AggregateResult& aggregate, const std::vector<HerbChoice>& choiceByHerb,
                          const AllocationOptions& options, const SupplyStock& stock) {
  PortionPlan plan;
  for (const HerbAggregate& herb : aggregate.herbs) {
    const Potion* herbChoice = nullptr;
    for (const HerbChoice& choice : choiceByHerb) {
      if (choice.herb == herb.herb) herbChoice = choice.potion;
    }
    const double own = herb.fromGrimy + herb.fromClean + herb.fromSeeds;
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
    plan.supplies.push_back({supply, stock[supply], used[supply], std::max(0.0, used[supply] - stock[supply]), 0});
  }
  return plan;
}

PortionPlan planLimited(const AggregateResult& aggregate, const AllocationOptions& options, const SupplyStock& stock) {
  PortionPlan plan;
  Programme programme;
  programme.sources = portionSources(aggregate);
  std::vector<std::vector<const Potion*>> candidates;
  for (std::size_t s = 0; s < programme.sources.size(); ++s) {
    candidates.push_back(portionCandidates(programme.sources[s], options));
    for (const Potion* potion : candidates.back()) {
      programme.variables.push_back({s, potion});
      for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
        if (programme.uses(programme.variables.back(), supply)) programme.needed[supply] = true;
      }
    }
  }

  double xp = 0;
  lp::Simplex solver = programme.simplex(stock, SUPPLY_COUNT);
  const std::vector<double> x =
      programme.variables.empty() ? std::vector<double>() : solveWithTieBreaks(programme, solver, xp);

  // Portions by source, potions in table order, Mixology last.
  std::size_t next = 0;
  std::vector<double> left(programme.sources.size());
  for (std::size_t s = 0; s < programme.sources.size(); ++s) {
    const PortionSource& source = programme.sources[s];
    double made = 0;
    for (; next < programme.variables.size() && programme.variables[next].source == s; ++next) {
      const double units = negligible(x[next], source.units) ? 0 : std::min(x[next], source.units);
      if (units > 0) plan.portions.push_back({source.herb, source.form, programme.variables[next].potion, units});
      made += units;
    }
    left[s] = negligible(source.units - made, source.units) ? 0 : source.units - made;
    if (source.form != PortionForm::BaseUnf && left[s] > 0) {
      plan.portions.push_back({source.herb, source.form, nullptr, left[s]});
    }
    if (source.form == PortionForm::BaseUnf && candidates[s].empty()) {
      plan.unusedUnf.push_back(unusedUnf(*source.herb, source.units, options));
    }
  }
  for (const HerbAggregate& herb : aggregate.herbs) {
    double herbLeft = 0, waterLeft = 0;
    bool whole = true;
    for (std::size_t s = 0; s < programme.sources.size(); ++s) {
      const PortionSource& source = programme.sources[s];
      if (source.herb != herb.herb || source.form == PortionForm::BaseUnf) continue;
      (source.form == PortionForm::Herb ? herbLeft : waterLeft) = left[s];
      whole = whole && left[s] == source.units;
    }
    addLeftover(plan, herb, herbLeft, waterLeft, whole);
  }

  // What each needed supply holds back: solve again with it unlimited.
  for (std::size_t supply = 0; supply < SUPPLY_COUNT; ++supply) {
    if (!programme.needed[supply]) continue;
    SupplyUse use{supply, stock[supply], programme.usage(x, supply)};
    if (!negligible(stock[supply] - use.used, stock[supply])) {
      plan.supplies.push_back(use);
      continue;
    }
    lp::Simplex relaxed = programme.simplex(stock, supply);
    const double more = relaxed.maximise(programme.xpObjective()) - xp;
    if (!negligible(more, xp)) {
      std::vector<double> fewest(programme.variables.size());
      for (std::size_t j = 0; j < fewest.size(); ++j)
        fewest[j] = programme.uses(programme.variables[j], supply) ? -1 : 0;
      relaxed.maximise(fewest);
      use.xpIfUnlimited = more;
      use.shortBy = std::max(0.0, programme.usage(relaxed.solution(), supply) - stock[supply]);
    }
    plan.supplies.push_back(use);
  }
  return plan;
}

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
      const HerbAggregate* herb = aggregateOf(aggregate, *portion.herb);
      if (herb && portion.units == herb->fromGrimy + herb->fromClean + herb->fromSeeds &&
          portions[i + 1].units == herb->fromUnf) {
        count = herb->total;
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
  for (const HerbChoice& entry : choiceByHerb) choice[herbIndex(*entry.herb)] = entry.potion;
  PotionXpResult result;
  for (std::size_t i = 0; i < POTION_COUNT; ++i) {
    const Potion& potion = POTIONS[i];
    double xp = made[i] * potion.xp;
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
