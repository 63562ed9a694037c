/*
 * Paints the study in separate passes: wallpaper, furniture, then the lamps with the plan, and a
 * shadow picture for the passage. The large pieces are drawn straight in the room's coordinates,
 * while small ones are drawn round their own (0, 0) and set in place by put, hangPicture or c.at.
 * Nothing is kept between calls, so overlap depends on order alone: the passage has to be painted
 * before the bookcase that stands in front of it.
 */
#include "rooms/int_house/study.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/pindrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/dresser.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/shell.hpp"

namespace art::indoors {

using namespace palette;

namespace {

/// It stands out into the room, and Pindrel goes behind it into the passage.
void drawBookcase(Canvas& c) {
    c.shadow({150, 756}, 190, 12, .7);
    wood(c, box(-8, 130, 282, 626).exact(), walnut, {.turn = 90, .lift = 0});
    // Five bays of 98, one every 114. Books start 12 down and are 86 high, so they stand on the
    // bay's bottom. Odd shelves have a row of 150 instead of 228, which leaves room at the right
    // for the trophy and the bone.
    for (int shelf = 0; shelf < 5; ++shelf) {
        const Rect bay{16, 164 + 114 * shelf, 236, 98};
        c.flat(box(bay, 4), peat);
        drawBooks(c, {bay.x + 3, bay.y + 12, shelf % 2 == 0 ? 228 : 150, 86}, 30 + shelf);
        c.rim(box(bay, 4), ink, 14, .6, {-.4, -.9});
        wood(c, box(8, bay.bottom(), 252, 8), clay);
    }
    // The trophy's y is the bottom of the second bay: 164 + 114 + 98 = 376. It has to follow if
    // the bays are moved.
    put(c, drawTrophy, {214, 376});
    c.at({214, 566}, 72, 1, [&] { c.piece(motif::bone(72), parchment); });
    wood(c, path("M -8 106 H 292 Q 290 128 274 140 H -8 Z"), clay, {.lift = 4});
    put(c, drawIvy, {222, 106}, 0, 1.1);
}

void drawPassage(Canvas& c) {
    const Shape hole = path("M 270 478 C 330 470 420 480 428 560 L 430 704 L 400 730 L 270 732 Z");
    c.cut(torn(hole, 5), clay, 0);
    c.within(hole, [&] {
        double x = 420;
        // Each layer of earth is drawn over the last with its right edge 32 further left, at 420,
        // 388, 356 and 324. The half-height shrinks with it, from 155 to 107, so the tunnel seems
        // to run off to the left behind the bookcase.
        for (const Colour earth : {walnut, cocoa, peat, ink}) {
            c.cut(torn(oval({250, 630}, x - 250, 70 + (x - 250) * .5), 5), earth, 3);
            x -= 32;
        }
        // The steps widen downwards, 50, 84, 118 and 152, and each covers the bottom 4 of the one
        // above. The point in `3.` keeps the division from being a whole-number one, which would
        // give 0 for all but the last.
        for (int step = 0; step < 4; ++step)
            c.piece(box(270, 690 + 10 * step, 50 + 34 * step, 14, 4), mix(cocoa, oak, step / 3.));
        c.line("M 318 476 q 8 22 -2 44 M 344 478 q -8 14 2 28", biscuit, 3);
    });
    // Outside the clip, so the sign is not cut off at the edge of the hole.
    c.at({326, 540}, -10, 1, [&] {
        c.piece(polygon({{-40, 0}, {-24, -17}, {-24, -11}, {38, -11}, {38, 11}, {-24, 11}, {-24, 17}}), butter);
        c.flat(lettering("DEN", {4, 0}, {.size = 17, .face = Face::Black}), cocoa);
    });
}

void drawScrapeMarks(Canvas& c) {
    // Each Rect stands for a line, not an area: it starts at the top left and ends at the opposite
    // corner. The height is the drop along the way and may be negative, so {750, 735, 104, -1}
    // runs from (750, 735) to (854, 734).
    for (const Rect run : {Rect{740, 747, 132, 2}, Rect{776, 753, 70, 1}, Rect{750, 735, 104, -1},
                           Rect{796, 741, 68, 1}, Rect{744, 716, 112, 1}}) {
        const Shape scrape = sagging(run.topLeft(), run.at(1, 1), 1.5);
        c.line(scrape.moved({0, 1.5}), peat, 2.4, .6);
        c.line(scrape, butter, 2.8);
    }

    for (const double y : {454, 461, 467}) c.line(sagging({750, y}, {866, y}, 1), moss, 2.4, .7);
    // Prints every 44 from x 900 to 1120, stepping between y 748 and 758 like left and right feet.
    // Squashing them to .45 of their height lays them flat on the floor.
    for (int step = 0; step < 6; ++step) {
        c.at({.at = {900 + 44 * step, 748 + step % 2 * 10}, .stretch = {1, .45}},
             [&] { c.flat(motif::pawPrint(22).rotated(-90), peat, .65); });
    }
}

// The head goes at the end of the path and turns with its direction there, so a path has to be
// written towards what it points at.
void drawArrow(Canvas& c, const Shape& along) {
    c.stroke(along, snow, 2.4);
    c.at(along.pointAt(1), along.angleAt(1), 1, [&] { c.flat(polygon({{-5, -6}, {6, 0}, {-5, 6}}).exact(), snow); });
}

/// How the passage is opened: the drawers as stairs, and a spin of the globe.
void drawPlan(Canvas& c) {
    const Shape sheet = path("M -134 -130 L 134 -132 L 136 108 L 112 132 L -135 131 Z");
    c.piece(sheet, cobalt, {.strength = .3, .lift = 5});
    plaid(c, sheet, ice, {.pitch = 14, .alpha = .1});
    c.cut(path("M 136 108 L 112 132 L 111 107 Z"), ice);
    c.flat(lettering("TOP SECRET", {62, -108}, {.size = 16, .face = Face::Black, .fit = 112, .jitter = .8}), snow);
    c.stroke(box(-112, -8, 118, 122), snow, 3);
    // Lower drawers are pulled out further, by 27, 54 and 81, which makes the stairs. `middle.x`
    // is the drawer's front edge, not its centre. The chevrons count the same steps of 27: one,
    // two, then three.
    for (int drawer = 0; drawer < 3; ++drawer) {
        const double out = 27. * (drawer + 1);
        const Point middle{6 + out, 16 + 38 * drawer};
        c.cut(box(-98, middle.y - 14, 104 + out, 28, 3), drawerColour(drawer), 1);
        c.flat(motif::bone(34).moved({-46, middle.y}), cream);
        for (int notch = 0; notch <= drawer; ++notch)
            c.flat(polygon({{-5, -8}, {7, 0}, {-5, 8}}).moved({19 + 27 * notch, middle.y}), snow);
        c.flat(lettering(std::to_string(drawer + 1), middle + Point{15, 0}, {.size = 30, .face = Face::Black}), snow);
    }
    c.stroke(path("M -66 -9 H -34 M -50 -9 V -28"), snow, 3);
    // The inner shift brings the point (526.5, 334.5) of the globe's own coordinates to the
    // origin. Without it the .42 would shrink the distance from the origin too, and the globe
    // would land far from its place on the sheet.
    c.at({-50, -58}, 0, .42, [&] { c.at({-526.5, -334.5}, 0, 1, [&] { drawGlobe(c); }); });
    drawArrow(c, path("M -84 -72 C -116 -58 -76 -40 -14 -54"));
    drawArrow(c, path("M -22 -92 Q -48 -108 -80 -94"));
    c.dashes(path("M 124 70 Q 124 26 100 34 Q 102 -10 82 -16"), snow, 2, 4, 5);
    c.at({.at = {52, -20}, .turn = 16, .scale = .36, .mirror = true}, [&] { drawPindrel(c, pindrel::leaping()); });
    for (const Point pin : {Point{-122, -119}, {124, -122}, {-123, 120}}) rivet(c, pin, 6, red);
}

void drawBurialMap(Canvas& c) {
    c.piece(blob({{-90, -20}, {-30, -40}, {70, -34}, {96, 10}, {40, 38}, {-70, 34}}), sage, {.lift = 0});
    c.cut(oval({-46, 22}, 18, 8, .4), azure, 0);
    c.cut(path("M -8 4 V -12 H -12 L 2 -26 L 16 -12 H 12 V 4 Z"), teal, 1);
    for (const Point tree : {Point{-56, -20}, {46, 16}, {76, -14}}) c.cut(scalloped(circle(tree, 8), 2, 7), moss, 1);
    c.dashes(path("M -70 10 C -40 -40 -10 40 20 -6 S 60 -10 70 12"), cocoa, 1.6, 4, 4);
    // The first cross marks the start of the dashed trail and the last its end, so the trail and
    // this list change together.
    for (const Point cache : {Point{-70, 10}, {-22, -22}, {18, 20}, {44, -20}, {72, 14}})
        c.stroke(path("M -5 -5 L 5 5 M 5 -5 L -5 5").moved(cache), red, 3);
}

void drawSpade(Canvas& c) {
    wood(c, box(-4, -176, 8, 130), oak, {.turn = 90, .lift = 4});
    c.stroke(path("M 0 -174 L -14 -198 H 14 Z"), oak, 6);
    const Shape blade = path("M -22 -58 H 22 C 24 -24 14 -8 0 0 C -14 -8 -24 -24 -22 -58 Z");
    metal(c, blade, steel);
    c.spray(blade, cocoa, {0, -40}, {0, -14}, 1);
}

void drawMouseDoor(Canvas& c) {
    c.cut(archway({-19, -44, 38, 44}), spruce, 1);
    c.flat(archway({-14, -39, 28, 39}), gold);
    c.line("M 6 -2 C 26 6 22 -12 36 -6", rose, 2);
    c.cut(path("M -7 0 Q -8 -10 -4 -15 L -18 -19 Q -8 -28 2 -25 C 12 -18 13 -6 10 0 Z").exact(), ash, 1);
    c.cut(circle({3, -27}, 5).exact(), rose, 1);
    for (const Point dot : {Point{-7, -21}, {-18, -19}}) c.flat(circle(dot, 1.4).exact(), ink);
    c.glow({0, 8}, 34, 9, gold, .7);
}

}  // namespace

void paperStudy(Canvas& c) {
    // The callback draws one sprig round (0, 0), and hangWallpaper repeats it. The leaves are
    // given for one side of the stalk and mirrored.
    hangWallpaper(c, -8, 1300, 0x9db58a, 72, [&] {
        c.line("M 0 20 Q 3 0 0 -16", moss, 2, .5);
        c.bothSides(0, [&] {
            for (const double y : {2, 15}) c.flat(strip(sagging({1, y}, {15, y - 12}, 2), 1, 1, 7), moss, .4);
        });
        c.flat(circle({0, -20}, 4), butter, .8);
    });
}

void furnishStudy(Canvas& c) {
    // First, because the bookcase overlaps the left edge of the hole and has to hide it.
    drawPassage(c);
    c.shadow({600, 746}, 240, 12, .6);
    drawScrapeMarks(c);

    drawBookcase(c);
    hangPicture(c, {540, 160}, -2, {230, 108, walnut, parchment}, drawBurialMap);
    hangPicture(c, {772, 272}, 4, {108, 130, brass, rose, true}, [](Canvas& picture) {
        picture.at({0, 6}, 0, .6, [&] {
            // drawRelative hands the head back to the callback, so the hat is drawn in the head's
            // own coordinates and follows it.
            drawRelative(picture, olive, .1, [](Canvas& head) {
                head.piece(path("M -42 2 L -26 -6 C -26 -40 26 -40 26 -6 L 44 2 Z"), sand);
                head.flat(box(-26, -11, 52, 6), cocoa);
            });
        });
    });
    put(c, drawMouseDoor, {1140, floorY + 1});
    put(c, drawSpade, {1066, 716}, 7);
    put(c, drawPalm, {1262, 730}, 4, .9);
}

void drawStudyLamps(Canvas& c) {
    put(c, drawSconce, {322, 226});
    put(c, drawPlan, {1022, 372}, 2);
    // The cord is drawn before the shade, which hides its lower end. Cord, shade and plan share x
    // 1022 and should be moved together.
    c.stroke(polyline({{1022, 50}, {1022, 140}}), cocoa, 3);
    c.at({1022, 200}, 0, 1.1, [&] { drawLampshade(c, pine); });
}

void drawPassageShadow(Canvas& c) {
    // White changes nothing when multiplied, so this fill has to come first and leaves the right
    // side clear. The two hazes then darken the left, dusk to about x 316 and ink to about 286.
    // Both begin at 220, well outside the area, so that no soft edge shows at its left.
    c.fill(white);
    c.haze(box(220, 492, 96, 220), dusk, 26, 1);
    c.haze(box(220, 486, 66, 234), ink, 12, .9);
}

}  // namespace art::indoors
