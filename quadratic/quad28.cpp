// quad28: number of edge crossings of a two-layer drawing of a fixed
// bipartite graph (19 + 21 nodes, 48 edges), from the 381 order variables of
// its node pairs; single-precision evaluation of the expanded form.
#include "harness/harness.h"
#include "quadratic/crossing_form.h"
#include "quadratic/quad28_instance.h"

namespace {

constexpr auto& kForm = quad28::kForm;
static_assert(kForm.input_count == 381 && kForm.layer1_inputs == 171);
static_assert(kForm.constant == 549);
static_assert(kForm.linear.size() == 337 && kForm.products.size() == 1020);

constexpr auto kTerms = crossing_form::single_precision(kForm);

float evaluate(const evaluators::InputVector& x) {
  return expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
