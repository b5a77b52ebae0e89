// quad25: single-row layout cost of 20 items of given widths, from the 190
// order variables of their pairs: the sum over all pairs of the pair weight
// times the distance between the two items' centres. Evaluated as the
// expanded polynomial (constant 22909, 190 linear terms, 2538 products of
// two inputs) in single precision.
#include "harness/harness.h"
#include "quadratic/layout_form.h"
#include "quadratic/quad25_instance.h"

namespace {

static_assert(quad25::kExpansion.constant == 22909.0f);
static_assert(quad25::kExpansion.products.size() == 2538);

constexpr auto kTerms = layout_form::single_precision(quad25::kExpansion);

float evaluate(const evaluators::InputVector& x) {
  return expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(quad25::kInputCount, evaluate); }
