// quad13: weighted squared distances between 8 points in the plane,
// r = sum over 18 edges of w*((u_a - u_b)^2 + (v_a - v_b)^2), evaluated as
// its expanded polynomial in single precision: the 16 squares s_a*u_a^2 and
// s_a*v_a^2 and the 36 cross terms -2*w*u_a*u_b and -2*w*v_a*v_b. No
// difference of two coordinates is ever formed.
#include <array>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 16;

struct Point {
  std::size_t u;  // input holding the first coordinate
  std::size_t v;  // input holding the second coordinate
};

// P1 = (x1, x4) and P2 = (x2, x3); from P3 on, consecutive pairs.
// clang-format off
constexpr std::array<Point, 8> kPoints{{
    {1, 4}, {2, 3}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}}};
// clang-format on

struct Edge {
  std::size_t a;  // points, numbered from 1
  std::size_t b;
  int weight;
};

// clang-format off
constexpr std::array<Edge, 18> kEdges{{
    {1, 2, 5}, {1, 3, 3}, {1, 5, 2}, {1, 6, 2}, {1, 8, 2}, {2, 3, 2},
    {2, 4, 4}, {2, 5, 1}, {2, 7, 6}, {3, 7, 5}, {4, 5, 5}, {4, 6, 2},
    {4, 7, 10}, {4, 8, 2}, {5, 6, 10}, {6, 7, 1}, {6, 8, 5}, {7, 8, 10}}};
// clang-format on

// Weighted degree s_a: the sum of the weights of the edges at point a, the
// coefficient of both squares of that point.
constexpr std::array<int, 8> weighted_degrees() {
  std::array<int, 8> s{};
  for (const Edge& e : kEdges) {
    s[e.a - 1] += e.weight;
    s[e.b - 1] += e.weight;
  }
  return s;
}

constexpr std::array<int, 8> kWeightedDegree = weighted_degrees();
static_assert(kWeightedDegree ==
              std::array<int, 8>{14, 18, 10, 23, 18, 20, 32, 19});

// The edge weights total 77, and the magnitudes of the 52 coefficients
// (two squares per point, two cross terms per edge) add up to 616.
constexpr int total_weight() {
  int total = 0;
  for (const Edge& e : kEdges) total += e.weight;
  return total;
}
static_assert(total_weight() == 77);
static_assert(2 * (14 + 18 + 10 + 23 + 18 + 20 + 32 + 19) +
                  2 * 2 * total_weight() ==
              616);

// The coefficients as the single-precision constants the evaluation
// multiplies by: s_a for both squares of point a, -2*w for both cross terms
// of an edge.
constexpr std::array<float, 8> square_coefficients() {
  std::array<float, 8> c{};
  for (std::size_t a = 0; a < c.size(); ++a) c[a] = float(kWeightedDegree[a]);
  return c;
}

constexpr std::array<float, 18> cross_coefficients() {
  std::array<float, 18> c{};
  for (std::size_t e = 0; e < c.size(); ++e)
    c[e] = float(-2 * kEdges[e].weight);
  return c;
}

constexpr std::array<float, 8> kSquareCoefficient = square_coefficients();
constexpr std::array<float, 18> kCrossCoefficient = cross_coefficients();

float evaluate(const evaluators::InputVector& x) {
  // The squares of each point: s_a*(u*u) + s_a*(v*v).
  const Point& first = kPoints[0];
  const float s1 = kSquareCoefficient[0];
  float r = s1 * (x(first.u) * x(first.u)) + s1 * (x(first.v) * x(first.v));
  for (std::size_t a = 1; a < kPoints.size(); ++a) {
    const Point& p = kPoints[a];
    const float s = kSquareCoefficient[a];
    r += s * (x(p.u) * x(p.u));
    r += s * (x(p.v) * x(p.v));
  }
  // The two cross terms of each edge.
  for (std::size_t k = 0; k < kEdges.size(); ++k) {
    const Point& pa = kPoints[kEdges[k].a - 1];
    const Point& pb = kPoints[kEdges[k].b - 1];
    const float c = kCrossCoefficient[k];
    r += c * (x(pa.u) * x(pb.u));
    r += c * (x(pa.v) * x(pb.v));
  }
  return r;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
