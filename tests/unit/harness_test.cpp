// The file protocol every program shares, driven through built programs:
// which files are touched, what stands on standard output, the exit status,
// how the input is read and how the result is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

using evaluators::testing::ProgramRun;
using evaluators::testing::run_program;
using evaluators::testing::ScratchDirectory;

const std::filesystem::path kBinDir = EVALUATORS_BIN_DIR;

constexpr const char* kNoInputMessage = "Can not open the input file!!!";
constexpr const char* kNoOutputMessage = "Can not open the output file!!!";

ProgramRun run(const std::string& program, const ScratchDirectory& dir,
               const std::vector<std::string>& arguments = {}) {
  return run_program(kBinDir / program, dir.path(), arguments);
}

// The protocol is the same code in every program; run it against programs
// of every kind, with different N.
class EveryKind : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Programs, EveryKind,
                         ::testing::Values("lin01", "lin10", "lin04", "quad01",
                                           "quart02", "npoly01"));

TEST_P(EveryKind, MissingInputFileIsReportedAndNoOutputIsCreated) {
  ScratchDirectory dir;
  const ProgramRun result = run(GetParam(), dir);
  EXPECT_EQ(result.standard_output, kNoInputMessage);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "output.txt"));
}

TEST_P(EveryKind, MissingInputFileLeavesAnEarlierOutputUntouched) {
  ScratchDirectory dir;
  dir.write_file("output.txt", "12.500000");
  const ProgramRun result = run(GetParam(), dir);
  EXPECT_EQ(result.standard_output, kNoInputMessage);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(dir.read_file("output.txt"), "12.500000");
}

TEST_P(EveryKind, OutputThatCannotBeOpenedIsReported) {
  // Root may write a read-only file, so a directory of that name stands in
  // for an output file that cannot be opened.
  ScratchDirectory dir;
  dir.write_file("input.txt",
                 "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
                 "1 1 1 1 1 1");
  std::filesystem::create_directory(dir.path() / "output.txt");
  const ProgramRun result = run(GetParam(), dir);
  EXPECT_EQ(result.standard_output, kNoOutputMessage);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "output.txt"));
}

TEST_P(EveryKind, EmptyShortAndNonNumericInputsGiveNaN) {
  for (const std::string input : {"", "1", "   \n", "abc 1 2 3", "1 x 2 3"}) {
    ScratchDirectory dir;
    dir.write_file("input.txt", input);
    const ProgramRun result = run(GetParam(), dir);
    EXPECT_EQ(result.standard_output, "") << "input \"" << input << "\"";
    EXPECT_EQ(result.exit_status, 0);
    const auto output = dir.read_file("output.txt");
    ASSERT_TRUE(output.has_value()) << "input \"" << input << "\"";
    EXPECT_TRUE(*output == "nan" || *output == "-nan")
        << "input \"" << input << "\" gave " << *output;
  }
}

TEST_P(EveryKind, ArgumentsChangeNothing) {
  ScratchDirectory plain, with_arguments;
  const std::string input =
      "0.5 0.25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 "
      "25 26 27 28 29 30 31 32 33 34";
  plain.write_file("input.txt", input);
  with_arguments.write_file("input.txt", input);
  const ProgramRun a = run(GetParam(), plain);
  const ProgramRun b =
      run(GetParam(), with_arguments, {"--help", "input.txt", "-o", "x"});
  EXPECT_EQ(a.standard_output, "");
  EXPECT_EQ(b.standard_output, "");
  EXPECT_EQ(b.exit_status, 0);
  EXPECT_EQ(plain.read_file("output.txt"),
            with_arguments.read_file("output.txt"));
}

// lin01 is 2*x1 + x2 and lin10 the sum of its 15 inputs, both in single
// precision: simple enough to show the reading and the writing alone.
struct Exchange {
  const char* program;
  const char* input;
  const char* output;
};

void PrintTo(const Exchange& e, std::ostream* os) {
  *os << e.program << " on \"" << e.input << "\"";
}

class ReadAndWrite : public ::testing::TestWithParam<Exchange> {};

TEST_P(ReadAndWrite, OutputFileHoldsExactlyTheValue) {
  const Exchange& e = GetParam();
  ScratchDirectory dir;
  dir.write_file("input.txt", e.input);
  dir.write_file("output.txt", "a much longer text from an earlier run\n");
  const ProgramRun result = run(e.program, dir);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(dir.read_file("output.txt"), e.output)
      << "input \"" << e.input << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAndWrite,
    ::testing::Values(
        // Three is eight characters, no line end.
        Exchange{"lin01", "1 1", "3.000000"},
        // Values after the N-th are never read, whatever they are.
        Exchange{"lin01", "1 2 junk 7", "4.000000"},
        Exchange{"lin01", "1 2\n3 4 5 6 7 8 9 10", "4.000000"},
        // Blanks, tabs and line ends in any mix separate values alike.
        Exchange{"lin01", "\n\t 1\t\n\n  2 \n", "4.000000"},
        Exchange{"lin10", "1\t2\n3  4\r\n5\n6 7 8 9 10\t11\t12\n13\n14\n\n15",
                 "120.000000"},
        // Six digits after the point, ties to even: 1/128 = 0.0078125.
        Exchange{"lin10", "0.0078125 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0.007812"},
        Exchange{"lin10", "0.0234375 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0.023438"},
        // Every digit of the integer part, never an exponent.
        Exchange{"lin10", "3.4028235e38 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                 "340282346638528859811704183484516925440.000000"},
        // The sign of zero, and of values that round to zero.
        Exchange{"lin10", "-0 -0 -0 -0 -0 -0 -0 -0 -0 -0 -0 -0 -0 -0 -0",
                 "-0.000000"},
        Exchange{"lin10", "-0.0000001 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                 "-0.000000"},
        // Infinities pass through; opposite ones give a NaN.
        Exchange{"lin10", "inf 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "inf"},
        Exchange{"lin10", "-inf 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "-inf"},
        // A decimal beyond the single-precision range reads as an infinity.
        Exchange{"lin10", "1e39 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "inf"}));

// A denormal input acts as a zero of its sign: 2*(-2^-149) + 0 is -2^-148 in
// plain IEEE arithmetic, written "-0.000000"; with denormals read as zero it
// is -0 + 0 = +0. (Kept apart: tools that emulate the processor without its
// denormal modes cannot run these.)
INSTANTIATE_TEST_SUITE_P(
    DenormalInputs, ReadAndWrite,
    ::testing::Values(Exchange{"lin01", "-1e-45 0", "0.000000"},
                      Exchange{"lin10", "-1e-40 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                               "0.000000"}));

TEST(ReadAndWrite, NaNResultIsWrittenAsThePlatformWritesIt) {
  ScratchDirectory dir;
  dir.write_file("input.txt", "inf -inf 0 0 0 0 0 0 0 0 0 0 0 0 0");
  const ProgramRun result = run("lin10", dir);
  EXPECT_EQ(result.exit_status, 0);
  const auto output = dir.read_file("output.txt");
  ASSERT_TRUE(output.has_value());
  EXPECT_TRUE(*output == "nan" || *output == "-nan") << *output;
}

}  // namespace
