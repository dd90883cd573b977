#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace zxui {

struct FitPoint {
  double t;
  double value;
  double weight;
};

// value(t) = coefficients[0] + coefficients[1] t + coefficients[2] t^2 ...
struct PolynomialFit {
  std::array<double, 5> coefficients{};
  double determination = 1;  // The share of the variance that the polynomial explains.
};

// The weighted least-squares polynomial of a degree up to 4; none when the points do not fix one.
std::optional<PolynomialFit> FitPolynomial(std::span<const FitPoint> points, size_t degree);

// The same for degree 2 in closed form. Ignores the weights and leaves the determination at 1.
std::optional<PolynomialFit> FitUnweightedQuadratic(std::span<const FitPoint> points);

}  // namespace zxui
