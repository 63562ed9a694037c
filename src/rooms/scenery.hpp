#pragma once

#include <span>

#include "quarnel/engine_names.hpp"

namespace pindrel {

/// A picture that never changes.
struct Scenery {
    std::string_view file;  ///< Within "images/rooms/".
    Rect frame;
    Blend blend = Blend::Normal;

    [[nodiscard]] std::string path() const { return "images/rooms/" + std::string(file); }
};

Image& addScenery(Group& layer, const Scenery& piece);
/// Back to front.
void addScenery(Group& layer, std::span<const Scenery> pieces);

}  // namespace pindrel
