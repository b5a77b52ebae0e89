// quad27: r = sum over the bonds of a periodic 10 x 10 lattice of
// J * (S_s . S_t), three-component site vectors, integer couplings,
// single-precision evaluation.
#include "harness/harness.h"
#include "quadratic/lattice_form.h"
#include "quadratic/quad27_lattice.h"

namespace {

float evaluate(const evaluators::InputVector& x) {
  return evaluators::lattice::coupling_form(evaluators::quad27::kBonds, x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad27::kInputCount, evaluate);
}
