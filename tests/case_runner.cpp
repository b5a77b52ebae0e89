// Runs the table of cases of one program through its real interface: each
// case in a fresh directory, its "output.txt", standard output and exit
// status compared with the table (the format is in tests/support/case_table.h).
//
//   case_runner <bin dir> <cases file>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/support/case_table.h"
#include "tests/support/program_run.h"

int main(int argc, char** argv) {
  using namespace evaluators::testing;
  if (argc != 3) {
    std::cerr << "usage: case_runner <bin dir> <cases file>\n";
    return 2;
  }
  const std::filesystem::path bin_dir = argv[1];
  const CaseTable table = load_case_table(argv[2]);
  for (const std::string& error : table.errors) {
    std::cout << "ERROR " << error << "\n";
  }
  std::size_t failed = 0;
  for (const Case& c : table.cases) {
    const std::string problem =
        run_problem(c, run_on_input(bin_dir / c.program, c.input));
    if (!problem.empty()) {
      ++failed;
      std::cout << "FAIL " << c.where << " " << c.program << " [" << c.name
                << "]: " << problem << "\n";
    }
  }
  const std::size_t run = table.cases.size();
  std::cout << table.program << ": " << run - failed << " of " << run
            << " cases passed\n";
  return failed == 0 && table.errors.empty() && run > 0 ? 0 : 1;
}
