// Reference computations of the windowed autocorrelation energy for the
// tests, independent of the coefficient rule in the program header: the term
// table counted from the windows, lags and index pairs themselves, and the
// value of a 0/1 vector from its signs and autocorrelations, in exact
// integer arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "quartic/autocorrelation_energy.h"

namespace evaluators::energy_reference {

// A term: its increasing 1-based input numbers.
using Monomial = std::vector<std::size_t>;
using TermMap = std::map<Monomial, std::int64_t>;
using Quadruple = std::array<std::size_t, 4>;

struct Energy {
  std::size_t inputs;
  std::size_t window_length;
  std::vector<Quadruple> set_summands;
  std::size_t windows() const { return inputs - window_length + 1; }
};

// The integer term table that the program header builds.
template <std::size_t kCount>
TermMap to_map(
    const std::array<evaluators::autocorrelation::EnergyTerm, kCount>& table) {
  TermMap map;
  for (const auto& term : table) {
    Monomial u(term.inputs.begin(), term.inputs.begin() + long(term.degree));
    map[u] += term.coefficient;
  }
  return map;
}

// Adds c * (-2)^|U| for every nonempty subset U of the set t, the expansion
// of c * (prod over t of (1 - 2*x) - 1).
inline void add_expansion(TermMap& map, const std::vector<std::size_t>& t,
                          std::int64_t c) {
  const std::size_t n = t.size();
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    Monomial u;
    std::int64_t factor = c;
    for (std::size_t i = 0; i < n; ++i) {
      if (mask & (1u << i)) {
        u.push_back(t[i]);
        factor *= -2;
      }
    }
    map[u] += factor;
  }
}

// The table counted term by term: every window p, lag k and pair of products
// i < j contributes 2*(prod over T of s_t - 1), T the symmetric difference of
// {i, i+k} and {j, j+k}; every set summand contributes 4*(prod - 1).
inline TermMap table_by_triples(const Energy& e) {
  TermMap map;
  const std::size_t l = e.window_length;
  for (std::size_t p = 1; p <= e.windows(); ++p) {
    for (std::size_t k = 1; k < l; ++k) {
      const std::size_t last = p + l - 1 - k;
      for (std::size_t i = p; i <= last; ++i) {
        for (std::size_t j = i + 1; j <= last; ++j) {
          std::set<std::size_t> t;
          for (std::size_t v : {i, i + k, j, j + k}) {
            if (!t.erase(v)) t.insert(v);
          }
          add_expansion(map, {t.begin(), t.end()}, 2);
        }
      }
    }
  }
  for (const Quadruple& q : e.set_summands) {
    add_expansion(map, {q.begin(), q.end()}, 4);
  }
  std::erase_if(map, [](const auto& entry) { return entry.second == 0; });
  return map;
}

inline std::size_t triple_count(const Energy& e) {
  const std::size_t l = e.window_length;
  return e.windows() * l * (l - 1) * (l - 2) / 6;
}

// The energy of a 0/1 vector (x[0] is x1) from its definition.
inline std::int64_t direct_value(const Energy& e, const std::vector<int>& x) {
  std::vector<std::int64_t> s(e.inputs + 1);
  for (std::size_t t = 1; t <= e.inputs; ++t) s[t] = 1 - 2 * x[t - 1];
  const std::int64_t l = std::int64_t(e.window_length);
  std::int64_t raw = 0;
  for (std::size_t p = 1; p <= e.windows(); ++p) {
    for (std::size_t k = 1; k < e.window_length; ++k) {
      std::int64_t c = 0;
      for (std::size_t i = p; i + k <= p + e.window_length - 1; ++i) {
        c += s[i] * s[i + k];
      }
      raw += c * c;
    }
  }
  std::int64_t value =
      raw - std::int64_t(e.windows()) * (l - 1) * l * (2 * l - 1) / 6;
  for (const Quadruple& q : e.set_summands) {
    value += 4 * (s[q[0]] * s[q[1]] * s[q[2]] * s[q[3]] - 1);
  }
  return value;
}

// The polynomial of a term table at a 0/1 vector, exactly.
inline std::int64_t table_value(const TermMap& map, const std::vector<int>& x) {
  std::int64_t value = 0;
  for (const auto& [u, c] : map) {
    std::int64_t product = c;
    for (std::size_t t : u) product *= x[t - 1];
    value += product;
  }
  return value;
}

inline std::int64_t coefficient(const TermMap& map, const Monomial& u) {
  const auto found = map.find(u);
  return found == map.end() ? 0 : found->second;
}

}  // namespace evaluators::energy_reference
