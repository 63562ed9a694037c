#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The Zizi Rode, 74 x 120, standing on (0, 0) with its toe to the right. `contents` is drawn inside it.
void drawMoonBoot(
    Canvas& canvas, const Canvas::Steps& contents = [] {});

/// The boot with its parachute packed behind the heel, which reaches to x -58.
void drawParaboot(
    Canvas& canvas, const Canvas::Steps& contents = [] {});

/// A red and cream canopy whose lines meet at (0, 0). Fully `open` it is 220 wide and reaches up to y -250.
void drawParachute(Canvas& canvas, double open = 1);

/// The same canopy slumped on the ground from x -80 to 30, its lines leading up to (54, -56).
void drawFallenParachute(Canvas& canvas);

}  // namespace art
