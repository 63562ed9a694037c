/*
 * Paints the lantern slides, each in its own coordinates from (0, 0) to (460, 345). drawSlide()
 * supplies the card, title, number and frame, and calls the slide's own steps inside the clipped
 * window. The smaller helpers paint about their own origin and are put in place by the caller.
 */
#include "rooms/int_party_tree/slides.hpp"

#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/vedazozero.hpp"
#include "kit/paint/paint.hpp"

namespace art::slides {

using namespace palette;

// The title is centred at x 230 and fitted to 336, so it stays between x 62 and 398, clear of the
// crest and of the number's disc, which starts at 407. `subject` uses the coordinates of the whole
// slide, so its visible part begins at (18, 66) and not at (0, 0).
void drawSlide(Canvas& c, int number, const std::string& title, Colour ground, const Canvas::Steps& subject) {
    c.flat(box(area, 14).exact(), 0x2a1238);
    c.stroke(box(area.grown(-8), 9), gold, 2);
    c.flat(lettering(title, {230, 39}, {.size = 30, .face = Face::Black, .fit = 336, .jitter = .35}), butter);
    c.at({38, 39}, -10, 1.3, [&] { drawAcornCrest(c, gold); });
    c.flat(circle({422, 38}, 15), gold);
    c.flat(lettering(std::to_string(number), {422, 38}, {.size = 21, .face = Face::Black}), ink);
    const Shape window = box(picture, 10);
    c.within(window, [&] {
        c.fill(ground);
        subject();
    });
    c.rim(window, cocoa, 16, .35, {});
}

// Eighteen wedges of 10 degrees with equal gaps. Their length of 700 exceeds the slide's diagonal
// of 575, so the caller has to clip them.
void drawRays(Canvas& c, Point centre, Colour colour, double alpha) {
    for (int angle = 0; angle < 360; angle += 20)
        c.flat(polygon({centre, centre + polar(700, angle), centre + polar(700, angle + 10)}), colour, alpha);
}

void drawChaseTree(Canvas& c) {
    for (const Point clump : {Point{44, -160}, {-4, -206}, {50, -204}})
        c.piece(scalloped(oval(clump, 56, 38), 6, 22), moss);
    c.piece(strip(path("M 6 -84 Q -30 -104 -104 -98"), 20, 9), cocoa);
    wood(c, path("M -30 4 Q -8 -30 -12 -110 L -16 -180 L 6 -150 L 34 -184 L 20 -110 Q 16 -30 42 4 Z"), cocoa,
         {.turn = 90});
    // Last, to cover the forked top of the trunk.
    c.piece(scalloped(oval({30, -186}, 52, 26), 6, 20), grass.darker(.1));
}

void drawArrow(Canvas& c, const Shape& along) {
    // The shaft stops early, so that it ends inside the head and does not poke out at the tip.
    c.cut(strip(along.part(0, .92), 4, 13), red);
    c.at(along.pointAt(1), along.angleAt(.95), 1, [&] { c.cut(polygon({{8, 0}, {-20, -17}, {-20, 17}}), red); });
}

void drawWoof(Canvas& c, double side) {
    // `side` flips the tail alone, so the lettering stays readable.
    const Shape tail = polygon({{14 * side, 18}, {44 * side, 44}, {34 * side, 14}});
    c.cut(scalloped(oval({}, 56, 24), 4, 18).with(tail), snow);
    c.flat(lettering("WOOF!", {}, {.size = 24, .face = Face::Black, .jitter = .8}), velvet);
}

void drawEighth(Canvas& c) {
    drawSlide(c, 8, "THE OTHER WAY ROUND", gold, [&] {
        drawRays(c, {130, 250}, butter, .7);
        c.piece(ridge({0, 300, 460, 60}, {.height = 14, .width = 170}), pine);
        c.at({376, 304}, 0, 1, [&] { drawChaseTree(c); });
        PindrelPose treed = pindrel::crouching();
        treed.face = {.lids = 0, .alarm = 1, .gaze = {.8, .8}, .brows = 1, .worry = 1, .smile = -1, .mouth = .3};
        treed.ear = 70;
        treed.tail = -60;
        // Sets him on the bough: the tree stands at (376, 304), which puts its bough at (326,
        // 200).
        c.at({.at = {312, 200}, .scale = .64, .mirror = true}, [&] { drawPindrel(c, treed); });
        for (const Point drop : {Point{240, 100}, {228, 118}, {258, 88}})
            c.cut(oval({}, 6, 3).rotated(40).moved(drop), cobalt, 1);

        SquirrelPose chasing = squirrel::springing();
        chasing.face = squirrel::gleeful;
        c.at({160, 296}, 6, 1.15, [&] { drawVizeruvorid(c, chasing); });
        for (const double y : {216, 240, 264}) c.line(polyline({{24, y + 22}, {70, y + 14}}), cocoa, 4);
        drawArrow(c, path("M 226 280 Q 300 284 312 226"));
        // The bark belongs to the squirrel, so the balloon is above him and its tail points down
        // his way.
        c.at({96, 106}, -9, 1, [&] { drawWoof(c, 1); });
    });
}

void drawNinth(Canvas& c) {
    drawSlide(c, 9, "THE VEDAZOZERO", navy, [&] {
        drawRays(c, {190, 214}, teal, .7);
        c.glow({190, 214}, 190, 160, mint, .6);
        c.at({180, 220}, 0, .7, [&] { vedazozero::drawWhole(c); });
        for (const Point place : {Point{56, 110}, {290, 96}, {48, 280}, {312, 200}})
            c.cut(star(place, 14, 4, 4), butter, 0);
        c.at({378, 136}, 10, 1, [&] {
            c.cut(star({}, 58, 47, 16), gold, 3);
            c.flat(lettering("NOW IN\nTHE\nCELLAR", {0, -19}, {.size = 17, .face = Face::Black, .leading = 1.1}), wine);
        });
        // Leads from the burst down towards the bottom edge, where the cellar would be.
        drawArrow(c, path("M 378 202 Q 394 250 386 306"));
    });
}

}  // namespace art::slides
