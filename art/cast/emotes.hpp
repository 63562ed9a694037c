#pragma once

#include "kit/paint/canvas.hpp"

/// The marks with which a picture book shows what cannot be seen.
namespace art {

/// Five short strokes that fan out between two angles, `radius` from the centre: a shock, a shout, a thud.
void drawJolt(Canvas& canvas, Point centre, double radius, double fromDegrees, double toDegrees);

/// A little cloud of dust or steam.
void drawPuff(Canvas& canvas, Point centre, double radius);

}  // namespace art
