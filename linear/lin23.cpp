// lin23: r = M*(x1+...+x7) + sum_{k=8..140} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin23_table.h"

namespace {

constexpr std::size_t kInputCount = 140;
constexpr std::size_t kBlockSize = 7;
constexpr double kBigM = 81781.4884544082;

constexpr evaluators::BigMForm<kInputCount, kBlockSize> kForm{
    kBigM, evaluators::lin23_table::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
