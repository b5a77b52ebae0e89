// The table of cases of one program, for a run under valgrind memcheck
// (EVALUATORS_TEST_WRAPPER set): every case in a fresh directory, judged as
// case_runner judges it, so that valgrind's exit status for an error fails
// the case. One exception: valgrind computes as if the denormals-are-zero
// and flush-to-zero bits were clear (it ignores them), so for a case with a
// subnormal input the value written is not compared; its run must still
// exit with status 0, print nothing and write "output.txt".
//
//   memcheck_runner <bin dir> <cases file>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/case_table.h"
#include "tests/support/program_run.h"

namespace {

using namespace evaluators::testing;

bool has_subnormal_input(const std::string& input) {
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
  if (argc != 3) {
    std::cerr << "usage: memcheck_runner <bin dir> <cases file>\n";
    return 2;
  }
  const std::filesystem::path bin_dir = argv[1];
  const CaseTable table = load_case_table(argv[2]);
  for (const std::string& error : table.errors) {
    std::cout << "ERROR " << error << "\n";
  }
  std::size_t failed = 0;
  std::size_t not_compared = 0;
  for (const Case& c : table.cases) {
    const FreshRun run = run_on_input(bin_dir / c.program, c.input);
    std::string problem = run_problem(c, run);
    if (!problem.empty() && run.exit_status == 0 && run.standard_output.empty() &&
        run.output && has_subnormal_input(c.input)) {
      ++not_compared;
      std::cout << "NOT COMPARED " << c.where << " " << c.program << " ["
                << c.name << "]: subnormal input, " << problem << "\n";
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
  if (not_compared > 0) {
    std::cout << " (" << not_compared << " not compared)";
  }
  std::cout << "\n";
  return failed == 0 && table.errors.empty() && run > 0 ? 0 : 1;
}
