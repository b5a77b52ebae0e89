// The one way a program's build rejects constant data that break a rule:
// a call of require() in the constant evaluation that derives or checks the
// data. When the rule holds it does nothing; when it does not, the call is
// no constant expression, so the build stops there and the compiler quotes
// the call with the rule's text.
#pragma once

namespace evaluators {

constexpr void require(bool holds, const char* rule) {
  if (!holds) throw rule;
}

}  // namespace evaluators
