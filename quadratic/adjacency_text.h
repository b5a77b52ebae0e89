// A bipartite graph given as adjacency text, read at compile time: one list
// per node of layer 1 with its neighbours in layer 2 as node numbers and
// ranges separated by commas, e.g. "1-11, 13, 14"; an empty list is a node
// without edges. Nodes are numbered from 1 in each layer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/require.h"
#include "quadratic/two_layer.h"

namespace evaluators::adjacency_text {

// The graph, as one bit row per layer-1 node.
struct Graph {
  std::size_t nodes1 = 0;
  std::size_t nodes2 = 0;
  // bit p of row[a]: edge (a,p)
  std::array<std::uint64_t, two_layer::kMaxNodes + 1> row{};

  constexpr bool edge(std::size_t a, std::size_t p) const {
    return ((row[a] >> p) & 1u) != 0;
  }
  constexpr std::size_t edge_count() const {
    std::size_t count = 0;
    for (std::size_t a = 1; a <= nodes1; ++a) {
      for (std::size_t p = 1; p <= nodes2; ++p) count += edge(a, p) ? 1 : 0;
    }
    return count;
  }
  constexpr bool layer1_twins(std::size_t a, std::size_t b) const {
    return row[a] == row[b];
  }
  constexpr bool layer2_twins(std::size_t p, std::size_t q) const {
    for (std::size_t a = 1; a <= nodes1; ++a) {
      if (edge(a, p) != edge(a, q)) return false;
    }
    return true;
  }
};

namespace detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr void skip_blanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// Reads a node number at text[at], and the blanks around it.
constexpr std::size_t read_number(std::string_view text, std::size_t& at) {
  skip_blanks(text, at);
  require(at < text.size() && is_digit(text[at]),
          "an adjacency list holds node numbers");
  std::size_t value = 0;
  while (at < text.size() && is_digit(text[at])) {
    value = value * 10 + std::size_t(text[at] - '0');
    ++at;
  }
  skip_blanks(text, at);
  return value;
}

// The bit row of one adjacency list.
constexpr std::uint64_t parse_neighbours(std::string_view text,
                                         std::size_t nodes2) {
  std::uint64_t row = 0;
  std::size_t at = 0;
  skip_blanks(text, at);
  if (at == text.size()) return row;
  while (true) {
    const std::size_t first = read_number(text, at);
    std::size_t last = first;
    if (at < text.size() && text[at] == '-') {
      ++at;
      last = read_number(text, at);
    }
    require(first >= 1 && first <= last && last <= nodes2,
            "an adjacency list names nodes of layer 2, ranges low to high");
    for (std::size_t p = first; p <= last; ++p) {
      require(((row >> p) & 1u) == 0, "an adjacency list names a node once");
      row |= std::uint64_t{1} << p;
    }
    if (at == text.size()) return row;
    require(text[at] == ',', "an adjacency list separates its items by ','");
    ++at;
  }
}

}  // namespace detail

// The graph of nodes1 + nodes2 nodes in which lists[a-1] is the adjacency
// list of layer-1 node a.
constexpr Graph parse(std::size_t nodes1, std::size_t nodes2,
                      std::span<const std::string_view> lists) {
  require(nodes1 >= 2 && nodes1 <= two_layer::kMaxNodes && nodes2 >= 2 &&
              nodes2 <= two_layer::kMaxNodes,
          "each layer has 2 to kMaxNodes nodes");
  require(lists.size() == nodes1, "one adjacency list per layer-1 node");
  Graph graph;
  graph.nodes1 = nodes1;
  graph.nodes2 = nodes2;
  for (std::size_t a = 1; a <= nodes1; ++a) {
    graph.row[a] = detail::parse_neighbours(lists[a - 1], nodes2);
  }
  return graph;
}

}  // namespace evaluators::adjacency_text
