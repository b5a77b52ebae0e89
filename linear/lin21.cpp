// lin21: r = M*(x1+x2+x3+x4) + sum_{k=5..116} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin21_table.h"

namespace {

namespace lin21 = evaluators::lin21;

constexpr evaluators::big_m::Form<lin21::kInputCount, lin21::kBlockSize> kForm{
    lin21::kBigM, lin21::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin21::kInputCount, evaluate); }
