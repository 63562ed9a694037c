#pragma once

#include "kit/paint/canvas.hpp"

namespace art::motif {

// What a dog decorates his things with. Each is centred on (0, 0).

Shape bone(double length);
Shape pawPrint(double width);
/// Sitting up and facing right, 100 high.
Shape squirrel();
void drawBall(Canvas& c, double radius);

}  // namespace art::motif
