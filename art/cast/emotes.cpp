/*
 * Draws small marks around a centre that the caller gives, with no state kept between calls.
 */
#include "cast/emotes.hpp"

#include "kit/paint/palette.hpp"

namespace art {

void drawJolt(Canvas& canvas, Point centre, double radius, double fromDegrees, double toDegrees) {
    for (int k = 0; k < 5; ++k) {
        // Dividing by 4. puts the first and last strokes exactly on the two angles: 0 to 90 gives
        // 0, 22.5, 45, 67.5 and 90.
        const Point way = polar(1, mix(fromDegrees, toDegrees, k / 4.));
        const Shape stroke = polyline({centre + way * radius, centre + way * (radius + (k % 2 ? 8 : 13))});
        canvas.cut(strip(stroke, 1.2, 3.6).exact(), palette::butter, .6);
    }
}

void drawPuff(Canvas& canvas, Point centre, double radius) {
    const Shape cloud = scalloped(oval(centre, radius, radius * .7), radius * .35, radius * .9);
    canvas.piece(cloud, palette::snow, {.shade = palette::lavender, .lift = .8});
}

}  // namespace art
