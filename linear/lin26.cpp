// lin26: r = M*(x1+...+x8) + sum_{k=9..192} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin26_table.h"

namespace {

namespace lin26 = evaluators::lin26;

constexpr evaluators::big_m::Form<lin26::kInputCount, lin26::kBlockSize> kForm{
    lin26::kBigM, lin26::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin26::kInputCount, evaluate); }
