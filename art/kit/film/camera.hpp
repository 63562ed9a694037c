#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// Where a camera is looking. Go between views with `keyed<View>`.
struct View {
    Point centre;  ///< The point of the set that is shown at the frame's (0, 0).
    double zoom = 1;
    double roll = 0;  ///< Turns the picture clockwise.

    [[nodiscard]] View moved(Point by) const { return {centre + by, zoom, roll}; }
};

/// Zooms by ratio, which is what looks even.
View mix(const View& from, const View& to, double amount);

/// How far a camera is thrown by a knock at the time `start`.
Point tremor(double time, double start, double seconds, double size);

/// A rostrum camera over layers of paper. A layer's `nearness` is 1 where the action is, 0 for what is too far off to
/// move, and above 1 in the foreground. The layers lie as they were painted when the view is centred on `home`.
class Camera {
public:
    Camera(Canvas& frame, const View& view, Point home = {}) : frame_(frame), view_(view), home_(home) {}

    /// Draws in the coordinates of the set.
    void shoot(const Canvas::Steps& draw, double nearness = 1) const;
    void shoot(const Canvas& layer, double nearness = 1) const;

private:
    Canvas& frame_;
    View view_;
    Point home_;
};

/// Blacks out all but a circle.
void iris(Canvas& frame, Point centre, double radius);
/// Takes the colour out of what has been drawn inside a shape, which is given in the frame's own coordinates: all of
/// it, or only `amount` of it.
void drainColour(Canvas& frame, const Shape& where, double amount = 1);

}  // namespace art
