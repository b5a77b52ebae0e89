/*
 * Turns the text of a cases file into Case records and judges finished runs against them.
 * load_case_table trims and splits each line, and build_input expands the short input description
 * into the exact file text, using the input count that the preceding program line stored in the
 * table. The helpers report a malformed line by throwing, and load_case_table turns that into an
 * entry of the table's errors. After a run, run_problem checks its results and leaves the
 * comparison of the output text to output_matches.
 */
#include "tests/support/case_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace evaluators::testing {

namespace {

// The '\r' in the set lets a file with CRLF line ends parse like one with plain line ends, since
// getline leaves that character in place.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> split_words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Takes the text between the first and the last quote of the whole description, so quotes inside
// it are kept even without a backslash.
std::string unescape_quoted(const std::string& description) {
  const auto open = description.find('"');
  const auto close = description.rfind('"');
  if (open == std::string::npos || close == open) {
    throw std::runtime_error("text input needs a quoted string");
  }
  std::string out;
  for (std::size_t i = open + 1; i < close; ++i) {
    // A backslash directly before the closing quote has nothing left to escape and is copied as it
    // is.
    if (description[i] != '\\' || i + 1 == close) {
      out += description[i];
      continue;
    }
    switch (description[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        // This case covers \" and \\: the character after the backslash stands for itself.
        out += description[i];
        break;
    }
  }
  return out;
}

// Accepts 1 to n. stoul stops at the first character that is not a digit, so comparing `used` with
// the length rejects text such as "3a"; with no number at all stoul itself throws.
std::size_t parse_index(const std::string& s, std::size_t n) {
  std::size_t used = 0;
  const unsigned long k = std::stoul(s, &used);
  if (used != s.size() || k < 1 || k > n) {
    throw std::runtime_error("input index out of range: x" + s);
  }
  return k;
}

// The text of "input.txt" for one case.
std::string build_input(const std::string& description, std::size_t n) {
  const auto words = split_words(description);
  if (words.empty()) throw std::runtime_error("empty input description");
  if (words[0] == "text") return unescape_quoted(description);
  std::vector<std::string> values;
  if (words[0] == "values") {
    values.assign(words.begin() + 1, words.end());
    if (values.size() != n) {
      throw std::runtime_error("values lists " + std::to_string(values.size()) +
                               " inputs, the program has " + std::to_string(n));
    }
  } else if (words[0] == "all" && words.size() >= 2) {
    values.assign(n, words[1]);
    // Overrides apply from left to right, so a later one wins where two overlap. With n = 6, "all
    // 0 x2=5 x4..x6=1" gives "0 5 0 1 1 1" and a newline.
    for (std::size_t w = 2; w < words.size(); ++w) {
      const std::string& item = words[w];
      const auto eq = item.find('=');
      if (item.empty() || item[0] != 'x' || eq == std::string::npos) {
        throw std::runtime_error("bad override " + item);
      }
      const std::string target = item.substr(1, eq - 1);
      const std::string value = item.substr(eq + 1);
      const auto dots = target.find("..");
      std::size_t first = 0, last = 0;
      if (dots == std::string::npos) {
        first = last = parse_index(target, n);
      } else {
        first = parse_index(target.substr(0, dots), n);
        std::string upper = target.substr(dots + 2);
        // The second x of a range is optional: "x4..x6" and "x4..6" mean the same.
        if (!upper.empty() && upper[0] == 'x') upper.erase(0, 1);
        last = parse_index(upper, n);
      }
      for (std::size_t k = first; k <= last; ++k) values[k - 1] = value;
    }
  } else {
    throw std::runtime_error("unknown input description: " + description);
  }
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += values[k];
    text += (k + 1 < values.size()) ? ' ' : '\n';
  }
  return text;
}

// Distance in units in the last place between two finite floats.
std::int64_t ulp_distance(float a, float b) {
  // Maps the bit pattern to an integer that grows with the float's value. Negative floats count
  // downwards from 0, and both zeros map to 0, so the smallest subnormals on either side of zero
  // are 2 apart. The 64-bit result keeps the subtraction below from overflowing.
  auto ordered = [](float f) {
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits < 0 ? std::int64_t(INT32_MIN) - bits : std::int64_t(bits);
  };
  return std::llabs(ordered(a) - ordered(b));
}

}  // namespace

bool output_matches(const std::string& expected, const std::string& actual) {
  if (expected == "nan") return actual == "nan" || actual == "-nan";
  if (expected == "zero") return actual == "0.000000" || actual == "-0.000000";
  if (expected.rfind("ulp1 ", 0) == 0) {
    const std::string want = trim(expected.substr(5));
    // Equal text passes before any parsing, so a wanted text that is not a finite number can still
    // match here.
    if (actual == want) return true;
    char* end = nullptr;
    const float a = std::strtof(actual.c_str(), &end);
    // strtof consumes nothing from an empty string and leaves `end` at its terminator, hence the
    // separate test for empty. Trailing characters, even a newline, fail the match.
    if (actual.empty() || *end != '\0' || !std::isfinite(a)) return false;
    const float b = std::strtof(want.c_str(), nullptr);
    // Near 8388608 neighbouring floats are 1 apart, so with that value wanted 8388609.000000
    // passes and 8388610.000000 does not.
    return ulp_distance(a, b) <= 1;
  }
  return actual == expected;
}

CaseTable load_case_table(const std::filesystem::path& file) {
  CaseTable table;
  std::ifstream cases(file);
  if (!cases) {
    table.errors.push_back("cannot read " + file.string());
    return table;
  }
  int line_number = 0;
  for (std::string line; std::getline(cases, line);) {
    // Counts blank and comment lines too, so that `where` gives the line's real position in the
    // file.
    ++line_number;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = file.string() + ":" + std::to_string(line_number);
    // Catching per line lets one malformed line be recorded while the lines after it are still
    // read.
    try {
      if (line.rfind("program ", 0) == 0) {
        const auto words = split_words(line);
        if (words.size() != 3) throw std::runtime_error("program <name> <N>");
        table.program = words[1];
        table.input_count = std::stoul(words[2]);
        continue;
      }
      if (table.program.empty())
        throw std::runtime_error("case before program line");
      // Splitting at the first and the last bar lets the input contain '|' itself; the name and
      // the expected text cannot.
      const auto bar1 = line.find('|');
      const auto bar2 = line.rfind('|');
      if (bar1 == std::string::npos || bar2 == bar1) {
        throw std::runtime_error("case needs name | input | expected");
      }
      Case c;
      c.program = table.program;
      c.where = where;
      c.name = trim(line.substr(0, bar1));
      c.input = build_input(trim(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                            table.input_count);
      c.expected = trim(line.substr(bar2 + 1));
      table.cases.push_back(std::move(c));
    } catch (const std::exception& e) {
      table.errors.push_back(where + ": " + e.what());
    }
  }
  return table;
}

std::vector<CaseTable> load_case_tables(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".cases") files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the order of the tables repeatable.
  std::sort(files.begin(), files.end());
  std::vector<CaseTable> tables;
  for (const auto& file : files) tables.push_back(load_case_table(file));
  return tables;
}

// Reports just the first problem found, in the order exit status, standard output, output file.
// The test for a missing file must come before `run.output` is dereferenced.
std::string run_problem(const Case& c, const FreshRun& run) {
  if (run.exit_status != 0) {
    return "exit status " + std::to_string(run.exit_status);
  }
  if (!run.standard_output.empty()) {
    return "standard output \"" + run.standard_output + "\"";
  }
  if (!run.output) return "no output.txt";
  if (!output_matches(c.expected, *run.output)) {
    return "output.txt \"" + *run.output + "\", expected " + c.expected;
  }
  return "";
}

}  // namespace evaluators::testing
