// Must not compile: an energy's extra set summand that is not a balanced
// quadruple (7 + 14 != 8 + 12) is rejected when the program is built, with
// the rule named.
#include <array>

#include "quartic/autocorrelation_energy.h"

namespace {

constexpr std::array<evaluators::autocorrelation::SetSummand, 1> kUnbalanced{
    {{{7, 8, 12, 14}}}};

constexpr auto kTerms =
    evaluators::autocorrelation::energy_terms<20, 15, kUnbalanced>();

}  // namespace

int main() { return int(kTerms.size()); }
