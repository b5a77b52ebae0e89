// lin29: r = sum_{g=1..60} w_g*(x_{4g-3} + x_{4g-2} + x_{4g-1} + x_{4g}),
// double-precision evaluation. Each distinct non-zero weight multiplies once
// the double-precision sum of the widened inputs of all its groups; group 52
// has weight 0, so x205..x208 are read and never used. The products are
// summed in double precision and rounded once.
#include "common/input_sums.h"
#include "harness/harness.h"
#include "linear/lin29_weights.h"

namespace {

using evaluators::input_sums::widened_list_sum;
using evaluators::lin29::kWeightTerms;

constexpr std::size_t kInputCount =
    evaluators::lin29::kGroupCount * evaluators::lin29::kGroupSize;
static_assert(kInputCount == 240);

float evaluate(const evaluators::InputVector& x) {
  double sum = kWeightTerms[0].weight *
               widened_list_sum(x, kWeightTerms[0].input_list());
  for (std::size_t t = 1; t < kWeightTerms.size(); ++t) {
    sum += kWeightTerms[t].weight *
           widened_list_sum(x, kWeightTerms[t].input_list());
  }
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
