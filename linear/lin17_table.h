// lin17: N, K and M, and the coefficients c5..c48 of the inputs after the
// leading block x1..x4, as tabled for the program.
#pragma once

#include <array>
#include <cstddef>

namespace evaluators::lin17 {

// N inputs; the leading block x1..xK shares the coefficient M.
inline constexpr std::size_t kInputCount = 48;
inline constexpr std::size_t kBlockSize = 4;
inline constexpr double kBigM = 67691.6374379371;

// c_{K+1}..c_N, in input order.
// clang-format off
inline constexpr std::array<double, kInputCount - kBlockSize> kCoefficients = {
    222.395350591392,  // c5
    582.786400468795,  // c6
    119.753843399653,  // c7
    338.549698035479,  // c8
    119.783636606301,  // c9
    409.374679229076,  // c10
    278.20529021903,  // c11
    306.426594992684,  // c12
    441.233650379831,  // c13
    153.049293317818,  // c14
    439.090557840933,  // c15
    175.155823424664,  // c16
    612.328425893001,  // c17
    146.717315955674,  // c18
    676.916374379371,  // c19
    425.643803755754,  // c20
    476.000407399777,  // c21
    218.667102585295,  // c22
    429.494068158725,  // c23
    260.065761415496,  // c24
    228.081133173702,  // c25
    290.916261365409,  // c26
    358.983740312016,  // c27
    303.078553779965,  // c28
    224.102176788463,  // c29
    372.279886491354,  // c30
    217.090150838618,  // c31
    84.469492807076,  // c32
    274.179320847966,  // c33
    209.61866336051,  // c34
    205.445642503502,  // c35
    144.701484010017,  // c36
    270.520699,  // c37
    100.444790162654,  // c38
    64.9166596734302,  // c39
    330.80933975,  // c40
    110.205022516595,  // c41
    67.4648851252699,  // c42
    297.23545225,  // c43
    96.7703053435877,  // c44
    58.5635369942729,  // c45
    252.028512,  // c46
    91.7540307917193,  // c47
    58.7189192724058,  // c48
};
// clang-format on

}  // namespace evaluators::lin17
