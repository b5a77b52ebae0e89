// quad21: r = sum over the bonds of a periodic 3 x 3 x 3 lattice of
// J * (S_s . S_t), three-component site vectors, integer couplings,
// single-precision evaluation.
#include "harness/harness.h"
#include "quadratic/lattice_form.h"
#include "quadratic/quad21_lattice.h"

namespace {

float evaluate(const evaluators::InputVector& x) {
  return evaluators::lattice::coupling_form(evaluators::quad21::kBonds, x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad21::kInputCount, evaluate);
}
