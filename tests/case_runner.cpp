// Runs the table of cases of one program through its real interface: each
// case in a fresh directory, its "output.txt", standard output and exit
// status compared with the table (the format is in tests/support/case_table.h).
//
//   case_runner [--denormal-values-unchecked] <bin dir> <cases file>
//
// --denormal-values-unchecked is for runs under a tool that computes as if
// the denormals-are-zero and flush-to-zero bits were clear (valgrind ignores
// them): for a case with a denormal input the value written is not
// compared; its run must still exit with status 0, print nothing and write
// "output.txt".
//
// The table's N is checked against the program too: every program uses its
// last input, so the first case of N numbers with a result that is not NaN
// must give NaN when its N-th number is left out. A program that reads fewer
// values than its table says, or more (which fails the table's cases), does
// not pass.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_table.h"
#include "tests/support/program_run.h"

namespace {

bool has_denormal_input(const std::string& input) {
  std::istringstream words(input);
  for (std::string word; words >> word;) {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (*end == '\0' && std::fpclassify(value) == FP_SUBNORMAL) return true;
  }
  return false;
}

// The words of `input` when it is exactly `count` numbers, else nothing.
std::vector<std::string> numbers(const std::string& input, std::size_t count) {
  std::vector<std::string> words;
  std::istringstream in(input);
  for (std::string word; in >> word;) {
    char* end = nullptr;
    std::strtof(word.c_str(), &end);
    if (*end != '\0') return {};
    words.push_back(word);
  }
  if (words.size() != count) return {};
  return words;
}

// What is wrong with the table's input count, or "": the first case of N
// numbers whose result is not NaN, run without its N-th number.
std::string input_count_problem(const std::filesystem::path& bin_dir,
                                const evaluators::testing::CaseTable& table) {
  using namespace evaluators::testing;
  for (const Case& c : table.cases) {
    const std::vector<std::string> words = numbers(c.input, table.input_count);
    if (words.empty() || c.expected == "nan") continue;
    std::string shorter;
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
      shorter += words[k] + " ";
    const FreshRun run = run_on_input(bin_dir / c.program, shorter);
    if (run.output && output_matches("nan", *run.output)) return "";
    return "case [" + c.name + "] without x" +
           std::to_string(table.input_count) + " gives " +
           (run.output ? "\"" + *run.output + "\"" : "no output.txt") +
           ", not NaN: the program does not read " +
           std::to_string(table.input_count) + " values as its table says";
  }
  return "no case of " + std::to_string(table.input_count) +
         " numbers with a result that is not NaN to check the input count with";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace evaluators::testing;
  const bool denormal_values_unchecked =
      argc == 4 && std::strcmp(argv[1], "--denormal-values-unchecked") == 0;
  if (argc != (denormal_values_unchecked ? 4 : 3)) {
    std::cerr << "usage: case_runner [--denormal-values-unchecked] <bin dir> "
                 "<cases file>\n";
    return 2;
  }
  const std::filesystem::path bin_dir = argv[argc - 2];
  const CaseTable table = load_case_table(argv[argc - 1]);
  for (const std::string& error : table.errors) {
    std::cout << "ERROR " << error << "\n";
  }
  std::size_t failed = 0;
  std::size_t not_compared = 0;
  for (const Case& c : table.cases) {
    const FreshRun run = run_on_input(bin_dir / c.program, c.input);
    std::string problem = run_problem(c, run);
    if (!problem.empty() && denormal_values_unchecked && run.exit_status == 0 &&
        run.standard_output.empty() && run.output &&
        has_denormal_input(c.input)) {
      ++not_compared;
      std::cout << "NOT COMPARED " << c.where << " " << c.program << " ["
                << c.name << "]: denormal input, " << problem << "\n";
      problem.clear();
    }
    if (!problem.empty()) {
      ++failed;
      std::cout << "FAIL " << c.where << " " << c.program << " [" << c.name
                << "]: " << problem << "\n";
    }
  }
  const std::string count_problem = input_count_problem(bin_dir, table);
  if (!count_problem.empty()) {
    std::cout << "FAIL input count " << table.program << " "
              << table.input_count << ": " << count_problem << "\n";
  }
  const std::size_t run = table.cases.size();
  std::cout << table.program << ": " << run - failed << " of " << run
            << " cases passed";
  if (not_compared > 0) std::cout << " (" << not_compared << " not compared)";
  std::cout << "\n";
  return failed == 0 && count_problem.empty() && table.errors.empty() && run > 0
             ? 0
             : 1;
}
