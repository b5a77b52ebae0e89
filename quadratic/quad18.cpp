// quad18: dense quadratic form of 50 inputs,
//   r = sum over i < j of c_ij*x_i*x_j + sum over i of b_i*x_i,
// evaluated in double precision in a nested form by rows: row j sums b_j
// and c_ij*X_i over its pairs, X_j multiplies the finished row sum, and the
// rows are added; the sum is rounded to single precision once. The pair
// (2,3) sits in row 2, every other pair (i,j) in row j.
#include <array>
#include <utility>

#include "harness/harness.h"
#include "quadratic/quad18_table.h"

namespace {

constexpr std::size_t kInputCount = 50;

constexpr double b(std::size_t i) { return quad18::kLinear[i - 1]; }

// c_ij, i < j, stored in the pair order (1,2), (1,3), ..., (49,50).
constexpr double c(std::size_t i, std::size_t j) {
  return quad18::kPair[(i - 1) * kInputCount - i * (i - 1) / 2 + (j - i) - 1];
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

// R_j = b_j + the sum of c*X_other over the row's pairs, one product each.
// Each row is straight-line code with its coefficients as constants.
template <std::size_t j, std::size_t... k>
double row_sum(const std::array<double, kInputCount + 1>& X,
               std::index_sequence<k...>) {
  double row = b(j);
  ((row = row + kRowPairs<j>[k].coefficient * X[kRowPairs<j>[k].other]), ...);
  return row;
}

template <std::size_t j>
double row_product(const std::array<double, kInputCount + 1>& X) {
  return X[j] * row_sum<j>(X, std::make_index_sequence<row_length(j)>());
}

// The sum of X_j*R_j over the rows, from row 1 on.
template <std::size_t... j>
double sum_of_rows(const std::array<double, kInputCount + 1>& X,
                   std::index_sequence<j...>) {
  double r = row_product<1>(X);
  ((r = r + row_product<j + 2>(X)), ...);
  return r;
}

float evaluate(const evaluators::InputVector& x) {
  std::array<double, kInputCount + 1> X;  // X[k] is x_k widened; X[0] unused
  X[0] = 0.0;
  for (std::size_t k = 1; k <= kInputCount; ++k) X[k] = double(x(k));
  const double r = sum_of_rows(X, std::make_index_sequence<kInputCount - 1>());
  return float(r);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
