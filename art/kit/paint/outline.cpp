/*
 * Backs a group of drawing steps with a tinted border, and builds an arrow shape.
 */
#include "kit/paint/outline.hpp"

namespace art {

void outlined(Canvas& canvas, Colour backing, double width, const Canvas::Steps& draw) {
    canvas.tinted(backing, 1, [&] {
        // Twelve tinted copies, 30 degrees apart on a circle, make the border. `draw` runs
        // thirteen times, so it must paint the same each time.
        for (int angle = 0; angle < 360; angle += 30) canvas.at({.at = polar(width, angle)}, draw);
    });
    draw();
}

Shape arrow(double length, double shaft, double head) {
    // With length 100 and head 30, the head starts at 76.
    const double neck = length - head * .8;
    return rounded({{0, -shaft / 2},
                    {neck, -shaft / 2},
                    {neck, -head / 2},
                    {length, 0},
                    {neck, head / 2},
                    {neck, shaft / 2},
                    {0, shaft / 2}},
                   head / 10)
        .exact();
}

}  // namespace art
