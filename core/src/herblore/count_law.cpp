#include "count_law.hpp"

// Boost's own internal calls take the default policy: made the same as ours below, or they
// would bring a software long double and the string streams of its error messages along.
#define BOOST_MATH_PROMOTE_DOUBLE_POLICY false
#define BOOST_MATH_DOMAIN_ERROR_POLICY ignore_error
#define BOOST_MATH_POLE_ERROR_POLICY ignore_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY ignore_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY ignore_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY ignore_error

#include <algorithm>
#include <boost/math/distributions/negative_binomial.hpp>
#include <cmath>
#include <numbers>
#include <utility>

namespace harthwick::herblore::counts {

namespace {

namespace bm = boost::math;
namespace bp = bm::policies;
// Quantiles rounded up, so a quantile is the smallest count whose CDF reaches p; plain double
// arithmetic (promoting to long double would bring a software long double along); and no
// exceptions: the callers keep r above 0 and the chance inside (0, 1).
using Policy = bp::policy<bp::discrete_quantile<bp::integer_round_up>, bp::promote_double<false>,
                          bp::domain_error<bp::ignore_error>, bp::pole_error<bp::ignore_error>,
                          bp::overflow_error<bp::ignore_error>, bp::evaluation_error<bp::ignore_error>,
                          bp::rounding_error<bp::ignore_error>, bp::indeterminate_result_error<bp::ignore_error>>;
using NegativeBinomial = bm::negative_binomial_distribution<double, Policy>;

bool degenerate(double r, double chance) { return !(r > 0) || !(chance > 0) || !(chance < 1); }

Window pointMass(double at) { return {at, {1.0}}; }

// Drops mass below TAIL from both ends.
void trim(Window& w) {
  std::size_t first = 0, last = w.mass.size();
  double dropped = w.mass.empty() ? 0 : w.mass[0];
  while (first + 1 < last && dropped < TAIL) dropped += w.mass[++first];
  dropped = w.mass.empty() ? 0 : w.mass[last - 1];
  while (last - 1 > first && dropped < TAIL) dropped += w.mass[--last - 1];
  w.mass = std::vector<double>(w.mass.begin() + static_cast<std::ptrdiff_t>(first),
                               w.mass.begin() + static_cast<std::ptrdiff_t>(last));
  w.start += static_cast<double>(first);
}

// How many standard deviations a window spans on each side, for work estimates.
constexpr double TAIL_SPREAD = 9;

double normalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

}  // namespace

Cumulants negativeBinomialCumulants(double r, double chance) {
  if (degenerate(r, chance)) return {};
  const double p = 1 - chance, q = chance;
  return {r * q / p, r * q / (p * p), r * q * (1 + q) / (p * p * p)};
}

double negativeBinomialWidth(double r, double chance) {
  if (degenerate(r, chance)) return 1;
  return std::ceil(2 * TAIL_SPREAD * std::sqrt(negativeBinomialCumulants(r, chance).variance)) + 2;
}

// From Boost's mass at the mode outwards, pmf(k + 1) = pmf(k) × (k + r) / (k + 1) × chance,
// until what lies beyond is below TAIL: at most a geometric series of the last factor, as the
// factors only shrink away from the mode (above it they stay under max(factor, chance)).
Window negativeBinomialWindow(double r, double chance) {
  if (degenerate(r, chance)) return pointMass(0);
  const NegativeBinomial law(r, 1 - chance);
  const double mode = r > 1 ? std::floor((r - 1) * chance / (1 - chance)) : 0;
  const double atMode = bm::pdf(law, mode);
  const auto ratio = [&](double k) { return (k + r) / (k + 1) * chance; };  // pmf(k + 1) / pmf(k)
  constexpr double BEYOND = TAIL * 1e-3;

  std::vector<double> below;  // mode - 1, mode - 2, …
  double mass = atMode;
  for (double k = mode; k > 0; --k) {
    const double factor = 1 / ratio(k - 1);
    mass *= factor;
    below.push_back(mass);
    if (factor < 1 && mass * factor / (1 - factor) < BEYOND) break;
  }
  Window w{mode - static_cast<double>(below.size()), {below.rbegin(), below.rend()}};
  mass = atMode;
  for (double k = mode;; ++k) {
    w.mass.push_back(mass);
    const double factor = std::max(ratio(k), chance);
    if (mass * factor / (1 - factor) < BEYOND) break;
    mass *= ratio(k);
  }
  return w;
}

Window convolve(const Window& a, const Window& b) {
  if (a.mass.empty() || b.mass.empty()) return {};
  Window out{a.start + b.start, std::vector<double>(a.mass.size() + b.mass.size() - 1)};
  for (std::size_t i = 0; i < a.mass.size(); ++i) {
    const double ai = a.mass[i];
    double* row = out.mass.data() + i;
    for (std::size_t j = 0; j < b.mass.size(); ++j) row[j] += ai * b.mass[j];
  }
  trim(out);
  return out;
}

Cumulants compoundPoissonCumulants(double rate, const Window& jump) {
  Cumulants out;
  for (std::size_t i = 0; i < jump.mass.size(); ++i) {
    const double j = jump.start + static_cast<double>(i), f = jump.mass[i];
    out.mean += rate * f * j;
    out.variance += rate * f * j * j;
    out.third += rate * f * j * j * j;
  }
  return out;
}

namespace {

double compoundPoissonEnd(double rate, const Window& jump) {
  const Cumulants c = compoundPoissonCumulants(rate, jump);
  return std::ceil(c.mean + 12 * std::sqrt(c.variance) + jump.start + static_cast<double>(jump.mass.size()));
}

}  // namespace

double compoundPoissonWork(double rate, const Window& jump) {
  if (!(rate > 0)) return 0;
  const double end = compoundPoissonEnd(rate, jump);
  return end > EXACT_WIDTH_LIMIT ? INFINITY : end * static_cast<double>(jump.mass.size());
}

// Panjer's recursion for the Poisson case: g(n) = rate / n × Σ j f(j) g(n - j), g(0) = e^-rate.
// It runs on scaled values, as e^-rate underflows for a few hundred jumps; each value's
// logarithm is taken as it is made, before a later rescale.
Window compoundPoisson(double rate, const Window& jump) {
  if (!(rate > 0) || jump.mass.empty()) return pointMass(0);
  std::vector<std::pair<std::size_t, double>> terms;  // (size, size × probability), by size
  for (std::size_t i = 0; i < jump.mass.size(); ++i) {
    const double j = jump.start + static_cast<double>(i);
    if (jump.mass[i] > 0) terms.emplace_back(static_cast<std::size_t>(j), j * jump.mass[i]);
  }
  const std::size_t widest = terms.empty() ? 0 : terms.back().first;
  const double mean = compoundPoissonCumulants(rate, jump).mean;
  const auto end = static_cast<std::size_t>(compoundPoissonEnd(rate, jump));

  constexpr double RESCALE_ABOVE = 1e200;
  constexpr double NEGLIGIBLE_LOG = -700;  // e^-700: far below TAIL, still a normal double
  const double rescaleLog = std::log(RESCALE_ABOVE);
  std::vector<double> scaled(end + 1);
  scaled[0] = 1;
  double logScale = -rate;
  Window out{0, {std::exp(logScale)}};
  double cumulative = out.mass[0];
  for (std::size_t n = 1; n <= end; ++n) {
    double sum = 0;
    for (const auto& [j, jf] : terms) {
      if (j > n) break;
      sum += jf * scaled[n - j];
    }
    scaled[n] = rate / static_cast<double>(n) * sum;
    const double logMass = scaled[n] > 0 ? std::log(scaled[n]) + logScale : -INFINITY;
    const double p = logMass > NEGLIGIBLE_LOG ? std::exp(logMass) : 0;
    out.mass.push_back(p);
    cumulative += p;
    if (scaled[n] > RESCALE_ABOVE) {
      // Values far below the largest are dropped rather than left as slow subnormals.
      for (std::size_t m = n > widest ? n - widest : 0; m <= n; ++m) {
        scaled[m] = scaled[m] > RESCALE_ABOVE * 1e-250 ? scaled[m] / RESCALE_ABOVE : 0;
      }
      logScale += rescaleLog;
    }
    if (cumulative >= 1 - TAIL && static_cast<double>(n) >= mean) break;
  }
  trim(out);
  return out;
}

CountLaw CountLaw::ofWindow(Window window) {
  CountLaw law;
  law.kind_ = Kind::Window;
  law.cumulative_.resize(window.mass.size());
  double sum = 0;
  for (std::size_t i = 0; i < window.mass.size(); ++i) law.cumulative_[i] = sum += window.mass[i];
  law.low_ = window.start - 1;
  law.high_ = window.start + static_cast<double>(window.mass.size());
  law.window_ = std::move(window);
  return law;
}

CountLaw CountLaw::ofCumulants(double shift, const Cumulants& cumulants) {
  CountLaw law;
  law.kind_ = Kind::Cumulants;
  law.shift_ = shift;
  law.cumulants_ = cumulants;
  const double spread = 12 * std::sqrt(std::max(0.0, cumulants.variance)) + 2;
  law.low_ = std::floor(shift + cumulants.mean - spread);
  law.high_ = std::ceil(shift + cumulants.mean + spread);
  return law;
}

double CountLaw::cdf(double n) const {
  n = std::floor(n);
  switch (kind_) {
    case Kind::Window: {
      if (n < window_.start) return 0;
      const double i = n - window_.start;
      return i >= static_cast<double>(cumulative_.size()) ? 1 : cumulative_[static_cast<std::size_t>(i)];
    }
    case Kind::Cumulants: {
      const double sd = std::sqrt(std::max(0.0, cumulants_.variance));
      const double x = n + 0.5 - shift_ - cumulants_.mean;
      if (!(sd > 0)) return x >= 0 ? 1 : 0;
      const double z = x / sd, skew = cumulants_.third / (sd * sd * sd);
      const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
      return std::clamp(normalCdf(z) - density * skew / 6 * (z * z - 1), 0.0, 1.0);
    }
  }
  return 0;
}

double CountLaw::quantile(double p) const {
  double low = low_, high = high_;
  // cdf(low) < p <= cdf(high): the smallest n in (low, high] with cdf(n) >= p.
  while (high - low > 1) {
    const double mid = std::floor((low + high) / 2);
    (cdf(mid) >= p ? high : low) = mid;
  }
  return high;
}

}  // namespace harthwick::herblore::counts
