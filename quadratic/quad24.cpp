// quad24: number of edge crossings of a two-layer drawing of a fixed
// bipartite graph (14 + 14 nodes, 176 edges), from the 173 order variables of
// its node pairs; single-precision evaluation of the expanded form.
#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/quad24_instance.h"

namespace {

using evaluators::quad24::kForm;
using evaluators::quad24::kTerms;
static_assert(kForm.input_count == 173 && kForm.layer1_inputs == 84);
static_assert(kForm.constant == 6872);
static_assert(kForm.linear.size() == 172 && kForm.products.size() == 2501);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
