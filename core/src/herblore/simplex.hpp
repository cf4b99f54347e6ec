// A small dense simplex for maximising over { x >= 0 : A x <= b } with b >= 0,
// so the origin is a feasible start and no first phase is needed. Objectives
// are optimised one after another, each over the optimal face of the ones
// before it: a lexicographic optimum, which is how ties are broken.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace harthwick::herblore::lp {

class Simplex {
 public:
  explicit Simplex(std::size_t variables);

  // Adds the row  sum coefficients[j] x_j <= bound  (bound below 0 is read as 0).
  void addConstraint(std::span<const double> coefficients, double bound);

  // Maximises the objective over every point that is optimal for the objectives
  // maximised before it, and returns the optimum. Bounded by construction for
  // the problems here; an unbounded objective returns infinity and leaves the
  // point where it was.
  double maximise(std::span<const double> objective);

  // The current point; entries are never negative.
  std::vector<double> solution() const;

 private:
  void pivot(std::size_t row, std::size_t column);
  double& at(std::size_t row, std::size_t column) { return tableau_[row * width_ + column]; }
  double at(std::size_t row, std::size_t column) const { return tableau_[row * width_ + column]; }

  std::size_t variables_;
  std::vector<std::vector<double>> rows_;  // kept until the first solve builds the tableau
  std::vector<double> bounds_;

  // Tableau: one row per constraint, columns = variables, then slacks, then the right-hand side.
  std::size_t width_ = 0;
  std::vector<double> tableau_;
  std::vector<std::size_t> basis_;  // basic column of each row
  std::vector<bool> barred_;        // columns held at 0 by an earlier objective
  std::vector<double> reduced_;     // reduced costs of the current objective
  bool built_ = false;
};

}  // namespace harthwick::herblore::lp
