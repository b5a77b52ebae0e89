// Compares two builds of the programs: for every table of cases, the program
// of that name in each bin dir is run on the input of every case and on R
// random inputs of the table's N, each run in a fresh directory, and the two
// runs of each input must agree in exit status, standard output and the exact
// text of "output.txt" (or its absence). The sign of a NaN is free: "nan" and
// "-nan" agree; every other text must be the same byte for byte.
//
//   compare_programs [--random R] <bin dir A> <bin dir B> <cases folder>
//
// The random inputs are the same on every run and machine: each one comes
// from a std::mt19937_64 seeded from the program's name and the input's
// number, and its values are derived from the engine's raw output (the
// standard distributions differ between standard libraries). They cycle
// through five kinds: zeros and ones, small integers, quarters, decimals
// with six digits after the point, and raw 32-bit patterns (zeros of both
// signs, denormals, infinities and NaNs among them) written so that "%f"
// reads back the exact value.
//
// Every difference is printed on one line with the program, the input (its
// kind or case and its exact text) and both runs; a program missing from
// either dir is named. The exit status is 0 only when every program was found
// in both dirs and every input gave the same result.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/case_table.h"
#include "tests/support/program_run.h"

namespace {

using namespace evaluators::testing;

constexpr std::size_t kDefaultRandomInputs = 300;
// A fixed number of workers, so that every machine runs the programs at the
// same concurrency. The results do not depend on it.
constexpr unsigned kWorkers = 16;

// ---- Random inputs ----

// 64-bit FNV-1a: a fixed hash of the program's name, the base of its seeds.
std::uint64_t name_hash(const std::string& name) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 0x100000001b3u;
  }
  return hash;
}

// A number from 0 to n - 1. The modulo bias is below n / 2^64, far too small
// to matter here.
std::uint64_t below(std::mt19937_64& engine, std::uint64_t n) {
  return engine() % n;
}

bool coin(std::mt19937_64& engine) { return (engine() >> 63) != 0; }

std::string zero_or_one(std::mt19937_64& engine) {
  return coin(engine) ? "1" : "0";
}

std::string small_integer(std::mt19937_64& engine) {
  return std::to_string(static_cast<int>(below(engine, 17)) - 8);
}

// k/4 for k from -64 to 64, written exactly, e.g. "-2.75".
std::string quarter(std::mt19937_64& engine) {
  const int k = static_cast<int>(below(engine, 129)) - 64;
  const int magnitude = k < 0 ? -k : k;
  static const char* const fractions[] = {"", ".25", ".5", ".75"};
  std::string text = k < 0 ? "-" : "";
  text += std::to_string(magnitude / 4);
  text += fractions[magnitude % 4];
  return text;
}

// An integer of 1 to 13 digits over 10^6, written with six digits after the
// point: magnitudes from 0.000001 to 9999999.999999, and both zeros.
std::string decimal(std::mt19937_64& engine) {
  std::uint64_t limit = 1;
  for (std::uint64_t d = below(engine, 13); d-- > 0;) limit *= 10;
  const std::uint64_t m = below(engine, limit * 10);
  char text[40];
  std::snprintf(text, sizeof text, "%s%llu.%06llu", coin(engine) ? "-" : "",
                static_cast<unsigned long long>(m / 1000000),
                static_cast<unsigned long long>(m % 1000000));
  return text;
}

// A float's exact text for "%f": a hexadecimal float when it is finite (a
// denormal in its own form, "0x0.<24 bits>p-126"), else inf or nan with its
// sign.
std::string float_text(std::uint32_t bits) {
  const char* sign = (bits >> 31) != 0 ? "-" : "";
  const unsigned exponent = (bits >> 23) & 0xffu;
  const std::uint32_t mantissa = bits & 0x7fffffu;
  char text[40];
  if (exponent == 0xff) {
    std::snprintf(text, sizeof text, "%s%s", sign,
                  mantissa == 0 ? "inf" : "nan");
  } else if (exponent == 0 && mantissa == 0) {
    std::snprintf(text, sizeof text, "%s0x0p+0", sign);
  } else if (exponent == 0) {
    std::snprintf(text, sizeof text, "%s0x0.%06xp-126", sign,
                  static_cast<unsigned>(mantissa << 1));
  } else {
    std::snprintf(text, sizeof text, "%s0x1.%06xp%+d", sign,
                  static_cast<unsigned>(mantissa << 1),
                  static_cast<int>(exponent) - 127);
  }
  return text;
}

// A 32-bit pattern at the edges of the format: a zero, a denormal, an
// infinity, a NaN with any payload (signalling ones too), or a normal number
// next to the smallest or the largest exponent.
std::uint32_t special_bits(std::mt19937_64& engine) {
  const std::uint32_t sign = coin(engine) ? 0x80000000u : 0;
  const std::uint32_t mantissa =
      static_cast<std::uint32_t>(engine()) & 0x7fffffu;
  std::uint32_t exponent = 0;
  std::uint32_t m = mantissa;
  switch (below(engine, 6)) {
    case 0:  // zero
      m = 0;
      break;
    case 1:  // denormal
      m = mantissa == 0 ? 1 : mantissa;
      break;
    case 2:  // infinity
      exponent = 0xff;
      m = 0;
      break;
    case 3:  // NaN
      exponent = 0xff;
      m = mantissa == 0 ? 1 : mantissa;
      break;
    case 4:  // the smallest exponents of normal numbers
      exponent = 1 + static_cast<std::uint32_t>(below(engine, 2));
      break;
    default:  // the largest
      exponent = 0xfd + static_cast<std::uint32_t>(below(engine, 2));
      break;
  }
  return sign | (exponent << 23) | m;
}

// Whether a value of an input of `n` values takes a rarer form, for the
// share the input drew: never, about once per input, or one time in eight.
bool in_share(std::mt19937_64& engine, std::uint64_t share, std::size_t n) {
  if (share == 0) return false;
  return share == 1 ? below(engine, n) == 0 : below(engine, 8) == 0;
}

// The values of one raw-pattern input. Most are normal numbers of moderate
// size (2^-24 to 2^24 in magnitude), so that sums and products of many of
// them stay finite; each input draws its own shares of special patterns and
// of any 32 bits at all (whose huge magnitudes soon overflow).
std::vector<std::string> raw_patterns(std::mt19937_64& engine, std::size_t n) {
  const std::uint64_t special_share = below(engine, 3);
  const std::uint64_t any_share = below(engine, 3);
  std::vector<std::string> values;
  for (std::size_t k = 0; k < n; ++k) {
    std::uint32_t bits = 0;
    if (in_share(engine, special_share, n)) {
      bits = special_bits(engine);
    } else if (in_share(engine, any_share, n)) {
      bits = static_cast<std::uint32_t>(engine());
    } else {
      const std::uint32_t exponent =
          127 - 24 + static_cast<std::uint32_t>(below(engine, 49));
      bits = (static_cast<std::uint32_t>(engine()) & 0x807fffffu) |
             (exponent << 23);
    }
    values.push_back(float_text(bits));
  }
  return values;
}

constexpr std::size_t kKinds = 5;
const char* const kKindNames[kKinds] = {"zeros and ones", "small integers",
                                        "quarters", "decimals", "raw patterns"};

// The text of random input `index` of `program`, of kind index % kKinds:
// its N values separated by single spaces, then a line end.
std::string random_input(const std::string& program, std::size_t n,
                         std::size_t index) {
  std::mt19937_64 engine(name_hash(program) ^
                         (0x9e3779b97f4a7c15u * (index + 1)));
  std::vector<std::string> values;
  const std::size_t kind = index % kKinds;
  if (kind == kKinds - 1) {
    values = raw_patterns(engine, n);
  } else {
    for (std::size_t k = 0; k < n; ++k) {
      switch (kind) {
        case 0:
          values.push_back(zero_or_one(engine));
          break;
        case 1:
          values.push_back(small_integer(engine));
          break;
        case 2:
          values.push_back(quarter(engine));
          break;
        default:
          values.push_back(decimal(engine));
          break;
      }
    }
  }
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += values[k];
    text += k + 1 < values.size() ? ' ' : '\n';
  }
  return text;
}

// ---- Comparing runs ----

// `text` in double quotes on one line, with C escapes for quotes,
// backslashes and control characters.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\x%02x",
                        static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escape;
        } else {
          out += c;
        }
        break;
    }
  }
  return out + "\"";
}

bool is_nan_text(const std::string& text) {
  return text == "nan" || text == "-nan";
}

bool same_result(const FreshRun& a, const FreshRun& b) {
  if (a.exit_status != b.exit_status) return false;
  if (a.standard_output != b.standard_output) return false;
  if (!a.output || !b.output) return !a.output && !b.output;
  return *a.output == *b.output ||
         (is_nan_text(*a.output) && is_nan_text(*b.output));
}

std::string describe(const FreshRun& run) {
  return "exit status " + std::to_string(run.exit_status) +
         ", standard output " + quoted(run.standard_output) + ", output.txt " +
         (run.output ? quoted(*run.output) : "none");
}

bool is_program(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored) &&
         access(path.c_str(), X_OK) == 0;
}

// One input of one program, run with both builds.
struct Job {
  const CaseTable* table = nullptr;
  const Case* c = nullptr;       // the case, or none for a random input
  std::size_t random_index = 0;  // which random input, when `c` is none
};

std::string input_of(const Job& job) {
  return job.c != nullptr
             ? job.c->input
             : random_input(job.table->program, job.table->input_count,
                            job.random_index);
}

std::string label_of(const Job& job) {
  if (job.c != nullptr) return "case [" + job.c->name + "] " + job.c->where;
  return "random " + std::to_string(job.random_index + 1) + " (" +
         kKindNames[job.random_index % kKinds] + ")";
}

// The line that reports a difference on `job`, or "" when both builds agree.
std::string compare(const Job& job, const std::filesystem::path& dir_a,
                    const std::filesystem::path& dir_b) {
  const std::string input = input_of(job);
  const std::string& program = job.table->program;
  try {
    const FreshRun a = run_on_input(dir_a / program, input);
    const FreshRun b = run_on_input(dir_b / program, input);
    if (same_result(a, b)) return "";
    return "DIFFERS " + program + " " + label_of(job) + " input " +
           quoted(input) + ": A " + describe(a) + "; B " + describe(b);
  } catch (const std::exception& e) {
    return "CANNOT RUN " + program + " " + label_of(job) + " input " +
           quoted(input) + ": " + e.what();
  }
}

int usage() {
  std::cerr << "usage: compare_programs [--random R] <bin dir A> <bin dir B> "
               "<cases folder>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t random_inputs = kDefaultRandomInputs;
  if (!args.empty() && args[0] == "--random") {
    if (args.size() < 2) return usage();
    std::size_t used = 0;
    try {
      random_inputs = std::stoul(args[1], &used);
    } catch (const std::exception&) {
      return usage();
    }
    if (used != args[1].size() || args[1][0] == '-') return usage();
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 3) return usage();
  const std::filesystem::path dir_a = args[0];
  const std::filesystem::path dir_b = args[1];
  std::vector<CaseTable> tables;
  try {
    tables = load_case_tables(args[2]);
  } catch (const std::exception& e) {
    std::cout << "ERROR cannot read the cases folder " << args[2] << ": "
              << e.what() << "\n";
    return 1;
  }

  bool failed = tables.empty();
  if (tables.empty())
    std::cout << "ERROR no case tables in " << args[2] << "\n";
  std::size_t compared_programs = 0;
  std::vector<Job> jobs;
  for (const CaseTable& table : tables) {
    for (const std::string& error : table.errors) {
      std::cout << "ERROR " << error << "\n";
      failed = true;
    }
    if (table.program.empty()) continue;
    bool found = true;
    for (const std::filesystem::path& dir : {dir_a, dir_b}) {
      if (!is_program(dir / table.program)) {
        std::cout << "MISSING " << table.program << " in " << dir.string()
                  << "\n";
        found = false;
      }
    }
    if (!found) {
      failed = true;
      continue;
    }
    ++compared_programs;
    for (const Case& c : table.cases) jobs.push_back({&table, &c, 0});
    for (std::size_t k = 0; k < random_inputs; ++k) {
      jobs.push_back({&table, nullptr, k});
    }
  }

  // Each worker takes the next job; the reports are kept by job and printed
  // in job order, so the output does not depend on timing.
  std::vector<std::string> reports(jobs.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < jobs.size();) {
        reports[i] = compare(jobs[i], dir_a, dir_b);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  std::size_t differences = 0;
  for (const std::string& report : reports) {
    if (report.empty()) continue;
    ++differences;
    std::cout << report << "\n";
  }
  const std::size_t missing = tables.size() - compared_programs;
  std::cout << "compare_programs: " << compared_programs << " programs, "
            << jobs.size() << " runs each side, " << differences
            << " differences";
  if (missing > 0) std::cout << ", " << missing << " programs not compared";
  std::cout << "\n";
  return failed || differences > 0 ? 1 : 0;
}
