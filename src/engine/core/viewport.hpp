#pragma once

#include "engine/core/geometry.hpp"

namespace engine {

enum class Scaling {
    Letterbox,  ///< The whole stage shows, with black around it.
    ZoomEven,   ///< The stage fills the screen, and what overflows is cut off.
};

/// How the stage is put on a screen.
struct StageConfig {
    Size size;
    Scaling scaling = Scaling::Letterbox;
    double highResolutionFrom = 1;  ///< Pixels per stage unit from which "@2x" pictures are used.
};

/// Where the stage lies on a screen of a given size in pixels.
class Viewport {
public:
    Viewport(const StageConfig& stage, Size pixels);

    [[nodiscard]] double scale() const { return toPixels_.xx; }
    [[nodiscard]] const Transform& toPixels() const { return toPixels_; }
    [[nodiscard]] Point toStage(Point pixel) const { return toPixels_.inverse()(pixel); }
    /// The whole screen in stage units.
    [[nodiscard]] Size visibleSize() const { return {pixels_.width / scale(), pixels_.height / scale()}; }

private:
    Size pixels_;
    Transform toPixels_;
};

}  // namespace engine
