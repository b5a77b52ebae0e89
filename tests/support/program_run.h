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
// apart from what the sanitizers need, and waits for it.
ProgramRun run_program(const std::filesystem::path& program,
                       const std::filesystem::path& directory,
                       const std::vector<std::string>& arguments = {});

}  // namespace evaluators::testing
