// quad18: dense quadratic form of 50 inputs,
//   r = sum over i < j of c_ij*x_i*x_j + sum over i of b_i*x_i,
// evaluated in double precision in a nested form by rows: row j sums b_j
// and c_ij*X_i over its pairs, X_j multiplies the finished row sum, and the
// rows are added; the sum is rounded to single precision once. The pair
// (2,3) sits in row 2, every other pair (i,j) in row j.
#include <array>

#include "common/straight_line.h"
#include "harness/harness.h"
#include "quadratic/quad18_table.h"

namespace {

using evaluators::quad18::kInputCount;

constexpr double b(std::size_t i) { return evaluators::quad18::kLinear[i - 1]; }

// c_ij, i < j.
constexpr double c(std::size_t i, std::size_t j) {
  return evaluators::quad18::kPair[evaluators::quad18::pair_index(i, j)];
}

// One pair of a row: the pair's other input and its coefficient.
struct RowPair {
  std::size_t other;
  double coefficient;
};

constexpr std::size_t row_length(std::size_t j) {
  return j == 1 ? 0 : j == 2 ? 2 : j == 3 ? 1 : j - 1;
}

// The pairs of row j: (1,2) and (2,3) in row 2, (1,3) in row 3, and (i,j)
// for every i < j in row j = 4..50.
template <std::size_t j>
constexpr std::array<RowPair, row_length(j)> row_pairs() {
  std::array<RowPair, row_length(j)> pairs{};
  if constexpr (j == 2) {
    pairs = {{{1, c(1, 2)}, {3, c(2, 3)}}};
  } else if constexpr (j == 3) {
    pairs = {{{1, c(1, 3)}}};
  } else if constexpr (j >= 4) {
    for (std::size_t i = 1; i < j; ++i) pairs[i - 1] = {i, c(i, j)};
  }
  return pairs;
}

template <std::size_t j>
constexpr std::array<RowPair, row_length(j)> kRowPairs = row_pairs<j>();

// The inputs widened to double precision, X(k) = double(x_k).
class Widened {
 public:
  explicit Widened(const evaluators::InputVector& x) {
    values_[0] = 0.0;  // unused: values_[k] is X(k)
    for (std::size_t k = 1; k <= kInputCount; ++k) values_[k] = double(x(k));
  }
  [[gnu::always_inline]] double operator()(std::size_t k) const {
    return values_[k];
  }

 private:
  std::array<double, kInputCount + 1> values_;
};

// X_j*R_j for the rows j = 1..50, where R_j = b_j + the sum of c*X_other
// over the row's pairs, one product each.
struct RowProducts {
  template <std::size_t row>
  [[gnu::always_inline]] static double term(const Widened& X) {
    constexpr std::size_t j = row + 1;
    const double row_sum =
        evaluators::straight_line::add_weighted<kRowPairs<j>, &RowPair::other,
                                                0, row_length(j)>(b(j), X);
    return X(j) * row_sum;
  }
};

float evaluate(const evaluators::InputVector& x) {
  const Widened X(x);
  // The sum of X_j*R_j over the rows, from row 1 on: straight-line code
  // with the coefficients as constants.
  const double r = evaluators::straight_line::sum<RowProducts, kInputCount>(X);
  return float(r);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
