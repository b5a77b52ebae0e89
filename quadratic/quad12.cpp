// quad12: pair-penalty form of 15 inputs over 24 signed pairs,
// r = sum of J*(2*x_i*x_j - x_i - x_j); single-precision evaluation of the
// expanded polynomial.
#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/quad12_pairs.h"

namespace {

using evaluators::quad12::kForm;
using evaluators::quad12::kTerms;
static_assert(kForm.input_count == 15);
static_assert(kForm.linear.size() == 11 && kForm.products.size() == 24);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
