/*
 * Builds one quad from a figure's size, anchor, colour and content for the draw list, and gives
 * circles and text their own touch test and size.
 */
#include "engine/display/figure.hpp"

#include <cmath>

namespace engine {

std::optional<Rect> Figure::extent() const {
    return Rect{-anchor.x * width, -anchor.y * height, width, height};
}

void Figure::draw(DrawList& list, const Transform& toStage, double opacity) const {
    auto content = fill();
    const auto rect = extent();
    if (!content || !rect) return;
    Colour faded = colour;
    faded.alpha *= opacity;
    list.emplace_back(Quad{toStage, *rect, std::move(*content), faded, blend});
}

bool Circle::covers(Point local) const {
    // The centre is the origin only for a middle anchor: with anchor (0, 0) and radius 10 it lies
    // at (10, 10).
    const Point offset = local - Point{(0.5 - anchor.x) * width, (0.5 - anchor.y) * height};
    return std::hypot(offset.x, offset.y) <= width / 2;
}

void Text::setText(std::string_view text) {
    lettering_.text = text;
    const Size size = context().media.measure(lettering_);
    width = size.width;
    height = size.height;
}

}  // namespace engine
