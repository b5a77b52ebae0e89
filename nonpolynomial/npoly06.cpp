// npoly06: quotient family with P = 8, group of 3, 18 blocks of 8.
#include "harness/harness.h"
#include "nonpolynomial/quotient_family.h"

namespace {

namespace family = evaluators::quotient_family;

// clang-format off
constexpr family::Parameters<8, 3, 18> kParameters{
    .plain_weights = {family::double_weight(-0.15),
                      family::double_weight(-0.4),
                      family::double_weight(-0.65)},
    .group_weight = 0.1406,
    .unused_count = 0,
    .block_constants = {3800.0f, 6080.0f, 7500.0f, 2250.0f, 3080.0f, 5390.0f,
                        6840.0f, 8360.0f, 3750.0f, 5250.0f, 4620.0f, 3080.0f,
                        8360.0f, 760.0f, 1500.0f, 3750.0f, 4620.0f, 770.0f},
};
// clang-format on

constexpr std::size_t kInputCount = kParameters.input_count();
// The blocks take 18 * 8 = 144 inputs, from x39 to x182, as no unused inputs follow the
// denominator.
static_assert(kInputCount == 182);
// Before D come 24 period inputs, 3 plain inputs, 7 levels and the group of 3, 37 in all.
static_assert(kParameters.denominator == 38);

// Binds the constant parameters, leaving a function of the inputs alone for the harness; x38
// serves as both divisor and last level L_8.
float evaluate(const evaluators::InputVector& x) {
  return family::evaluate(kParameters, x);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
