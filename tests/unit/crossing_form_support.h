// Helpers of the crossing count and pair-penalty tests: values and views of
// an expanded form by input, input lists written as in the tables ("x85,
// x106..x109"), two-layer drawings with their crossing count taken directly
// from the node positions, and a run of a built program on one input vector.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"
#include "tests/support/program_run.h"

namespace evaluators::crossing_test {

using InputSet = std::set<std::size_t>;

// "x85, x86, x106..x109" -> {85, 86, 106, 107, 108, 109}.
inline InputSet inputs(const std::string& text) {
  InputSet set;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, ',')) {
    const auto x = item.find('x');
    const auto dots = item.find("..");
    const std::size_t first = std::stoul(item.substr(x + 1));
    std::size_t last = first;
    if (dots != std::string::npos) last = std::stoul(item.substr(dots + 3));
    for (std::size_t k = first; k <= last; ++k) set.insert(k);
  }
  return set;
}

// Node lists as the adjacency tables write them: "1, 3-5, 7", "all",
// "all but 5", "all but 3 and 13".
inline std::set<int> nodes(const std::string& text, int count) {
  std::set<int> set;
  if (text.rfind("all", 0) == 0) {
    for (int v = 1; v <= count; ++v) set.insert(v);
    std::string rest = text.substr(3);
    if (rest.rfind(" but ", 0) == 0) {
      std::istringstream in(rest.substr(5));
      for (std::string word; in >> word;) {
        if (word != "and") set.erase(std::stoi(word));
      }
    }
    return set;
  }
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, ',')) {
    const auto dash = item.find('-');
    const int first = std::stoi(item);
    const int last =
        dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int v = first; v <= last; ++v) set.insert(v);
  }
  return set;
}

// ---------------------------------------------------------------------------
// Values and views of an expanded form (crossing or pair-penalty) by input.

// The value at x of a form with integer coefficients, converted to
// single precision and evaluated term by term as a program's terms are.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
float value(const expanded_quadratic::Form<Inputs, LinearTerms, Products>& form,
            const std::vector<float>& x) {
  return expanded_quadratic::evaluate(
      expanded_quadratic::single_precision(form),
      InputVector(x.data(), x.size()));
}

// The value at x of a program's constant terms on the program's own path:
// their straight-line evaluation.
template <const auto& kTerms>
float program_value(const std::vector<float>& x) {
  return expanded_quadratic::evaluate<kTerms>(InputVector(x.data(), x.size()));
}

template <typename Form>
std::vector<int> linear_by_input(const Form& form) {
  std::vector<int> linear(form.input_count + 1, 0);
  for (const auto& t : form.linear) linear[t.input] = t.coefficient;
  return linear;
}

struct Partners {
  InputSet minus_two;  // partners with coefficient -2
  InputSet plus_two;   // partners with coefficient +2
};

template <typename Form>
std::vector<Partners> partners_by_input(const Form& form) {
  std::vector<Partners> partners(form.input_count + 1);
  for (const auto& t : form.products) {
    EXPECT_TRUE(t.coefficient == -2 || t.coefficient == 2);
    auto& first = partners[t.first];
    auto& second = partners[t.second];
    (t.coefficient < 0 ? first.minus_two : first.plus_two).insert(t.second);
    (t.coefficient < 0 ? second.minus_two : second.plus_two).insert(t.first);
  }
  return partners;
}

template <typename Form>
std::size_t product_count_of(const Form& form, std::size_t k) {
  return std::size_t(std::count_if(
      form.products.begin(), form.products.end(),
      [k](const auto& t) { return t.first == k || t.second == k; }));
}

// ---------------------------------------------------------------------------
// Drawings.

using Edge = std::pair<int, int>;  // (layer-1 node, layer-2 node)

// Edges from the table "seen from layer 2": rows[p-1] lists the layer-1
// neighbours of layer-2 node p.
inline std::vector<Edge> edges_from_layer2(const std::vector<std::string>& rows,
                                           int layer1_nodes) {
  std::vector<Edge> edges;
  for (std::size_t p = 1; p <= rows.size(); ++p) {
    for (int a : nodes(rows[p - 1], layer1_nodes))
      edges.emplace_back(a, int(p));
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

// order[i] is the node at place i; the result maps node -> place.
inline std::vector<int> places(const std::vector<int>& order) {
  std::vector<int> place(order.size() + 1);
  for (std::size_t i = 0; i < order.size(); ++i)
    place[std::size_t(order[i])] = int(i);
  return place;
}

// Pairs of edges without a common node whose ends stand in opposite orders.
inline int direct_crossings(const std::vector<Edge>& edges,
                            const std::vector<int>& order1,
                            const std::vector<int>& order2) {
  const auto place1 = places(order1);
  const auto place2 = places(order2);
  int count = 0;
  for (std::size_t s = 0; s < edges.size(); ++s) {
    for (std::size_t t = s + 1; t < edges.size(); ++t) {
      const auto [a, p] = edges[s];
      const auto [b, q] = edges[t];
      if (a == b || p == q) continue;
      const bool a_first = place1[std::size_t(a)] < place1[std::size_t(b)];
      const bool p_first = place2[std::size_t(p)] < place2[std::size_t(q)];
      if (a_first != p_first) ++count;
    }
  }
  return count;
}

// The number of pairs of edges with four distinct ends.
inline int edge_pairs_with_distinct_ends(const std::vector<Edge>& edges) {
  int count = 0;
  for (std::size_t s = 0; s < edges.size(); ++s) {
    for (std::size_t t = s + 1; t < edges.size(); ++t) {
      if (edges[s].first != edges[t].first &&
          edges[s].second != edges[t].second)
        ++count;
    }
  }
  return count;
}

// The input of a node pair (a < b) of one layer, 0 for a pair without one.
using InputOf = std::function<std::size_t(int layer, int a, int b)>;

// Order variables of a drawing: x(a,b) = 1 when a stands before b in layer 1,
// y(p,q) = 1 when q stands before p in layer 2.
inline std::vector<float> encode(std::size_t input_count,
                                 const InputOf& input_of,
                                 const std::vector<int>& order1,
                                 const std::vector<int>& order2) {
  std::vector<float> x(input_count, -1.0f);
  const auto place1 = places(order1);
  const auto place2 = places(order2);
  for (int layer = 1; layer <= 2; ++layer) {
    const auto& place = layer == 1 ? place1 : place2;
    const int n = int(place.size()) - 1;
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        const std::size_t k = input_of(layer, a, b);
        if (k == 0) continue;
        const bool a_first = place[std::size_t(a)] < place[std::size_t(b)];
        x[k - 1] = (layer == 1 ? a_first : !a_first) ? 1.0f : 0.0f;
      }
    }
  }
  for (float v : x) EXPECT_NE(v, -1.0f) << "an input without a node pair";
  return x;
}

inline std::vector<int> random_order(int n, std::mt19937& random) {
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

// Runs the built program on x and returns what it wrote to "output.txt".
inline std::string run_on(const std::string& program,
                          const std::vector<float>& x) {
  std::string text;
  for (float v : x) text += std::to_string(double(v)) + " ";
  const auto run = evaluators::testing::run_on_input(
      std::string(EVALUATORS_BIN_DIR) + "/" + program, text);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, "");
  return run.output.value_or("<no output.txt>");
}

inline std::string fixed(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.000000", value);
  return text;
}

}  // namespace evaluators::crossing_test
