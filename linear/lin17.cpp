// lin17: r = M*(x1+x2+x3+x4) + sum_{k=5..48} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin17_table.h"

namespace {

namespace lin17 = evaluators::lin17;

constexpr evaluators::big_m::Form<lin17::kInputCount, lin17::kBlockSize> kForm{
    lin17::kBigM, lin17::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin17::kInputCount, evaluate); }
