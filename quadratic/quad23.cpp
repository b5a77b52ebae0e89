// quad23: pair-penalty form of 97 order bits that counts the edge crossings
// of a two-layer drawing (10 + 11 nodes, 19 edges): 49 plus one signed term
// per pair of edges with distinct ends; single-precision evaluation of the
// expanded polynomial.
#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/quad23_instance.h"

namespace {

using evaluators::quad23::kForm;
using evaluators::quad23::kTerms;
static_assert(kForm.input_count == 97 && kForm.layer1_inputs == 45);
static_assert(kForm.constant == 49 && kForm.constant_without_variable == 0);
static_assert(kForm.products.size() == 145);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::expanded_quadratic::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kForm.input_count, evaluate); }
