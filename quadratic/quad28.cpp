// quad28: number of edge crossings of a two-layer drawing of a fixed
// bipartite graph (19 + 21 nodes, 48 edges), from the 381 order variables of
// its node pairs; single-precision evaluation of the expanded form.
#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/quad28_instance.h"

namespace {

using evaluators::quad28::kForm;
using evaluators::quad28::kTerms;
static_assert(kForm.input_count == 381 && kForm.layer1_inputs == 171);
static_assert(kForm.constant == 549);
static_assert(kForm.linear.size() == 337 && kForm.products.size() == 1020);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
