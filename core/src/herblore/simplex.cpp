/*
 * Solves small linear programs on a dense tableau, walking from corner to corner until no column
 * improves the objective. Constraints are stored first; the first maximise call builds the tableau
 * from them, and later calls continue from the basis the previous one left behind. Columns barred
 * by one objective stay barred for the next, so the order of the calls is the order of priority.
 */
#include "simplex.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace harthwick::herblore::lp {

namespace {

constexpr double PIVOT_TOLERANCE = 1e-9;  // smaller column entries count as 0 in the ratio test
constexpr double COST_TOLERANCE = 1e-9;   // relative to the largest objective coefficient
constexpr double RATIO_TIE = 1e-12;       // relative: ratios this close are a tie

}  // namespace

Simplex::Simplex(std::size_t variables) : variables_(variables) {}

// Missing coefficients count as 0 and surplus ones are ignored. Adding a row also makes the next
// maximise rebuild the tableau and clear the barred columns, so constraints belong before the
// first objective.
void Simplex::addConstraint(std::span<const double> coefficients, double bound) {
  std::vector<double> row(variables_, 0.0);
  std::copy_n(coefficients.begin(), std::min(coefficients.size(), variables_), row.begin());
  rows_.push_back(std::move(row));
  bounds_.push_back(bound > 0 ? bound : 0);
  built_ = false;
}

// Brings the column into the basis in place of the row's old basic column, then clears it from the
// other rows. With 2x + s = 8, pivoting on x gives x + 0.5s = 4.
void Simplex::pivot(std::size_t row, std::size_t column) {
  const std::size_t m = basis_.size();
  // Copied first, because the loop overwrites the entry it is read from.
  const double divisor = at(row, column);
  for (std::size_t j = 0; j < width_; ++j) at(row, j) /= divisor;
  at(row, column) = 1;
  for (std::size_t i = 0; i < m; ++i) {
    if (i == row) continue;
    const double factor = at(i, column);
    if (factor == 0) continue;
    for (std::size_t j = 0; j < width_; ++j) at(i, j) -= factor * at(row, j);
    at(i, column) = 0;
    double& rhs = at(i, width_ - 1);
    if (rhs < 0) rhs = 0;  // only rounding takes a right-hand side below 0
  }
  const double cost = reduced_[column];
  if (cost != 0) {
    for (std::size_t j = 0; j + 1 < width_; ++j) reduced_[j] -= cost * at(row, j);
    reduced_[column] = 0;
  }
  basis_[row] = column;
}

double Simplex::maximise(std::span<const double> objective) {
  const std::size_t m = rows_.size();
  const std::size_t columns = variables_ + m;
  if (!built_) {
    width_ = columns + 1;
    tableau_.assign(m * width_, 0.0);
    basis_.resize(m);
    for (std::size_t i = 0; i < m; ++i) {
      std::copy(rows_[i].begin(), rows_[i].end(), tableau_.begin() + static_cast<std::ptrdiff_t>(i * width_));
      // The slack columns form an identity matrix and are all basic at first, which puts the
      // starting point at the origin.
      at(i, variables_ + i) = 1;
      at(i, columns) = bounds_[i];
      basis_[i] = variables_ + i;
    }
    barred_.assign(columns, false);
    built_ = true;
  }

  const auto cost = [&](std::size_t column) {
    return column < variables_ && column < objective.size() ? objective[column] : 0.0;
  };
  double scale = 1;
  for (std::size_t j = 0; j < variables_; ++j) scale = std::max(scale, std::fabs(cost(j)));
  const double tolerance = COST_TOLERANCE * scale;

  reduced_.assign(columns, 0.0);
  for (std::size_t j = 0; j < columns; ++j) {
    double value = cost(j);
    // A column's reduced cost is its own cost less that of the basic columns it would displace. It
    // is computed afresh since the basis may come from an earlier objective.
    for (std::size_t i = 0; i < m; ++i) value -= cost(basis_[i]) * at(i, j);
    reduced_[j] = value;
  }
  for (std::size_t i = 0; i < m; ++i) reduced_[basis_[i]] = 0;

  // Largest reduced cost first; after a step that does not move (degenerate),
  // the lowest index (Bland's rule) until one does, so the search cannot cycle.
  bool bland = false;
  // Rounding could still keep the search going, so the steps are capped: 2 variables and 3
  // constraints allow 64 * 6 = 384. At the cap, the point reached so far is used.
  const std::size_t maxSteps = 64 * (columns + 1);
  for (std::size_t step = 0; step < maxSteps; ++step) {
    std::size_t entering = columns;
    for (std::size_t j = 0; j < columns; ++j) {
      if (barred_[j] || !(reduced_[j] > tolerance)) continue;
      if (entering == columns || (!bland && reduced_[j] > reduced_[entering])) entering = j;
      // Columns are scanned in ascending order, so the first eligible one is the lowest index.
      if (bland) break;
    }
    if (entering == columns) break;

    std::size_t leaving = m;
    double best = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const double entry = at(i, entering);
      if (!(entry > PIVOT_TOLERANCE)) continue;
      // The ratio is how far the entering variable can grow before this row's basic variable
      // reaches 0. The smallest one must win or another variable would turn negative: 2x <= 8 and
      // x <= 5 give 4 and 5, so the first row leaves.
      const double ratio = at(i, columns) / entry;
      if (leaving == m) {
        leaving = i, best = ratio;
        continue;
      }
      const double tie = RATIO_TIE * std::max(1.0, std::fabs(best));
      if (ratio < best - tie || (ratio <= best + tie && basis_[i] < basis_[leaving])) {
        leaving = i, best = std::min(best, ratio);
      }
    }
    // No row limits the entering column. This returns before the pivot and bars nothing for this
    // objective.
    if (leaving == m) return std::numeric_limits<double>::infinity();
    bland = best <= RATIO_TIE;
    pivot(leaving, entering);
  }

  // Columns whose increase would now lower this objective stay at 0 from here on.
  for (std::size_t j = 0; j < columns; ++j) {
    // Columns with a reduced cost near 0 stay free, and they are the room a later objective has to
    // move without losing this optimum.
    if (reduced_[j] < -tolerance) barred_[j] = true;
  }
  double value = 0;
  const std::vector<double> x = solution();
  for (std::size_t j = 0; j < variables_; ++j) value += cost(j) * x[j];
  return value;
}

std::vector<double> Simplex::solution() const {
  std::vector<double> x(variables_, 0.0);
  if (!built_) return x;
  for (std::size_t i = 0; i < basis_.size(); ++i) {
    // A basic variable takes its row's right-hand side; the others are 0. Basic slacks are not
    // part of the answer.
    if (basis_[i] < variables_) x[basis_[i]] = std::max(0.0, at(i, width_ - 1));
  }
  return x;
}

}  // namespace harthwick::herblore::lp
