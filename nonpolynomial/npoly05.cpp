// npoly05: r = sum over the 45 pairs p < q of ten points P1..P10 of
//   w(p,q) * sqrt((x(2p-1) - x(2q-1))^2 + (x(2p) - x(2q))^2). Squared
//   distances in single precision; roots, products and the sum in double
//   precision, rounded to single precision once.
#include <array>
#include <cmath>

#include "common/pair_order.h"
#include "harness/harness.h"

namespace {

namespace pair_order = evaluators::pair_order;

constexpr std::size_t kInputCount = 65;

constexpr std::size_t kPointCount = 10;  // P_p = (x(2p-1), x(2p))
// x21..x65, the pairs in lexicographic order.
constexpr std::size_t kFirstWeight = 21;

constexpr std::size_t kPairCount = pair_order::pair_count(kPointCount);

struct Pair {
  std::size_t p;
  std::size_t q;
};

// The pairs p < q in lexicographic order, (1,2), (1,3), ..., (1,10), (2,3),
// ..., (9,10); the k-th of them (from 1) has the weight x(20 + k).
constexpr std::array<Pair, kPairCount> kPairs = [] {
  std::array<Pair, kPairCount> pairs{};
  pair_order::for_each_pair(1, kPointCount, [&](std::size_t p, std::size_t q) {
    pairs[pair_order::lexicographic_number(kPointCount, p, q) - 1] = {p, q};
  });
  return pairs;
}();

static_assert(kFirstWeight + kPairCount - 1 == kInputCount);

// The weight of the k-th pair times the distance of its points: the squared
// distance in single precision, its square root and the product in double
// precision.
double weighted_distance(const evaluators::InputVector& x, std::size_t k) {
  const std::size_t p = kPairs[k].p;
  const std::size_t q = kPairs[k].q;
  const float dx = x(2 * p - 1) - x(2 * q - 1);
  const float dy = x(2 * p) - x(2 * q);
  const float squared_distance = dx * dx + dy * dy;
  return double(x(kFirstWeight + k)) * std::sqrt(double(squared_distance));
}

float evaluate(const evaluators::InputVector& x) {
  // Started from the first product, not from +0, so that a sum of negative
  // zeros stays a negative zero; zero weights are multiplied like any other,
  // so that a zero weight on an infinite distance gives its NaN.
  double sum = weighted_distance(x, 0);
  for (std::size_t k = 1; k < kPairCount; ++k) sum += weighted_distance(x, k);
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
