// A program with a memory error on request, to show that the memcheck tests
// fail on one. It reads one word from "input.txt":
//   clean  nothing wrong
//   read   reads one element past the end of a heap array
//   leak   drops its only pointer to a heap block
// and then writes "0.000000" to "output.txt".
#include <cstddef>
#include <cstdio>
#include <cstring>

int main() {
  char word[16] = {};
  std::FILE* input = std::fopen("input.txt", "r");
  if (input == nullptr) return 1;
  const int read = std::fscanf(input, "%15s", word);
  std::fclose(input);
  if (read != 1) return 1;

  if (std::strcmp(word, "read") == 0) {
    float* values = new float[2]();
    volatile std::size_t past = 2;
    volatile float sink = values[past];
    static_cast<void>(sink);
    delete[] values;
  } else if (std::strcmp(word, "leak") == 0) {
    float* volatile lost = new float[4]();
    lost = nullptr;
    static_cast<void>(lost);
  }

  std::FILE* output = std::fopen("output.txt", "w");
  if (output == nullptr) return 1;
  std::fputs("0.000000", output);
  std::fclose(output);
  return 0;
}
