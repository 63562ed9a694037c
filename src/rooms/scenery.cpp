/*
 * Adds still pictures to a layer in list order, each with its own blend, so that later ones lie
 * over earlier ones.
 */
#include "rooms/scenery.hpp"

namespace pindrel {

Image& addScenery(Group& layer, const Scenery& piece) {
    Image& image = layer.addImage(piece.path(), piece.frame);
    image.blend = piece.blend;
    return image;
}

void addScenery(Group& layer, std::span<const Scenery> pieces) {
    for (const Scenery& piece : pieces) addScenery(layer, piece);
}

}  // namespace pindrel
