/*
 * Paints a mustache, a bow tie and a wad of gum as layers of cut shapes, each laid out about (0,
 * 0) so that a caller can place and turn it with `Canvas::at`. The mustache and the bow tie are
 * described by their right half and mirrored. Later layers cover earlier ones, so the order of the
 * calls decides what shows.
 */
#include "cast/disguise.hpp"

#include "kit/paint/paint.hpp"
#include "kit/paint/printed_paper.hpp"

namespace art {

using namespace palette;

void drawMustache(Canvas& canvas) {
    const Shape half = path(
        "M -1 -4 C 3 -10 10 -8 15 -3 C 19 1 25 1 26 -3 C 27 -6 24 -7 22 -6 C 23 -12 31 -11 31 -3 "
        "C 31 7 19 11 10 8 C 5 7 1 4 -1 2 Z");
    canvas.cut(half.with(half.mirrored()).exact(), soot, 1.2);
    canvas.bothSides(0, [&] {
        canvas.line(path("M 3 -3 C 8 -6 11 -1 17 2").exact(), slate, 1.2, .8);
        canvas.line(path("M 4 1 C 10 5 19 8 26 3").exact(), slate, .9, .6);
    });
}

void drawBowTie(Canvas& canvas) {
    const Shape wing =
        path("M 0 -3 C 7 -9 15 -15 21 -14 C 25 -8 22 -3 22 0 C 22 3 25 8 21 14 C 15 15 7 9 0 3 Z").exact();
    // Wider, flatter and turned a little, so that it peeps out from behind the wing.
    const Shape farSide = wing.stretched(1.09, .9).rotated(5);
    // Tied of the printed paper: each loop shows the paper's pale back, and its printed face only where it turns over
    // behind. The bow is a tenth of the size it is tied at, and so is its print, gathered towards the knot.
    constexpr double printScale = .1;
    // Squeezes y more the nearer a point lies to the knot: (22, 100) lands on (2.2, 4.2), but
    // (238, 100) on (23.8, 11.9).
    const auto gathered = [](Point p) { return Point{p.x, p.y * (.34 + p.x / 280)} * printScale; };
    const auto print = [&](Rect area, double alpha) { PrintedPaper::drawPrint(canvas, area, gathered, alpha); };
    canvas.bothSides(0, [&] {
        canvas.cut(farSide, snow, .5);
        canvas.within(farSide, [&] { print({22, -180, 250, 360}, 1); });
        canvas.piece(wing, PrintedPaper::underside,
                     {.shade = slate, .strength = .55, .lift = 1.8, .from = Point{15, 0}, .to = Point{0, 0}});
        canvas.within(wing, [&] { print({22, -162, 216, 324}, PrintedPaper::backPrint); });
        for (const char* pleat : {"M 2 -1.4 Q 8 -2.6 14 -6.2", "M 2 .2 Q 9 1 17 0", "M 2 1.8 Q 7 3.4 11.6 6.8"})
            canvas.line(path(pleat).exact(), slate, .5, .7);
        canvas.stroke(wing, slate, .7, .6);
    });
    // The knot comes last, to hide the inner ends of both loops, which meet at x 0.
    canvas.piece(box(-4.5, -6, 9, 12, 3.5).exact(), red, {.lift = 1.2});
    canvas.flat(star({}, 2.2, 1).exact(), cream);
}

void drawGumWad(Canvas& canvas) {
    constexpr Colour chewed = 0xc2457e;
    const Shape wad =
        blob({{-26, 12}, {-21, -1}, {-12, -5}, {-5, -16}, {8, -15}, {14, -5}, {23, 0}, {26, 13}, {12, 19}, {-10, 18}});
    canvas.cut(wad, gum, 0);
    canvas.rim(wad, chewed, 8, .7);
    canvas.line("M -14 8 Q -6 2 3 7 M 6 0 Q 13 2 15 9", chewed, 1.8, .8);
    canvas.line("M -20 5 Q -18 -1 -13 -1 M -5 -8 Q -1 -14 5 -12", snow, 2.6, .9);
}

// The wad is shrunk to about 44 across, so the tips of the mustache, 62 wide, stick out past it.
// The strand starts on the gum and hangs to y 22, below the wad's lower edge at about 15.
void drawGumstache(Canvas& canvas) {
    canvas.at({0, -1}, 0, .85, [&] { drawGumWad(canvas); });
    canvas.piece(strip(path("M 6 10 Q 8 18 7 22"), 5, 7, -3), gum, {.lift = 0});
    canvas.at({0, 2}, 0, 1, [&] { drawMustache(canvas); });
}

}  // namespace art
