#pragma once

#include "kit/paint/image.hpp"

namespace art {

/// A picture in two parts that pack well: `colour` is drawn over the sky, and `shade` is multiplied over both.
struct Layers {
    Image colour;  ///< Broad colour, with the picture's own transparency.
    Image shade;   ///< Detail and grain. It is pure white in every JPEG block through which any sky shows.
};

Layers splitLayers(const Image& picture);

}  // namespace art
