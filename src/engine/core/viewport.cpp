#include "engine/core/viewport.hpp"

#include <algorithm>

namespace engine {

namespace {

/// Zooming is meant for screens of about the stage's shape. A window can be dragged to any shape, and would then lose
/// the controls along the edges, so beyond this much overflow it is letterboxed after all.
constexpr double mostOverflow = 1.08;

}  // namespace

Viewport::Viewport(const StageConfig& stage, Size pixels) : pixels_(pixels) {
    const auto [fit, fill] = std::minmax({pixels.width / stage.size.width, pixels.height / stage.size.height});
    const double scale = stage.scaling == Scaling::ZoomEven && fill <= fit * mostOverflow ? fill : fit;
    const Point origin{(pixels.width - stage.size.width * scale) / 2, (pixels.height - stage.size.height * scale) / 2};
    toPixels_ = Transform::placing(origin, 0, scale, scale);
}

}  // namespace engine
