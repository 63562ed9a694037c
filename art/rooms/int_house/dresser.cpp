/*
 * Paints a dresser in separate layers, so that its drawers and globe can move over a fixed body.
 * The body has dark openings for the drawers and an empty stand for the globe; each moving part is
 * then painted in place from the same rectangles, drawerArea and globeFrame. The land on the globe
 * starts as outlines in degrees, which are shifted by the longitude, bent onto a disc and clipped
 * to the ball. The baked animation frames run through that same globe painting, with only the
 * longitude changing.
 */
#include "rooms/int_house/dresser.hpp"

#include <array>

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/int_house/furnishings.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr Rect globeFrame{452, 260, 149, 149};
constexpr double globeRadius = 72;
// Shared by the stand and the ball, so that the ball's poles stay in line with the stand's rivets.
constexpr double globeLean = 18;

void drawGlobeStand(Canvas& c) {
    c.shadow({6, 116}, 64, 5);
    metal(c, path("M -46 118 Q -42 106 -14 103 Q -4 98 -8 84 H 8 Q 4 98 14 103 Q 42 106 46 118 Z"), brass);
    c.at({}, globeLean, 1, [&] {
        c.stroke(polyline({{0, -86}, {0, 86}}), bronze, 5);
        c.cut(strip(arc({}, 82, -90, 90), 9, 9), gold, 3);
        c.dashes(arc({}, 82, -84, 84), bronze, 3, .5, 9);
        for (const double pole : {-84, 84}) rivet(c, {0, pole}, 7.5, gold);
    });
}

void drawCupboard(Canvas& c) {
    wood(c, box(274, 466, 106, 268).exact(), ginger, {.turn = 90, .lift = 2});
    const Shape panel = box(290, 484, 74, 232, 34);
    c.flat(panel, rust, .75);
    c.rim(panel, cocoa, 7, .6, {-.6, -.8});
    c.line("M 327 704 C 318 650 336 590 327 530", moss, 4);
    for (const double y : {590, 636, 682})
        c.bothSides(327, [&] { c.cut(strip(sagging({327, y}, {351, y - 26}, 5), 1, 1, 12), olive, 1); });
    c.cut(motif::pawPrint(42).moved({327, 526}), cream, 1);
}

void drawPaintedPosy(Canvas& c) {
    c.bothSides(0, [&] {
        c.line("M 8 2 Q 28 10 48 -2", pine, 2.4);
        for (const Point tip : {Point{28, -11}, {38, 14}, {46, -10}})
            c.flat(strip(sagging({tip.x - 14, 4}, tip, 1), 1, 1, 6), pine, .85);
    });
    c.flat(scalloped(circle({}, 9), 4, 9), blush);
    c.flat(circle({}, 4), rust);
}

void drawCarcass(Canvas& c) {
    c.flat(box(274, 466, 490, 270).exact(), cocoa);
    wood(c, box(276, 462, 488, 272), oak);
    // The openings start at x 288, but the cupboard reaches to 380 and is painted next, so it
    // covers their left ends. Painted the other way round, the openings would cut into the
    // cupboard.
    for (int drawer = 0; drawer < 3; ++drawer) c.flat(box(drawerArea(drawer).grown(2)), peat);
    drawCupboard(c);
    c.flat(box(274, 728, 486, 14).exact(), peat);
    wood(c, path("M 274 728 H 765 V 738 L 758 747 H 722 Q 718 738 700 738 H 340 Q 322 738 318 747 H 274 Z"), clay);
    wood(c, box(274, 451, 491, 17, 5), ginger, {.lift = 3});
    const Shape runner = scalloped(path("M 440 454 H 612 Q 606 462 526 463 Q 446 462 440 454 Z"), 3, 10);
    c.piece(runner, cream, {.strength = .3, .lift = 1});
}

/// Outlines in degrees east and south.
std::vector<Shape> continents() {
    return {
        path("M -160 -62 L -95 -70 L -62 -52 L -80 -30 L -98 -24 L -84 -8 L -108 -20 L -126 -44 Z"),
        path("M -80 -8 L -56 -6 L -34 8 L -52 32 L -70 54 L -72 18 Z"),
        path("M -16 -16 L -4 -34 L 32 -30 L 50 -10 L 38 14 L 22 36 L 10 -2 L -8 -4 Z"),
        path("M -8 -40 L 8 -54 L 26 -70 L 110 -72 L 170 -64 L 128 -42 L 106 -8 L 92 -22 L 78 -6 L 62 -26 L 30 -42 Z"),
        path("M 114 22 L 136 10 L 154 26 L 144 40 L 116 34 Z"),
        motif::bone(56).rotated(-24).moved({-146, 14})};
}

/// What lies round the back is pressed flat against the rim.
Shape onGlobe(const Shape& outline, double longitude) {
    const double middle = outline.bounds().centre().x;
    // The whole outline is wrapped by its middle, not point by point, which would tear a shape
    // lying across the 180 degree line. With middle 150 and longitude 60, 210 wraps to -150, so
    // `east` is -300; a point at 160 becomes -140 and is clamped to -90, the left rim.
    const double east = std::remainder(middle + longitude, 360) - middle;
    // The outline is broken into closely spaced points first, because the mapping moves points
    // only. A long edge with nothing but its two ends would cross the ball as a straight line.
    return polygon(blob(torn(outline, 2.5, 11).points(7)).points(2))
        .mapped([&](Point p) {
            const double across = std::sin(radians(std::clamp(p.x + east, -90., 90.)));
            return Point{across * std::cos(radians(p.y)), std::sin(radians(p.y))} * globeRadius;
        })
        .exact();
}

}  // namespace

Colour drawerColour(int drawer) {
    // A drawer outside 0 to 2 makes `at` throw std::out_of_range.
    return std::array{mix(azure, jade, .3), amber, mix(red, coral, .45)}.at(drawer);
}

void drawDresser(Canvas& c) {
    drawCarcass(c);
    constexpr Point pile{690, 451};
    c.at(pile, 0, 1, [&] { drawBookPile(c, {"ATLAS OF SMELLS", "DEEPER HOLES", "WALKS"}); });
    // Three books of 23 reach 69 up, and the ball's radius of 15 puts its centre 84 above the
    // dresser top. Another title in the pile needs the 3 changed too.
    c.at(pile + Point{6, -3 * bookThickness - 15}, 0, 1, [&] { motif::drawBall(c, 15); });
    put(c, drawGlobeStand, globeFrame.centre());
}

void drawDrawer(Canvas& c, int drawer) {
    const Colour paint = drawerColour(drawer);
    put(
        c,
        [&](Canvas&) {
            const Shape front = box(0, 0, 459, 69, 4);
            c.piece(front, paint, {.strength = .45, .lift = 0, .from = Point{0, 20}, .to = Point{0, 76}});
            woodGrain(c, front, paint.shaded(), {.seed = drawer, .alpha = .7});
            const Shape panel = box(102, 18, 326, 43, 16);
            c.flat(panel, paint.shaded(), .22);
            c.rim(panel, paint.shaded(), 7, .7, {-.3, -.9});
            c.stroke(panel, paint.lighter(.55), 1.8, .8);
            put(c, drawPaintedPosy, {265, 40});
            for (const double x : {178, 352})
                c.piece(motif::bone(60).moved({x, 39}), cream, {.strength = .4, .lift = 3});
            // These come out from behind the cupboard one at a time, and count the notches.
            for (int notch = 1; notch <= 3; ++notch) {
                // The marks sit at x 75, 45 and 15, which is 365, 335 and 305 on the canvas, all
                // behind the cupboard's edge at 380. A slide of 30 brings the first to 395, clear
                // of the edge with its radius of 12, while the second is still hidden at 365.
                const Point mark{105 - drawerNotch * notch, 39};
                c.cut(circle(mark, 12), cream, 1);
                c.flat(lettering(std::to_string(notch), mark, {.size = 19, .face = Face::Black}), cocoa);
            }
            c.cut(polygon({{436, 28}, {451, 39}, {436, 50}}), cream, 1);
            wood(c, box(0, 0, 460, 11, 3), sand, {.seed = drawer, .lift = 3});
        },
        drawerArea(drawer).topLeft());
}

void drawGlobe(Canvas& c, double longitude) {
    c.at(globeFrame.centre(), globeLean, 1, [&] {
        const Shape ball = circle({}, globeRadius).exact();
        c.cut(ball, azure, 0);
        c.within(ball, [&] {
            for (const Shape& land : continents()) c.cut(onGlobe(land, longitude), lime, 1);
            for (const double y : {-40, 0, 40}) c.dashes(sagging({-74, y}, {74, y}, 5).exact(), snow, 1, 4, 4, .55);
            c.flat(oval({0, -72}, 28, 8).exact(), snow);
            c.glow({-32, -24}, 36, 36, snow, .5);
        });
        c.rim(ball, cobalt, 24, .7);
    });
}

void bakeGlobeSheet(Tray& tray) {
    // One turn for each of the five wiggle names, in their order. It is static so that the lambda
    // below can index it without a capture.
    static constexpr std::array<double, 5> wiggle{0, -6, -11, 6, 10};
    Sheet sheet("Globe-Anim", 914, 458);
    // `index` is the place in the list, not the number in the name. These are 12 names, and 12
    // steps of 30 degrees make a full turn, so the last frame leads back into the first.
    sheet.add(frameNames("Globe", "01 to 13 odd, 14 to 18"), globeFrame,
              [](Canvas& c, const FrameName& f) { drawGlobe(c, -30. * f.index); });
    sheet.add(frameNames("Globe_Wiggle", "01 to 05 odd, 11, 13"), globeFrame,
              [](Canvas& c, const FrameName& f) { drawGlobe(c, wiggle[f.index]); });
    sheet.bake(tray);
}

}  // namespace art::indoors
