// lin20: r = sum_{k=1..106} c_k*x_k, mixed-precision evaluation.
//   - x52..x106 carry integer coefficients: one single-precision product
//     per input, also where inputs share a coefficient, each widened alone;
//   - x1..x51 carry double-precision coefficients: inputs that share one are
//     summed in double precision and multiplied once, the others have a
//     product each;
//   - everything is summed in double precision and rounded once at the end.
#include <span>

#include "common/input_sums.h"
#include "harness/harness.h"
#include "linear/lin20_table.h"

namespace {

using evaluators::input_sums::widened_list_sum;
using evaluators::lin20::kOwnCoefficientInputs;
using evaluators::lin20::kRows;
using evaluators::lin20::kSharedGroups;
using evaluators::lin20::kTrailingCoefficients;

constexpr std::size_t kRowCount = kRows.size();  // x_j and x_{j+51} share row j
constexpr std::size_t kInputCount =
    2 * kRowCount + kTrailingCoefficients.size();
static_assert(kInputCount == 106);

float evaluate(const evaluators::InputVector& x) {
  double sum = double(kRows[0].integer_coefficient * x(kRowCount + 1));
  for (std::size_t j = 2; j <= kRowCount; ++j) {
    sum += double(kRows[j - 1].integer_coefficient * x(kRowCount + j));
  }
  for (std::size_t t = 0; t < kTrailingCoefficients.size(); ++t) {
    sum += double(kTrailingCoefficients[t] * x(2 * kRowCount + 1 + t));
  }

  for (const auto& group : kSharedGroups) {
    const double group_sum =
        widened_list_sum(x, std::span(group.inputs.data(), group.count));
    sum += kRows[group.inputs[0] - 1].coefficient * group_sum;
  }
  for (const std::size_t j : kOwnCoefficientInputs) {
    sum += kRows[j - 1].coefficient * double(x(j));
  }
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
