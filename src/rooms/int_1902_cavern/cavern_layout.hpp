#pragma once

#include "quarnel/engine_names.hpp"

/// The measures that the parts of the 1902 cavern share.
namespace pindrel::cavern {

inline constexpr Size size{2648, 1536};
/// From the ground and the small mushroom, the view goes no further right than this.
inline constexpr Size lowerSize{1624, 1536};

inline constexpr double groundFloor = 1418;
inline constexpr double ledgeTwo = 1236;
inline constexpr double ledgeOne = 1054;

inline constexpr Rect lanes[] = {{1724, 578, 187, 589}, {1878, 578, 347, 589}, {2225, 578, 423, 589}};
inline constexpr Rect dialHotspot{284, 981, 264, 264};
inline constexpr Rect remoteHotspot{1880, 1080, 100, 100};

/// The camera's x for the mushrooms, and for the right end.
inline constexpr double mushroomView = -600;
inline constexpr double rightEndView = -1624;

}  // namespace pindrel::cavern
