/*
 * Picks one hat by its enumerator and paints it about the crown at (0, 0), bottom layers first.
 * `None` paints nothing, and neither would a new enumerator until it has a case here. The nightcap
 * leaves `colour` unused.
 */
#include "cast/headwear.hpp"

#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

void drawHeadwear(Canvas& canvas, Headwear hat, Colour colour) {
    switch (hat) {
        case Headwear::None: break;
        case Headwear::PartyHat: {
            const Shape cone = polygon({{-13, 2}, {3, -36}, {13, 2}});
            canvas.piece(cone, colour);
            stripes(canvas, cone, cream, {.pitch = 11, .turn = -25, .alpha = .7});
            // Covers the tip of the cone, so it has to follow the stripes.
            canvas.cut(star({3, -36}, 7, 3.5, 7), butter);
            break;
        }
        case Headwear::Bowler:
            canvas.piece(oval({0, 1}, 24, 4.5).with(box(-14, -18, 28, 20, 9)), soot);
            canvas.flat(box(-14, -6, 28, 4), colour);
            break;
        case Headwear::Daisies:
            for (const double x : {-13, 0, 13}) {
                // The middle daisy is always white; only the outer two take a paler shade of
                // `colour`.
                canvas.cut(scalloped(circle({x, 0}, 7), 2, 5), x == 0 ? snow : colour.lighter(.4));
                canvas.flat(circle({x, 0}, 2.6), gold);
            }
            break;
        case Headwear::Bow:  // Worn to one side, in front of the far ear.
            // The loops mirror about the bow's own knot, because the canvas has been moved and
            // turned there first.
            canvas.at({14, -2}, 20, 1, [&] {
                canvas.bothSides(0, [&] { canvas.piece(rounded({{0, 0}, {16, -11}, {18, 9}}, 3), colour); });
                canvas.cut(circle({}, 4.5), colour.darker(.15), 1);
            });
            break;
        case Headwear::Nightcap: {
            const Shape cap = path("M -19 4 C -18 -30 22 -34 38 2 Q 26 -10 19 4 Z");
            canvas.piece(cap, snow);
            stripes(canvas, cap, denim, {.pitch = 9});
            canvas.piece(circle({38, 4}, 6), snow);
            break;
        }
    }
}

}  // namespace art
