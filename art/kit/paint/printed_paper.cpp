/*
 * Lays out one star and four spots for each square sheet in flat paper coordinates, then lets
 * `place` bend each outline to where it lies.
 */
#include "kit/paint/printed_paper.hpp"

#include "kit/paint/palette.hpp"
#include "kit/paint/shape.hpp"

namespace art {

using namespace palette;

void PrintedPaper::drawPrint(Canvas& c, Rect area, const std::function<Point(Point)>& place, double alpha) {
    for (double x = area.x; x < area.right(); x += sheetLength) {
        for (double y = area.y; y < area.bottom(); y += 2 * halfWidth) {
            const Point middle{x + sheetLength / 2, y + halfWidth};
            // Turned by its own `x` in degrees, so stars along the strip differ.
            c.flat(star(middle, 17, 8).rotated(x, middle).mapped(place).exact(), coral, alpha);
            for (int corner = 45; corner < 360; corner += 90)
                c.flat(circle(middle + polar(42, corner), 8).mapped(place).exact(), red, alpha);
        }
    }
}

}  // namespace art
