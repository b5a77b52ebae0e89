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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  using namespace evaluators::testing;
  const bool denormal_values_unchecked =
      argc == 4 && std::strcmp(argv[1], "--denormal-values-unchecked") == 0;
  if (argc != (denormal_values_unchecked ? 4 : 3)) {
    std::cerr << "usage: case_runner [--denormal-values-unchecked] <bin dir> <cases file>\n";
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
        run.standard_output.empty() && run.output && has_denormal_input(c.input)) {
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
  const std::size_t run = table.cases.size();
  std::cout << table.program << ": " << run - failed << " of " << run
            << " cases passed";
  if (not_compared > 0) std::cout << " (" << not_compared << " not compared)";
  std::cout << "\n";
  return failed == 0 && table.errors.empty() && run > 0 ? 0 : 1;
}
