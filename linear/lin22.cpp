// lin22: r = M*(x1+...+x6) + sum_{k=7..132} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin22_table.h"

namespace {

namespace lin22 = evaluators::lin22;

constexpr evaluators::big_m::Form<lin22::kInputCount, lin22::kBlockSize> kForm{
    lin22::kBigM, lin22::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin22::kInputCount, evaluate); }
