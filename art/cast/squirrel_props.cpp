/*
 * Draws the envelope, the remote and the crest from flat shapes laid back to front. The envelope
 * borrows the crest for its seal, and the remote changes its colours and gains two glows when lit.
 */
#include "cast/squirrel_props.hpp"

#include "kit/paint/materials.hpp"
#include "kit/paint/palette.hpp"

namespace art {

using namespace palette;

// Nut and cup stand 1.2 apart, and that gap is what keeps them distinct in a single colour.
void drawAcornCrest(Canvas& canvas, Colour colour) {
    canvas.flat(path("M -6 0 L 6 0 C 6 6 3 8 0 10 C -3 8 -6 6 -6 0 Z").exact(), colour);
    canvas.flat(path("M -8 -1.2 C -8 -6 -4 -7 -1 -7 L 0 -10 L 2.4 -9.4 L 1.4 -7 C 5 -7 8 -5 8 -1.2 Z").exact(), colour);
}

void drawSealedEnvelope(Canvas& canvas) {
    const Shape cover = box(-28, -19, 56, 38, 2).exact();
    canvas.piece(cover, parchment, {.shade = biscuit, .lift = 1.5});
    // The folds end under the flap, so they must be drawn before it.
    canvas.bothSides(0, [&] { canvas.line("M -27 18 L -5 -1", oak, .9, .7); });
    canvas.cut(rounded({{-28, -19}, {28, -19}, {0, 7}}, 3).exact(), snow, 1);
    canvas.stroke(polyline({{-22, -17.5}, {0, 2.5}, {22, -17.5}}).exact(), gold, 1);
    canvas.piece(scalloped(circle({0, 3}, 7.5), 1.2, 6).exact(), red, {.lift = 1});
    // At .52 the crest is 10.4 high and fits the seal, which is about 15 across.
    canvas.at({0, 3}, 8, .52, [&] { drawAcornCrest(canvas, butter); });
}

void drawRemote(Canvas& canvas, bool lit) {
    constexpr Point bulb{5, -25};
    constexpr Point button{0, 6};
    // The aerial starts at y -6, inside the body, which is drawn later and hides its foot.
    canvas.stroke(path("M 5 -6 L 5 -11 L 1 -13 L 9 -16 L 1 -18 L 5 -20 L 5 -24").exact(), silver, 1.6);
    // This glow lies behind the bulb, whereas the button's is laid over the button.
    if (lit) canvas.glow(bulb, 14, 14, butter, 1);
    canvas.piece(circle(bulb, 3.6).exact(), lit ? snow : red, {.strength = .3, .lift = .6});
    const Shape body = box(-13, -8, 26, 37, 6).exact();
    canvas.piece(body, brass, {.lift = 1.2});
    canvas.piece(box(-10.5, -5.5, 21, 32, 4).exact(), mint, {.lift = 0});
    canvas.cut(circle(button, 9).exact(), snow, .6);
    canvas.piece(circle(button, 7.2).exact(), lit ? butter : red, {.shade = lit ? orange : wine, .lift = .8});
    canvas.line(arc(button, 4.6, 190, 270).exact(), white, 1.6, .85);
    if (lit) canvas.glow(button, 19, 19, gold, .6);
    for (const double y : {18.5, 21., 23.5}) canvas.line(polyline({{-6, y}, {6, y}}).exact(), spruce, 1.3);
}

}  // namespace art
