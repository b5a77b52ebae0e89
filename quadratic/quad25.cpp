// quad25: single-row layout cost of 20 items of given widths, from the 190
// order variables of their pairs: the sum over all pairs of the pair weight
// times the distance between the two items' centres. Evaluated as the
// expanded polynomial (constant 22909, 190 linear terms, 2538 products of
// two inputs) in single precision.
#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/quad25_instance.h"

namespace {

using evaluators::quad25::kForm;
using evaluators::quad25::kTerms;
static_assert(kForm.constant == 22909);
static_assert(kForm.linear.size() == 190 && kForm.products.size() == 2538);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
