// Starting a built evaluator the way its callers do: in a directory of its
// own, with "input.txt" written beforehand, capturing standard output, the
// exit status and "output.txt".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace evaluators::testing {

// A fresh, empty directory under the system temporary folder, removed with
// everything in it when the object goes away.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write_file(const std::string& name, const std::string& text) const;
  std::optional<std::string> read_file(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

struct ProgramRun {
  int exit_status = -1;         // -1 unless the process exited normally
  std::string standard_output;  // everything it wrote there, byte for byte
};

// Runs `program` with `arguments` in `directory`, with an empty environment
// apart from what the sanitizers need, and waits for it. Safe to call from
// many threads at once. When the environment variable
// EVALUATORS_TEST_WRAPPER is set, its words (split at blanks, the first an
// absolute path) start the program instead, e.g. "/usr/bin/valgrind -q";
// the exit status is then the wrapper's. A program or directory that
// cannot be used gives exit status 127.
ProgramRun run_program(const std::filesystem::path& program,
                       const std::filesystem::path& directory,
                       const std::vector<std::string>& arguments = {});

// One run as a caller makes it: `input` written as "input.txt" in a fresh
// directory, the program started there, and what it left in "output.txt".
struct FreshRun : ProgramRun {
  std::optional<std::string> output;  // none if "output.txt" was not created
};

FreshRun run_on_input(const std::filesystem::path& program,
                      const std::string& input);

}  // namespace evaluators::testing
