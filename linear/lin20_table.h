// lin20: the coefficients of its 106 inputs, as tabled for the program.
//
// Row j gives m_j, the double-precision coefficient c_j of x_j (a decimal of at
// most 15 significant digits, taken as written) and the integer coefficient
// 623*m_j of x_{j+51}, held in single precision.
#pragma once

#include <array>
#include <cstddef>

namespace evaluators::lin20 {

struct Row {
  int m;                      // m_j
  double coefficient;         // c_j, of x_j
  float integer_coefficient;  // 623*m_j, of x_{j+51}
};

// clang-format off
inline constexpr std::array<Row, 51> kRows = {{
    {15, 75.0708333333333, 9345.0f},  // j = 1
    {30, 150.141666666667, 18690.0f},  // j = 2
    {56, 280.264444444444, 34888.0f},  // j = 3
    {49, 245.231388888889, 30527.0f},  // j = 4
    {11, 55.0519444444444, 6853.0f},  // j = 5
    {25, 125.118055555556, 15575.0f},  // j = 6
    {52, 260.245555555556, 32396.0f},  // j = 7
    {43, 215.203055555556, 26789.0f},  // j = 8
    {6, 30.0283333333333, 3738.0f},  // j = 9
    {23, 115.108611111111, 14329.0f},  // j = 10
    {48, 240.226666666667, 29904.0f},  // j = 11
    {44, 220.207777777778, 27412.0f},  // j = 12
    {11, 55.0519444444444, 6853.0f},  // j = 13
    {28, 140.132222222222, 17444.0f},  // j = 14
    {49, 245.231388888889, 30527.0f},  // j = 15
    {49, 245.231388888889, 30527.0f},  // j = 16
    {11, 55.0519444444444, 6853.0f},  // j = 17
    {8, 40.0377777777778, 4984.0f},  // j = 18
    {30, 150.141666666667, 18690.0f},  // j = 19
    {30, 150.141666666667, 18690.0f},  // j = 20
    {8, 40.0377777777778, 4984.0f},  // j = 21
    {24, 120.113333333333, 14952.0f},  // j = 22
    {46, 230.217222222222, 28658.0f},  // j = 23
    {46, 230.217222222222, 28658.0f},  // j = 24
    {6, 30.0283333333333, 3738.0f},  // j = 25
    {12, 60.0566666666667, 7476.0f},  // j = 26
    {35, 175.165277777778, 21805.0f},  // j = 27
    {33, 165.155833333333, 20559.0f},  // j = 28
    {15, 1177.97083333333, 9345.0f},  // j = 29, small offset
    {16, 2975.27555555556, 9968.0f},  // j = 30, large offset
    {32, 1263.05111111111, 19936.0f},  // j = 31, small offset
    {38, 1293.07944444444, 23674.0f},  // j = 32, small offset
    {16, 1182.97555555556, 9968.0f},  // j = 33, small offset
    {42, 1313.09833333333, 26166.0f},  // j = 34, small offset
    {38, 1293.07944444444, 23674.0f},  // j = 35, small offset
    {16, 2975.27555555556, 9968.0f},  // j = 36, large offset
    {26, 3025.32277777778, 16198.0f},  // j = 37, large offset
    {20, 2995.29444444444, 12460.0f},  // j = 38, large offset
    {42, 1313.09833333333, 26166.0f},  // j = 39, small offset
    {26, 1233.02277777778, 16198.0f},  // j = 40, small offset
    {22, 1213.00388888889, 13706.0f},  // j = 41, small offset
    {38, 1293.07944444444, 23674.0f},  // j = 42, small offset
    {20, 1202.99444444444, 12460.0f},  // j = 43, small offset
    {22, 1213.00388888889, 13706.0f},  // j = 44, small offset
    {30, 150.141666666667, 18690.0f},  // j = 45
    {27, 135.1275, 16821.0f},  // j = 46
    {20, 100.094444444444, 12460.0f},  // j = 47
    {18, 90.085, 11214.0f},  // j = 48
    {8, 40.0377777777778, 4984.0f},  // j = 49
    {14, 70.0661111111111, 8722.0f},  // j = 50
    {9, 45.0425, 5607.0f},  // j = 51
}};
// clang-format on

// Integer coefficients of x103..x106, which belong to no row.
inline constexpr std::array<float, 4> kTrailingCoefficients = {
    13972.0f, 36676.0f, 13972.0f, 13972.0f};

// Inputs among x1..x51 that share a coefficient: each group is summed in
// double precision and multiplied once. A count below four leaves the
// remaining slots unused.
struct SharedGroup {
  std::size_t count;
  std::array<std::size_t, 4> inputs;
};

inline constexpr std::array<SharedGroup, 10> kSharedGroups = {{
    {4, {2, 19, 20, 45}},
    {3, {4, 15, 16, 0}},
    {3, {5, 13, 17, 0}},
    {3, {18, 21, 49, 0}},
    {3, {32, 35, 42, 0}},
    {2, {9, 25, 0, 0}},
    {2, {23, 24, 0, 0}},
    {2, {30, 36, 0, 0}},
    {2, {34, 39, 0, 0}},
    {2, {41, 44, 0, 0}},
}};

// The other inputs among x1..x51, each with a coefficient of its own.
inline constexpr std::array<std::size_t, 25> kOwnCoefficientInputs = {
    1,  3,  6,  7,  8,  10, 11, 12, 14, 22, 26, 27, 28,
    29, 31, 33, 37, 38, 40, 43, 46, 47, 48, 50, 51};

}  // namespace evaluators::lin20
