// quad27 lattice: 100 three-component site vectors on a periodic 10 x 10
// lattice, integer couplings.
#pragma once

#include <cstddef>

#include "quadratic/lattice_form.h"

namespace evaluators::quad27 {

inline constexpr lattice::AxisLengths<2> kAxisLengths{10, 10};
inline constexpr std::size_t kSiteCount = lattice::site_count(kAxisLengths);
inline constexpr std::size_t kBondCount = lattice::bond_count(kAxisLengths);
inline constexpr std::size_t kInputCount = lattice::kComponents * kSiteCount;
static_assert(kInputCount == 300);

// Site s = 10*c1 + c2; one line per c1, c2 = 0 .. 9 along the line.
// clang-format off
inline constexpr lattice::CouplingTable<2, kSiteCount> kCouplings{{
    {{  // J1, axis 1
          69805, -106973, -161384, -130709,   59639,   16922,  -17220,  -32331,  -38478,   41199,  // c1 = 0
         -35106,   63341, -148919,   57817,  -25404,  -94271, -113326,   70947, -194219,  100179,  // c1 = 1
          95534,  132661, -161057,  -41532,  -16199,  119259,  -78323,  -43898, -213090,  217366,  // c1 = 2
         103741,  -25206, -189420,  -31937, -122279,   -4137,  -44217,  -45507,  -58115,  132392,  // c1 = 3
         -93232,   71545,  -75807,  -50108,  162799,  108362, -155036,   57204,  -80716,   47830,  // c1 = 4
         -81899,  -93735,   37028,  221122,  -24565,   92913,  -46424,  -59183,  -12844,  -51909,  // c1 = 5
          58801, -210930,  104550,   51705,   21233, -101100, -103726, -239558,   30889,  -65255,  // c1 = 6
         268429, -170553,   44984,   -5961,   57314,  243235,  -41971,   63438,    1963,   19196,  // c1 = 7
         152008,    6449, -104102,  126817,  -17622,  161048,   69537,   50161,  209308,  -89633,  // c1 = 8
          99537,  -75892,  -31457, -118141,   77772,  101315,  -22319,  205481,   12209,   88687,  // c1 = 9
    }},
    {{  // J2, axis 2
        -140500,  243172,   57380,   47389,    8824,   44460,  -16373,  142391,  -67473,   -6168,  // c1 = 0
        -103914,  126330,  179120,     -79, -145504,    2643,   -3237,  -34448,   87914,  -78967,  // c1 = 1
         113386, -216283,   45184,  107039,  -52792, -155271, -110981,  158177, -114367,  146383,  // c1 = 2
          51648, -103486, -121719,  -30445,  -50463,  -55487,  143431,   52272, -111550,   54470,  // c1 = 3
         120695,   71125,   61420,    2350,  -79469,  -28158,   37422,   -4442,   -4297,   44324,  // c1 = 4
          63143,   94887,   31709,   22317,  -47890,   25735,   82226,  116524,   10300,  -85053,  // c1 = 5
        -120463, -108142,  145601,  231665,  -49380,   61670,   66074,   23275, -144999,  110062,  // c1 = 6
        -208953,   26984,   69156,  -23255,   71643,   18626,  -32740,   59354,    2745,   11477,  // c1 = 7
          29280,   37618,  101612,   33724,   72754,   73668,  -55290, -142640,  115122,    9212,  // c1 = 8
          85472,  -97644,  -22383,   39505,  -26866, -104695, -118676,  -80157,  -29119,  -65488,  // c1 = 9
    }},
}};
// clang-format on

// The bonds in summation order, derived from the lattice and its couplings.
inline constexpr auto kBonds =
    lattice::bonds<kBondCount>(kAxisLengths, kCouplings);

}  // namespace evaluators::quad27
