// Must not compile with the programs' arithmetic flags alone, whatever else
// is an error: a float widened to double without being asked, and a double
// narrowed to float without being asked.
#include "common/input_vector.h"

namespace {

double widened_by_accident(const evaluators::InputVector& x) {
  return x(1) * 0.5;  // x(1) is widened to meet the double 0.5
}

float narrowed_by_accident(const evaluators::InputVector& x) {
  const double sum = double(x(1)) + double(x(2));
  return sum;  // rounded to float with no float() in sight
}

}  // namespace

int main() {
  const float values[2] = {1.0f, 2.0f};
  const evaluators::InputVector x(values, 2);
  return int(widened_by_accident(x)) + int(narrowed_by_accident(x));
}
