// Straight-line evaluation of a list of steps that is a constant of the
// program: step k is compiled with k as a constant, so every input number
// and coefficient it takes from the list is an immediate operand and a run
// does only the arithmetic, with no walk over a table. What a step does
// (a term of a sum, an update of partial results) is up to the form that
// uses it; this header holds what all such forms share: the order of the
// steps, the blocks they are compiled in, the start of every sum and the
// reading of the inputs.
//
// A form states its steps as a class with a static member template, always
// inlined so that the whole list becomes one function:
//
//   struct Terms {
//     template <std::size_t k>
//     [[gnu::always_inline]] static float term(const InputVector& x) {
//       return kTerms[k].coefficient * x(kTerms[k].input);
//     }
//   };
//   float r = straight_line::sum<Terms, kTerms.size()>(x);
//
// The steps take their state as arguments rather than as lambda captures:
// under AddressSanitizer a closure that refers to the function's locals
// keeps them in memory at every step, and a long list then takes minutes to
// compile.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "common/input_vector.h"

namespace evaluators::straight_line {

// The steps are compiled in blocks of kBlock, each block one fold over its
// steps: a single fold over a list of thousands of steps makes the
// compiler's work grow faster than the list (minutes for one program under
// the sanitizers); blocks of a fixed size keep it linear in the list.
inline constexpr std::size_t kBlock = 64;

// A block is always inlined, so that the whole list becomes one function.
// Under AddressSanitizer the blocks are left to the compiler's choice: one
// function of thousands of instrumented steps takes the compiler minutes to
// track for the debugger, and a sanitizer build only has to run the same
// arithmetic, not the fastest code.
#if defined(__SANITIZE_ADDRESS__)
#define EVALUATORS_STRAIGHT_LINE_BLOCK inline
#else
#define EVALUATORS_STRAIGHT_LINE_BLOCK [[gnu::always_inline]] inline
#endif

namespace detail {

// The number of blocks of a list of `count` steps, and the size of block b.
constexpr std::size_t block_count(std::size_t count) {
  return (count + kBlock - 1) / kBlock;
}
constexpr std::size_t block_size(std::size_t count, std::size_t b) {
  return count - b * kBlock < kBlock ? count - b * kBlock : kBlock;
}

template <typename Steps, std::size_t kFirst, std::size_t... k,
          typename... State>
EVALUATORS_STRAIGHT_LINE_BLOCK void take_block(std::index_sequence<k...>,
                                               State&... state) {
  (Steps::template take<kFirst + k>(state...), ...);
}

template <typename Steps, std::size_t kCount, std::size_t... b,
          typename... State>
[[gnu::always_inline]] inline void take_blocks(std::index_sequence<b...>,
                                               State&... state) {
  (take_block<Steps, b * kBlock>(
       std::make_index_sequence<block_size(kCount, b)>(), state...),
   ...);
}

// The sum r with the terms kFirst, kFirst + 1, ... of the block added. Each
// block keeps the running sum in a variable of its own: the compiler then
// computes every term where it is added, where a sum held only in
// temporaries becomes one expression whose inputs are all loaded before it.
template <typename Terms, std::size_t kFirst, std::size_t... k, typename T,
          typename... Inputs>
EVALUATORS_STRAIGHT_LINE_BLOCK T add_block(T r, std::index_sequence<k...>,
                                           const Inputs&... inputs) {
  ((r = r + Terms::template term<kFirst + k>(inputs...)), ...);
  return r;
}

// The sum r with the terms 1 .. kCount - 1 added, in blocks.
template <typename Terms, std::size_t kCount, std::size_t... b, typename T,
          typename... Inputs>
[[gnu::always_inline]] inline T add_blocks(T r, std::index_sequence<b...>,
                                           const Inputs&... inputs) {
  ((r = add_block<Terms, 1 + b * kBlock>(
        r, std::make_index_sequence<block_size(kCount - 1, b)>(), inputs...)),
   ...);
  return r;
}

}  // namespace detail

// Takes Steps::take<0>(state...) .. Steps::take<kCount - 1>(state...), in
// this order.
template <typename Steps, std::size_t kCount, typename... State>
[[gnu::always_inline]] inline void run(State&... state) {
  detail::take_blocks<Steps, kCount>(
      std::make_index_sequence<detail::block_count(kCount)>(), state...);
}

// The one way a sum takes a term: the first term starts it, every further
// term is added to it. A sum never starts from +0: +0 + -0 is +0, so a sum
// of negative zeros started from +0 would be +0 instead of -0.
template <bool kFirst, typename T>
[[gnu::always_inline]] inline void accumulate(T& sum, T term) {
  if constexpr (kFirst) {
    sum = term;
  } else {
    sum = sum + term;
  }
}

// Terms::term<0>(inputs...) + ... + Terms::term<kCount - 1>(inputs...),
// added in this order in the terms' own type: the first term starts the
// sum (as in accumulate()).
template <typename Terms, std::size_t kCount, typename... Inputs>
[[gnu::always_inline]] inline auto sum(const Inputs&... inputs) {
  static_assert(kCount > 0, "a sum has at least one term");
  return detail::add_blocks<Terms, kCount>(
      Terms::template term<0>(inputs...),
      std::make_index_sequence<detail::block_count(kCount - 1)>(), inputs...);
}

namespace detail {

template <const auto& kTerms, auto kInput, std::size_t kFirst, std::size_t... k,
          typename T, typename Values>
EVALUATORS_STRAIGHT_LINE_BLOCK T add_weighted_block(T r,
                                                    std::index_sequence<k...>,
                                                    const Values& values) {
  ((r = r +
        kTerms[kFirst + k].coefficient * values(kTerms[kFirst + k].*kInput)),
   ...);
  return r;
}

template <const auto& kTerms, auto kInput, std::size_t kFirst,
          std::size_t kCount, std::size_t... b, typename T, typename Values>
[[gnu::always_inline]] inline T add_weighted_blocks(T r,
                                                    std::index_sequence<b...>,
                                                    const Values& values) {
  ((r = add_weighted_block<kTerms, kInput, kFirst + b * kBlock>(
        r, std::make_index_sequence<block_size(kCount, b)>(), values)),
   ...);
  return r;
}

}  // namespace detail

// The most common kind of term has a list of its own: a coefficient times
// one value. add_weighted() is r + the terms kFirst .. kFirst + kCount - 1
// of kTerms, each its `coefficient` times values(its member kInput), added
// in this order; values(k) reads value k, numbered as the terms number
// them. The terms are written out in the blocks themselves, with no
// function of their own, which keeps the compiler's work small for long
// lists.
template <const auto& kTerms, auto kInput, std::size_t kFirst,
          std::size_t kCount, typename T, typename Values>
[[gnu::always_inline]] inline T add_weighted(T r, const Values& values) {
  return detail::add_weighted_blocks<kTerms, kInput, kFirst, kCount>(
      r, std::make_index_sequence<detail::block_count(kCount)>(), values);
}

// The same terms as a sum of their own, started from the first of them.
template <const auto& kTerms, auto kInput, std::size_t kFirst,
          std::size_t kCount, typename Values>
[[gnu::always_inline]] inline auto weighted_sum(const Values& values) {
  static_assert(kCount > 0, "a sum has at least one term");
  return add_weighted<kTerms, kInput, kFirst + 1, kCount - 1>(
      kTerms[kFirst].coefficient * values(kTerms[kFirst].*kInput), values);
}

// A function of at least kCopyFrom steps reads its inputs from a copy.
inline constexpr std::size_t kCopyFrom = 512;

// The inputs 1 .. kInputs of a run as a straight-line function of kSteps
// steps reads them, through an InputVector. A long function reads them
// from a copy in its own frame, made once at its start: the compiler takes
// each value from there as a memory operand where a step needs it, where
// values read through the caller's pointer are loaded early and spilled.
// A shorter function reads the caller's inputs, for which the copy would
// cost more than it saves (measured on the programs' forms: 242 terms and
// fewer lose by the copy, 814 steps and more gain).
template <std::size_t kInputs, std::size_t kSteps>
class Inputs {
 public:
  [[gnu::always_inline]] explicit Inputs(const InputVector& x)
      : vector_(kCopy ? InputVector(copy_.data(), kInputs) : x) {
    if constexpr (kCopy) {
      for (std::size_t k = 0; k < kInputs; ++k) copy_[k] = x(k + 1);
    }
  }
  Inputs(const Inputs&) = delete;
  Inputs& operator=(const Inputs&) = delete;

  [[gnu::always_inline]] const InputVector& vector() const { return vector_; }

 private:
  static constexpr bool kCopy = kSteps >= kCopyFrom;
  std::array<float, kCopy ? kInputs : 0> copy_;
  InputVector vector_;
};

}  // namespace evaluators::straight_line

#undef EVALUATORS_STRAIGHT_LINE_BLOCK
