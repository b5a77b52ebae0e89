// The tables of cases in tests/cases: one file per program, each line one
// run of the program with its "input.txt" and the exact "output.txt" that it
// must leave.
//
// A cases file starts with "program <name> <N>" and then holds one case per
// line, "<name> | <input> | <expected output.txt>"; '#' starts a comment line.
//
// <input> is one of
//   all V [xK=V] [xA..xB=V] ...  N values V, then single inputs or ranges
//                                 replaced; values are written as given
//   values V1 V2 ... VN           exactly N values
//   text "..."                    the file's exact text (\n \t \" \\ escapes)
// <expected> is one of
//   the exact text, e.g. 3.000000, -0.000000, inf, -inf
//   nan                           "nan" or "-nan" (the sign of a NaN is free)
//   zero                          "0.000000" or "-0.000000" (sign not fixed)
//   ulp1 TEXT                     TEXT, or a value at most one unit in the
//                                 last place of a float away from it (values
//                                 that depend on the math library's accuracy)
//
// Every run must also leave standard output empty and exit with status 0.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace evaluators::testing {

struct Case {
  std::string program;   // the program's name, e.g. "lin01"
  std::string name;      // the case's own name
  std::string where;     // "<file>:<line>", for messages
  std::string input;     // the exact text of "input.txt"
  std::string expected;  // as written in the table (see above)
};

struct CaseTable {
  std::string program;
  std::size_t input_count = 0;
  std::vector<Case> cases;
  std::vector<std::string> errors;  // malformed lines, with their places
};

// Reads one cases file; lines that cannot be read become `errors`.
CaseTable load_case_table(const std::filesystem::path& file);

// Every *.cases file of a folder, in name order.
std::vector<CaseTable> load_case_tables(const std::filesystem::path& folder);

// Whether `actual`, the text of "output.txt", is what `expected` allows.
bool output_matches(const std::string& expected, const std::string& actual);

// What is wrong with a run of `c`, or "" when it is what the case requires.
std::string run_problem(const Case& c, const FreshRun& run);

}  // namespace evaluators::testing
