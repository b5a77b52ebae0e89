// The windowed autocorrelation energy E of N inputs with window length L, as
// its expanded multilinear polynomial.
//
// Each input x_t stands for the sign s_t = 1 - 2*x_t. Over every run of L
// consecutive inputs (a window) the energy adds the squared aperiodic
// autocorrelations at the lags 1..L-1, with every s_t^2 taken as 1, and is
// shifted to 0 at all inputs 0. The term table follows from N and L alone:
//
//   degree 4, a<b<c<d with a+d = b+c (balanced):  64 * w(Q)
//   degree 3, {a,b,c}:  -32 * sum of w(Q) over the balanced Q = {a,b,c,e}
//   degree 2, {a,b}:     16 * sum of w(Q) over the balanced Q holding a and b,
//                        plus 8 * W({a,b}) when b - a is even
//   degree 1, {a}:       -8 * sum of w(Q) over the balanced Q holding a,
//                        minus 4 * sum of W({a,b}) over b with b - a even
//
// W(S) is the number of windows holding every member of S, and w(Q) the
// weight of a balanced quadruple: W(Q), plus one for each extra set summand
// 4*(s_a*s_b*s_c*s_d - 1) on Q that a program adds to the energy (such a
// summand is exactly one more window's share of Q).
//
// The table is built at compile time; a run only multiplies and adds, all in
// single precision, with each coefficient a single-precision integer
// (quartic/nested_terms.h evaluates it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/require.h"

namespace evaluators::autocorrelation {

// A set summand 4*(s_a*s_b*s_c*s_d - 1) on a balanced quadruple of input
// numbers a < b < c < d, a + d = b + c.
struct SetSummand {
  std::array<std::size_t, 4> inputs;
};

inline constexpr std::array<SetSummand, 0> kNoSetSummands{};

// One term of the expanded polynomial: coefficient times the product of the
// inputs inputs[0..degree-1] (1-based input numbers, increasing).
struct EnergyTerm {
  std::size_t degree;
  std::array<std::size_t, 4> inputs;
  std::int32_t coefficient;
};

// The term table of one energy as integers, and how the table is built.
template <std::size_t kInputs, std::size_t kWindowLength, auto kSetSummands>
class EnergyRule {
  // The rules the parameters obey, checked before any term is counted.
  static constexpr void check_parameters() {
    require(kWindowLength >= 3 && kWindowLength < kInputs,
            "a window holds at least three inputs and fewer than all");
    for (const SetSummand& summand : kSetSummands) {
      const auto& s = summand.inputs;
      require(1 <= s[0] && s[0] < s[1] && s[1] < s[2] && s[2] < s[3] &&
                  s[3] <= kInputs && s[0] + s[3] == s[1] + s[2],
              "a set summand is a balanced quadruple of input numbers");
    }
  }

 public:
  static constexpr std::size_t kWindows = kInputs - kWindowLength + 1;

  // Number of windows holding every input number in lo..hi (lo <= hi).
  static constexpr std::int32_t window_count(std::size_t lo, std::size_t hi) {
    if (hi - lo >= kWindowLength) return 0;
    const std::size_t first =
        hi + 1 > kWindowLength ? hi + 1 - kWindowLength : 1;
    const std::size_t last = lo < kWindows ? lo : kWindows;
    return last >= first ? std::int32_t(last - first + 1) : 0;
  }

  // w(Q) of the balanced quadruple a < b < c < d.
  static constexpr std::int32_t quadruple_weight(std::size_t a, std::size_t b,
                                                 std::size_t c, std::size_t d) {
    std::int32_t weight = window_count(a, d);
    for (const SetSummand& summand : kSetSummands) {
      const auto& s = summand.inputs;
      if (s[0] == a && s[1] == b && s[2] == c && s[3] == d) ++weight;
    }
    return weight;
  }

  // Calls emit(term) for every term with a nonzero coefficient, by degree
  // and then by increasing input numbers.
  template <class Emit>
  static constexpr void for_each_term(Emit emit) {
    constexpr std::size_t n = kInputs;
    const QuadrupleSums sums = quadruple_sums();
    // Degree 1.
    for (std::size_t a = 1; a <= n; ++a) {
      std::int32_t pairs = 0;
      for (std::size_t b = 1; b <= n; ++b) {
        if (b != a && (a > b ? a - b : b - a) % 2 == 0) {
          pairs += a < b ? window_count(a, b) : window_count(b, a);
        }
      }
      emit_if_nonzero(emit, 1, {a, 0, 0, 0}, -8 * sums.by_input[a] - 4 * pairs);
    }
    // Degree 2.
    for (std::size_t a = 1; a <= n; ++a) {
      for (std::size_t b = a + 1; b <= n; ++b) {
        const std::int32_t pair = (b - a) % 2 == 0 ? window_count(a, b) : 0;
        emit_if_nonzero(emit, 2, {a, b, 0, 0},
                        16 * sums.by_pair[a][b] + 8 * pair);
      }
    }
    // Degree 3: the fourth member e of a balanced quadruple through a < b < c
    // is a + b - c (below a), a + c - b (between a and c, unless that is b
    // itself) or b + c - a (above c).
    for (std::size_t a = 1; a <= n; ++a) {
      for (std::size_t b = a + 1; b <= n; ++b) {
        for (std::size_t c = b + 1; c <= n; ++c) {
          std::int32_t quadruples = 0;
          if (a + b > c) {
            quadruples += quadruple_weight(a + b - c, a, b, c);
          }
          if (a + c != 2 * b) {
            const std::size_t e = a + c - b;
            quadruples += e < b ? quadruple_weight(a, e, b, c)
                                : quadruple_weight(a, b, e, c);
          }
          if (b + c - a <= n) {
            quadruples += quadruple_weight(a, b, c, b + c - a);
          }
          emit_if_nonzero(emit, 3, {a, b, c, 0}, -32 * quadruples);
        }
      }
    }
    // Degree 4.
    for_each_balanced([&](std::size_t a, std::size_t b, std::size_t c,
                          std::size_t d, std::int32_t weight) {
      emit_if_nonzero(emit, 4, {a, b, c, d}, 64 * weight);
    });
  }

  static constexpr std::size_t term_count() {
    check_parameters();
    std::size_t count = 0;
    for_each_term([&](const EnergyTerm&) { ++count; });
    return count;
  }

  static constexpr auto terms() {
    std::array<EnergyTerm, term_count()> table{};
    std::size_t next = 0;
    for_each_term([&](const EnergyTerm& term) { table[next++] = term; });
    return table;
  }

 private:
  // Sums of w(Q) over the balanced quadruples Q holding one input number, or
  // holding two (by_pair[a][b], a < b).
  struct QuadrupleSums {
    std::array<std::int32_t, kInputs + 1> by_input{};
    std::array<std::array<std::int32_t, kInputs + 1>, kInputs + 1> by_pair{};
  };

  static constexpr QuadrupleSums quadruple_sums() {
    QuadrupleSums sums{};
    for_each_balanced([&](std::size_t a, std::size_t b, std::size_t c,
                          std::size_t d, std::int32_t weight) {
      const std::array<std::size_t, 4> q{a, b, c, d};
      for (std::size_t i = 0; i < 4; ++i) {
        sums.by_input[q[i]] += weight;
        for (std::size_t j = i + 1; j < 4; ++j)
          sums.by_pair[q[i]][q[j]] += weight;
      }
    });
    return sums;
  }

  // Calls visit(a, b, c, d, w(Q)) for every balanced quadruple a<b<c<d of
  // nonzero weight.
  template <class Visit>
  static constexpr void for_each_balanced(Visit visit) {
    for (std::size_t a = 1; a <= kInputs; ++a) {
      for (std::size_t b = a + 1; b <= kInputs; ++b) {
        for (std::size_t c = b + 1; c + (b - a) <= kInputs; ++c) {
          const std::size_t d = c + (b - a);
          const std::int32_t weight = quadruple_weight(a, b, c, d);
          if (weight != 0) visit(a, b, c, d, weight);
        }
      }
    }
  }

  template <class Emit>
  static constexpr void emit_if_nonzero(Emit& emit, std::size_t degree,
                                        std::array<std::size_t, 4> inputs,
                                        std::int32_t coefficient) {
    if (coefficient != 0) emit(EnergyTerm{degree, inputs, coefficient});
  }
};

// One term as it is evaluated: a single-precision coefficient and its inputs,
// packed small so that the whole table stays compact.
struct FloatTerm {
  std::uint8_t degree;
  std::array<std::uint8_t, 4> inputs;
  float coefficient;
};

// The term table of E_{N,L} (with any extra set summands merged in), its
// coefficients as single-precision constants. Every coefficient is far below
// 2^24 in magnitude, so each converts exactly.
template <std::size_t kInputs, std::size_t kWindowLength,
          auto kSetSummands = kNoSetSummands>
constexpr auto energy_terms() {
  require(kInputs <= 255, "input numbers are held in one byte");
  constexpr auto exact =
      EnergyRule<kInputs, kWindowLength, kSetSummands>::terms();
  std::array<FloatTerm, exact.size()> table{};
  for (std::size_t n = 0; n < exact.size(); ++n) {
    FloatTerm& term = table[n];
    term.degree = static_cast<std::uint8_t>(exact[n].degree);
    for (std::size_t m = 0; m < 4; ++m) {
      term.inputs[m] = static_cast<std::uint8_t>(exact[n].inputs[m]);
    }
    term.coefficient = static_cast<float>(exact[n].coefficient);
  }
  return table;
}

}  // namespace evaluators::autocorrelation
