// The size of a layer of the two-layer crossing form: the graph read from
// adjacency text and the numbering of a layer's node pairs both hold at most
// kMaxNodes nodes per layer.
#pragma once

#include <cstddef>

namespace evaluators::two_layer {

inline constexpr std::size_t kMaxNodes = 32;

}  // namespace evaluators::two_layer
