// Fuzz target for the harness's stream routines. The bytes are the text of
// "input.txt"; they are read with read_inputs for the smallest and the largest
// input count of the suite and for one count between, and every value read
// (and every 4-byte word of the bytes taken as a float) is written with
// write_result. Whatever the bytes, these must hold:
//
//   - a read of k values gives the first k values of a read of 410, and a
//     read of k followed by a read of 410 - k on the same stream gives the
//     410, whatever the storage held before (so a failed read gives a value
//     of its own, not what was there);
//   - while the text is a run of white-space separated numbers that strtof
//     reads whole, each value is the one strtof gives; once only white space
//     is left, every further value is a quiet NaN;
//   - a written text is exactly the "%f" text of the value: '-' for a set
//     sign bit, the integer digits, '.', the six digits rounded to nearest
//     with ties to even, computed here in integer arithmetic; or inf, -inf,
//     nan, -nan. Nothing stands before or after it, it fits the buffer, and
//     strtod reads it back to the value within half a millionth;
//   - a written value of magnitude 16 or more, or not finite, reads back
//     through read_inputs as the same float.
//
// Both routines run with the floating-point mode that run_harness sets (FZ
// and DAZ), so values are compared by their bit patterns.
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"

namespace {

constexpr std::size_t kSmallestCount = 2;
constexpr std::size_t kLargestCount = 410;
constexpr std::size_t kWordsWritten = 64;  // raw 4-byte words written as floats

// Storage contents before a read, none of them NaN, all different.
constexpr std::uint32_t kFillFull = 0x3fa00000;   // 1.25
constexpr std::uint32_t kFillSplit = 0xc0200000;  // -2.5
constexpr std::uint32_t kFillSmall = 0x7149f2ca;  // 1e30

// FZ and DAZ, as run_harness sets them.
constexpr unsigned int kFlushAndDenormalsAreZero = 0x8040;

// The libc routines behind read_inputs and write_result are not
// instrumented, so what they made of the bytes is fed back to the fuzzer
// here: the sign and exponent of each value read, how many leading tokens
// strtof reads whole, and the length of each written text.
constexpr std::size_t kValueClasses = 512;
constexpr std::size_t kTokenRuns = kLargestCount + 1;
constexpr std::size_t kTextLengths = 64;
__attribute__((section("__libfuzzer_extra_counters")))
std::uint8_t extra_counters[kValueClasses + kTokenRuns + kTextLengths];

void count_feature(std::size_t index) {
  std::uint8_t& counter = extra_counters[index];
  if (counter != 0xff) ++counter;
}

[[noreturn]] void violated(const char* what, const std::string& detail) {
  std::fprintf(stderr, "harness_fuzzer: invariant violated: %s (%s)\n", what,
               detail.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

void check(bool holds, const char* what, const std::string& detail = "") {
  if (!holds) violated(what, detail);
}

std::uint32_t bits_of(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float float_of(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

bool is_nan_bits(std::uint32_t bits) {
  return (bits & 0x7fffffffu) > 0x7f800000u;
}

bool same_value(std::uint32_t a, std::uint32_t b) {
  return a == b || (is_nan_bits(a) && is_nan_bits(b));
}

std::string hex(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", bits);
  return text;
}

// A read-only stream over the bytes. fmemopen needs a buffer even for an
// empty text.
std::FILE* open_input(const std::uint8_t* data, std::size_t size) {
  static char empty[1] = {0};
  void* buffer =
      size == 0 ? static_cast<void*>(empty) : const_cast<std::uint8_t*>(data);
  std::FILE* input = fmemopen(buffer, size, "r");
  check(input != nullptr, "fmemopen for reading failed");
  return input;
}

// read_inputs into storage of exactly `count` floats (so that any write
// past it is caught), filled with `fill` beforehand.
std::vector<std::uint32_t> read_into_fresh_storage(std::FILE* input,
                                                   std::size_t count,
                                                   std::uint32_t fill) {
  std::unique_ptr<float[]> values(new float[count]);
  std::fill_n(values.get(), count, float_of(fill));
  evaluators::read_inputs(input, values.get(), count);
  std::vector<std::uint32_t> bits(count);
  for (std::size_t k = 0; k < count; ++k) bits[k] = bits_of(values[k]);
  return bits;
}

void check_prefix(const std::vector<std::uint32_t>& part,
                  const std::vector<std::uint32_t>& full, std::size_t offset,
                  const char* what) {
  for (std::size_t k = 0; k < part.size(); ++k) {
    if (!same_value(part[k], full[offset + k])) {
      violated(what, "value " + std::to_string(offset + k + 1) + ": " +
                         hex(part[k]) + " against " + hex(full[offset + k]));
    }
  }
}

bool is_space(std::uint8_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Compares the values read with strtof over the leading white-space
// separated tokens that strtof reads whole. A token with '(' ends the
// comparison: strtof reads "nan(...)" whole, "%f" stops at the '('.
void check_against_strtof(const std::uint8_t* data, std::size_t size,
                          const std::vector<std::uint32_t>& full) {
  std::size_t at = 0;
  std::size_t agreed = 0;
  bool text_ended = false;
  for (; agreed < full.size(); ++agreed) {
    while (at < size && is_space(data[at])) ++at;
    if (at == size) {
      text_ended = true;
      break;
    }
    std::size_t end = at;
    while (end < size && !is_space(data[end])) ++end;
    const std::string token(reinterpret_cast<const char*>(data) + at, end - at);
    at = end;
    if (token.find('(') != std::string::npos) break;
    char* used = nullptr;
    const float expected = std::strtof(token.c_str(), &used);
    if (used != token.c_str() + token.size()) break;
    if (bits_of(expected) != full[agreed]) {
      violated("a value read is not what strtof reads",
               "value " + std::to_string(agreed + 1) + " \"" + token + "\": " +
                   hex(full[agreed]) + ", strtof " + hex(bits_of(expected)));
    }
  }
  count_feature(kValueClasses + agreed);
  if (!text_ended) return;
  // Only white space after the last value read: every further read fails.
  for (std::size_t k = agreed; k < full.size(); ++k) {
    const std::uint32_t quiet = 0x7fc00000u;
    if ((full[k] & quiet) != quiet || !is_nan_bits(full[k])) {
      violated("a read at the end of the text does not give a quiet NaN",
               "value " + std::to_string(k + 1) + ": " + hex(full[k]));
    }
  }
}

std::string decimal_digits(unsigned __int128 n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), char('0' + int(n % 10)));
    n /= 10;
  } while (n != 0);
  return digits;
}

// The "%f" text of a float widened to double, from its bits alone. Under
// DAZ a denormal widens to a zero of its sign, and without DAZ it would
// round to zero at six digits too, so both give the same text.
std::string fixed_text(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const std::string sign = negative ? "-" : "";
  const unsigned exponent = (bits >> 23) & 0xffu;
  const std::uint64_t fraction = bits & 0x7fffffu;
  if (exponent == 0xff) return sign + (fraction == 0 ? "inf" : "nan");
  if (exponent == 0) return sign + "0.000000";
  const std::uint64_t mantissa = fraction | 0x800000u;  // value = m * 2^(e-150)
  if (exponent >= 150) {
    const unsigned __int128 whole = static_cast<unsigned __int128>(mantissa)
                                    << (exponent - 150);
    return sign + decimal_digits(whole) + ".000000";
  }
  // Millionths: m * 10^6 / 2^shift rounded to nearest, ties to even;
  // m * 10^6 < 2^44, so a shift of 45 or more leaves less than a half.
  const unsigned shift = 150 - exponent;
  std::uint64_t millionths = 0;
  if (shift < 45) {
    const std::uint64_t scaled = mantissa * 1000000u;
    millionths = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (millionths & 1u) != 0)) ++millionths;
  }
  std::string fraction_digits = std::to_string(millionths % 1000000u);
  fraction_digits.insert(0, 6 - fraction_digits.size(), '0');
  return sign + std::to_string(millionths / 1000000u) + "." + fraction_digits;
}

// '-'?, integer digits without a leading zero, '.', six digits; or
// inf, -inf, nan, -nan.
bool has_fixed_form(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text == "inf" || text == "nan") return true;
  const auto point = text.find('.');
  if (point == std::string_view::npos || point == 0 || point > 39) return false;
  if (text.size() != point + 7) return false;
  if (point > 1 && text[0] == '0') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

void check_write(std::uint32_t bits) {
  constexpr std::size_t kBufferSize = 64;  // the longest text has 47 characters
  constexpr char kUntouched = '\x5a';
  char buffer[kBufferSize];
  std::memset(buffer, kUntouched, sizeof buffer);
  std::FILE* output = fmemopen(buffer, sizeof buffer, "w");
  check(output != nullptr, "fmemopen for writing failed");
  const float value = float_of(bits);
  evaluators::write_result(output, value);
  check(std::ferror(output) == 0, "write_result left the stream in error",
        hex(bits));
  const long end = std::ftell(output);
  std::fclose(output);

  // fmemopen ends the text with a NUL where there is room; nothing follows.
  check(end > 0 && std::size_t(end) < kBufferSize, "written text does not fit",
        hex(bits) + ", " + std::to_string(end) + " characters");
  const std::size_t length = std::size_t(end);
  check(buffer[length] == '\0' && std::strlen(buffer) == length,
        "written text holds a NUL or was rewritten", hex(bits));
  for (std::size_t i = length + 1; i < kBufferSize; ++i) {
    check(buffer[i] == kUntouched, "something was written after the text",
          hex(bits));
  }
  count_feature(kValueClasses + kTokenRuns + length);

  const std::string_view text(buffer, length);
  check(has_fixed_form(text), "written text is not one number in \"%f\" form",
        hex(bits) + ": \"" + std::string(text) + "\"");
  const std::string expected = fixed_text(bits);
  check(text == expected, "written text is not the value's \"%f\" text",
        hex(bits) + ": \"" + std::string(text) + "\", expected \"" + expected +
            "\"");

  // Read back with strtod: the sign, and the value within half a millionth
  // (exactly for integers of 2^24 and more, infinities and NaNs).
  char* used = nullptr;
  const double back = std::strtod(buffer, &used);
  check(used == buffer + length, "strtod does not read the written text whole",
        std::string(text));
  check(std::signbit(back) == ((bits >> 31) != 0),
        "written text has the wrong sign",
        hex(bits) + ": \"" + std::string(text) + "\"");
  const double widened = double(value);
  if (std::isnan(value)) {
    check(std::isnan(back), "a NaN is not written as nan", std::string(text));
  } else if (!(std::fabs(widened) < 16777216.0)) {
    check(back == widened, "written text is not the value", std::string(text));
  } else {
    // Half a millionth, and the error of strtod below 2^24.
    check(std::fabs(back - widened) <= 5e-7 + 4e-9,
          "written text is more than half a millionth off",
          hex(bits) + ": \"" + std::string(text) + "\"");
  }

  // Six decimals keep a float of magnitude 16 or more (its unit in the last
  // place is at least 2^-19), so reading the text back gives it again.
  if (!(std::fabs(value) < 16.0f)) {
    std::FILE* input = fmemopen(buffer, length, "r");
    check(input != nullptr, "fmemopen for reading failed");
    const auto again = read_into_fresh_storage(input, 1, kFillSmall);
    std::fclose(input);
    check(
        same_value(again[0], bits), "a written value does not read back",
        hex(bits) + ": \"" + std::string(text) + "\" read as " + hex(again[0]));
  }
}

void run_one(const std::uint8_t* data, std::size_t size) {
  // One count between the smallest and the largest, chosen by the length so
  // that every count is tried over a run.
  const std::size_t middle = 3 + size % (kLargestCount - 3);

  std::FILE* input = open_input(data, size);
  const auto full = read_into_fresh_storage(input, kLargestCount, kFillFull);
  const long full_end = std::ftell(input);
  std::fclose(input);

  input = open_input(data, size);
  const auto head = read_into_fresh_storage(input, middle, kFillSplit);
  const auto tail =
      read_into_fresh_storage(input, kLargestCount - middle, kFillSplit);
  const long split_end = std::ftell(input);
  std::fclose(input);
  check_prefix(head, full, 0,
               "a read of k values is not the start of a read of 410");
  check_prefix(tail, full, middle,
               "a read continued on the same stream differs");
  check(split_end == full_end, "a split read ends elsewhere in the stream",
        std::to_string(split_end) + " against " + std::to_string(full_end));

  input = open_input(data, size);
  const auto small = read_into_fresh_storage(input, kSmallestCount, kFillSmall);
  std::fclose(input);
  check_prefix(small, full, 0,
               "a read of 2 values is not the start of a read of 410");

  check_against_strtof(data, size, full);

  std::vector<std::uint32_t> written = full;
  for (std::size_t i = 0; i + 4 <= size && i < 4 * kWordsWritten; i += 4) {
    std::uint32_t word;
    std::memcpy(&word, data + i, sizeof word);
    written.push_back(word);
  }
  for (const std::uint32_t bits : full) count_feature(bits >> 23);
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  for (const std::uint32_t bits : written) check_write(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const unsigned int mode = _mm_getcsr();
  _mm_setcsr(mode | kFlushAndDenormalsAreZero);
  run_one(data, size);
  _mm_setcsr(mode);
  return 0;
}
