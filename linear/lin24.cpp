// lin24: r = M*(x1+...+x8) + sum_{k=9..152} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin24_table.h"

namespace {

namespace lin24 = evaluators::lin24;

constexpr evaluators::big_m::Form<lin24::kInputCount, lin24::kBlockSize> kForm{
    lin24::kBigM, lin24::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin24::kInputCount, evaluate); }
