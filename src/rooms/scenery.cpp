#include "rooms/scenery.hpp"

namespace pindrel {

Image& addScenery(Group& layer, const Scenery& piece) {
    Image& image = layer.addImage("images/rooms/" + std::string(piece.file), piece.frame);
    image.blend = piece.blend;
    return image;
}

void addScenery(Group& layer, std::span<const Scenery> pieces) {
    for (const Scenery& piece : pieces) addScenery(layer, piece);
}

}  // namespace pindrel
