#pragma once

#include <span>

#include "quarnel/engine_names.hpp"

namespace pindrel {

/// A picture that never changes.
struct Scenery {
    std::string_view file;  ///< Within "images/rooms/".
    Rect frame;
    Blend blend = Blend::Normal;
};

Image& addScenery(Group& layer, const Scenery& piece);
/// Back to front.
void addScenery(Group& layer, std::span<const Scenery> pieces);

}  // namespace pindrel
