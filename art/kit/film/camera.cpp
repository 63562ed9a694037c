/*
 * Frames a film's picture by changing the canvas's coordinates around a drawing: `shoot` nests two
 * placements, the outer for roll and zoom, the inner for the camera's position. The effects below
 * it work on what the frame already holds.
 */
#include "kit/film/camera.hpp"

#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art {

View mix(const View& from, const View& to, double amount) {
    const double zoom = from.zoom * std::pow(to.zoom / from.zoom, amount);
    // The centre keeps pace with the width of the view, so that the subject does not swing out and back.
    const bool zooming = std::abs(to.zoom - from.zoom) > 1e-6;
    // From zoom 1 to 4, halfway gives zoom 2 and a way of (1/2 - 1) / (1/4 - 1) = 2/3. With equal
    // zooms this would be 0 / 0, hence `amount`.
    const double way = zooming ? (1 / zoom - 1 / from.zoom) / (1 / to.zoom - 1 / from.zoom) : amount;
    return {mix(from.centre, to.centre, way), zoom, mix(from.roll, to.roll, amount)};
}

Point tremor(double time, double start, double seconds, double size) {
    const double t = progress(time, start, start + seconds);
    return Point{.5 * wobble(t, 4.3 * seconds), wobble(t, 6.1 * seconds)} * size;
}

void Camera::shoot(const Canvas::Steps& draw, double nearness) const {
    // At nearness 0 the zoom is 1 and the centre stays at `home_`, but the roll still applies in
    // full.
    frame_.at({}, view_.roll, std::pow(view_.zoom, nearness),
              [&] { frame_.at({-mix(home_, view_.centre, nearness)}, draw); });
}

void Camera::shoot(const Canvas& layer, double nearness) const {
    shoot([&] { frame_.stamp(layer); }, nearness);
}

void iris(Canvas& frame, Point centre, double radius) {
    frame.outside(circle(centre, std::max(radius, .01)).exact(), [&] { frame.fill(palette::black); });
}

void drainColour(Canvas& frame, const Shape& where, double amount) {
    const Canvas drained = frame.blackAndWhite();
    frame.within(where, [&] { frame.stamp(drained, amount); });
}

}  // namespace art
