// quad17: r = sum over the bonds of a periodic 4 x 4 lattice of
// J * (S_s . S_t), three-component site vectors, couplings +1/-1,
// single-precision evaluation.
#include "harness/harness.h"
#include "quadratic/lattice_form.h"
#include "quadratic/quad17_lattice.h"

namespace {

float evaluate(const evaluators::InputVector& x) {
  return evaluators::lattice::coupling_form(evaluators::quad17::kBonds, x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad17::kInputCount, evaluate);
}
