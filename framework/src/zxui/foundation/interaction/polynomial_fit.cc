/*
 * Fits polynomials to weighted points by least squares. FitPolynomial builds one weighted row per
 * power of t, orthonormalizes a copy of the rows, solves for the coefficients and then rates the
 * fit through Determination. FitUnweightedQuadratic reaches degree 2 directly from running sums,
 * with no row vectors. Both return nothing when the points cannot settle the coefficients.
 */
#include "zxui/foundation/interaction/polynomial_fit.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace zxui {
namespace {

constexpr double kNegligible = 0.000001;

using Row = std::vector<double>;

double Dot(const Row& a, const Row& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

template <typename Function>
Row WeightedRow(std::span<const FitPoint> points, Function value_of) {
  Row row;
  row.reserve(points.size());
  // The weight scales the entry itself, so in the squared error it counts twice: a weight of 0.5
  // leaves a quarter of the influence.
  for (const FitPoint& point : points) row.push_back(point.weight * value_of(point));
  return row;
}

// Gram-Schmidt, in place. False when the rows are not independent.
bool Orthonormalize(std::vector<Row>& rows) {
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    for (auto earlier = rows.begin(); earlier != row; ++earlier) {
      const double overlap = Dot(*row, *earlier);
      for (size_t i = 0; i < row->size(); ++i) (*row)[i] -= overlap * (*earlier)[i];
    }
    const double norm = std::sqrt(Dot(*row, *row));
    // What is left of the row after the subtractions is its independent part. Next to nothing
    // remains when there are fewer distinct times than coefficients, and dividing by that norm
    // would blow up.
    if (norm < kNegligible) return false;
    for (double& entry : *row) entry /= norm;
  }
  return true;
}

double Evaluate(const PolynomialFit& fit, double t) {
  // Horner's scheme from the top power down: 1 + 2t + 3t^2 at t = 2 runs 3, 8, 17. Unused higher
  // coefficients are zero and add nothing.
  return std::accumulate(fit.coefficients.rbegin(), fit.coefficients.rend(), 0.0,
                         [t](double sum, double coefficient) { return sum * t + coefficient; });
}

double Determination(const PolynomialFit& fit, std::span<const FitPoint> points) {
  double mean = 0;
  for (const FitPoint& point : points) mean += point.value / static_cast<double>(points.size());

  const Row residuals =
      WeightedRow(points, [&](const FitPoint& p) { return p.value - Evaluate(fit, p.t); });
  const Row deviations = WeightedRow(points, [&](const FitPoint& p) { return p.value - mean; });
  const double variance = Dot(deviations, deviations);
  // Values that barely vary leave no variance to explain, so the fit counts as perfect instead of
  // dividing by about zero.
  return variance > kNegligible ? 1 - Dot(residuals, residuals) / variance : 1;
}

}  // namespace

std::optional<PolynomialFit> FitPolynomial(std::span<const FitPoint> points, size_t degree) {
  std::vector<Row> powers;
  for (size_t n = 0; n <= degree; ++n) {
    powers.push_back(WeightedRow(points, [n](const FitPoint& p) { return std::pow(p.t, n); }));
  }
  std::vector<Row> basis = powers;
  if (!Orthonormalize(basis)) return std::nullopt;

  // In the orthonormal basis the system is triangular, so it is solved from the top power down.
  const Row values = WeightedRow(points, [](const FitPoint& p) { return p.value; });
  PolynomialFit fit;
  // The test reads n before the decrement, so the unsigned counter handles power 0 and then stops.
  for (size_t n = degree + 1; n-- > 0;) {
    double rest = Dot(basis[n], values);
    for (size_t higher = n + 1; higher <= degree; ++higher) {
      rest -= Dot(basis[n], powers[higher]) * fit.coefficients[higher];
    }
    fit.coefficients[n] = rest / Dot(basis[n], powers[n]);
  }
  fit.determination = Determination(fit, points);
  return fit;
}

std::optional<PolynomialFit> FitUnweightedQuadratic(std::span<const FitPoint> points) {
  double sum_t = 0, sum_t2 = 0, sum_t3 = 0, sum_t4 = 0, sum_v = 0, sum_tv = 0, sum_t2v = 0;
  for (const FitPoint& point : points) {
    const double t2 = point.t * point.t;
    sum_t += point.t;
    sum_t2 += t2;
    sum_t3 += t2 * point.t;
    sum_t4 += t2 * t2;
    sum_v += point.value;
    sum_tv += point.t * point.value;
    sum_t2v += t2 * point.value;
  }
  const auto n = static_cast<double>(points.size());
  // These five are sums of products taken about the means, which removes the constant term and
  // leaves two equations for linear and square. For t = 0, 1, 2 with values 0, 1, 4 they are 2, 4,
  // 8.67, 4 and 8.67, giving linear 0, square 1 and constant 0.
  const double t_with_t = sum_t2 - sum_t * sum_t / n;
  const double t_with_t2 = sum_t3 - sum_t * sum_t2 / n;
  const double t2_with_t2 = sum_t4 - sum_t2 * sum_t2 / n;
  const double t_with_v = sum_tv - sum_t * sum_v / n;
  const double t2_with_v = sum_t2v - sum_t2 * sum_v / n;

  const double determinant = t_with_t * t2_with_t2 - t_with_t2 * t_with_t2;
  // Zero means the times do not fix a parabola, as when every point has t = 0.
  if (determinant == 0) return std::nullopt;
  const double linear = (t_with_v * t2_with_t2 - t2_with_v * t_with_t2) / determinant;
  const double square = (t2_with_v * t_with_t - t_with_v * t_with_t2) / determinant;
  const double constant = (sum_v - linear * sum_t - square * sum_t2) / n;
  return PolynomialFit{.coefficients = {constant, linear, square}};
}

}  // namespace zxui
