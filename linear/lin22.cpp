// lin22: r = M*(x1+...+x6) + sum_{k=7..132} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin22_table.h"

namespace {

constexpr std::size_t kInputCount = 132;
constexpr std::size_t kBlockSize = 6;
constexpr double kBigM = 92063.4818812952;

constexpr evaluators::BigMForm<kInputCount, kBlockSize> kForm{
    kBigM, evaluators::lin22_table::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
