// Distributions of whole counts (herbs), held either exactly as a window of
// probabilities or, when that would take too much work, by their first three
// cumulants. The herb ranges are read off them.
#pragma once

#include <cstddef>
#include <vector>

namespace harthwick::herblore::counts {

// Mass left out of a window on each side.
inline constexpr double TAIL = 1e-13;

// The multiply-adds one answer may spend on exact distributions (convolutions and the
// compound-Poisson recursion): under a millisecond natively, about three in the
// WebAssembly core. A distribution that does not fit what is left comes from the
// cumulant approximation.
inline constexpr double EXACT_WORK_LIMIT = 1e6;

class WorkBudget {
 public:
  // Takes `work` from what is left, when it fits.
  bool take(double work) {
    if (!(work <= left_)) return false;
    left_ -= work;
    return true;
  }

 private:
  double left_ = EXACT_WORK_LIMIT;
};
// The longest exact window the recursion may build.
inline constexpr double EXACT_WIDTH_LIMIT = 1 << 18;

// P(X = start + i) = mass[i]; outside it the mass is below TAIL on each side.
struct Window {
  double start = 0;
  std::vector<double> mass;
};

struct Cumulants {
  double mean = 0;
  double variance = 0;
  double third = 0;  // the third central moment

  Cumulants& operator+=(const Cumulants& other) {
    mean += other.mean;
    variance += other.variance;
    third += other.third;
    return *this;
  }
};

// K saved picks before the r-th lost life, each pick saved with `chance`:
// Boost's negative binomial with r successes of probability 1 - chance.
Cumulants negativeBinomialCumulants(double r, double chance);
// About how many K values its window holds (for the work a convolution takes; nothing is built).
double negativeBinomialWidth(double r, double chance);
Window negativeBinomialWindow(double r, double chance);

Window convolve(const Window& a, const Window& b);

// A compound Poisson count: a Poisson(rate) number of jumps, each of a size
// drawn from `jump` (sizes at least 1). Its cumulants, the work the exact
// recursion takes (infinite past EXACT_WIDTH_LIMIT counts), and the exact
// window (Panjer's recursion).
Cumulants compoundPoissonCumulants(double rate, const Window& jump);
double compoundPoissonWork(double rate, const Window& jump);
Window compoundPoisson(double rate, const Window& jump);

// P(X <= n) for whole n; `exact` false when it comes from the cumulants.
class CountLaw {
 public:
  static CountLaw ofWindow(Window window);
  // The Edgeworth-corrected normal with a continuity correction.
  static CountLaw ofCumulants(double shift, const Cumulants& cumulants);

  double cdf(double n) const;
  // The smallest whole n with P(X <= n) >= p.
  double quantile(double p) const;
  bool exact() const { return kind_ != Kind::Cumulants; }

 private:
  enum class Kind { Window, Cumulants };
  Kind kind_ = Kind::Window;
  double shift_ = 0;
  Window window_;
  std::vector<double> cumulative_;
  Cumulants cumulants_;
  double low_ = 0, high_ = 0;  // where the quantile search starts
};

}  // namespace harthwick::herblore::counts
