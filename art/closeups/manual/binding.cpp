/*
 * Paints the manual's cover, the lined boards inside it, the bookplate and the foreword. Each
 * public function draws one complete layer and keeps nothing for the next, so they can be called
 * separately. The cover is built up from cloth to gilding while clipped to the board, and only
 * then loses a corner. The foreword relies on the page helpers for its heading, figure and remark,
 * and adds just the scene and the words.
 */
#include "closeups/manual/binding.hpp"

#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::manual {

using namespace palette;

namespace {

// The middle of both gilt frames: 70 + 408 / 2 and 78 + 392 / 2 are each 274. It lies right of the
// cover's own middle, 250, because the spine takes up the left.
constexpr double titleMiddle = 274;

void drawGilt(Canvas& c, const std::string& words, double y, const Type& type, Colour colour = gold) {
    const Shape letters = lettering(words, {titleMiddle, y}, type).exact();
    // A dark copy, slightly down and to the right, goes under the letters to give them an edge
    // against the cloth.
    c.flat(letters.moved({1.5, 2.2}), spruce);
    c.piece(letters, colour, {.shade = amber, .lift = 0});
}

void drawSpine(Canvas& c) {
    const Shape spine = box(0, 0, 52, coverArea.height, 8).exact();
    cloth(c, spine, pine, {.lift = 3});
    c.rim(spine, spruce, 14, .8, {1, 0});
    for (const double y : {64, 84, 546, 566}) c.piece(box(0, y - 4, 52, 8, 3), gold, {.lift = 1});
    c.at({26, 315}, 0, 1.5, [&] { drawAcornCrest(c, gold); });
}

void drawMedallion(Canvas& c) {
    c.bothSides(0, [&] {
        // One side of the wreath, mirrored for the other. Angles run from -42 to 86, and 90 points
        // straight down, so the wreath nearly closes at the bottom and stays open at the top.
        for (double angle = -42; angle < 90; angle += 16) {
            c.at(polar(128, angle), angle - 52, 1, [&] { oak_tree::drawLeaf(c, brass); });
            c.at(polar(134, angle), angle - 92, 1, [&] { oak_tree::drawLeaf(c, gold); });
        }
    });
    const Shape glass = circle({}, 112);
    c.piece(scalloped(circle({}, 120), 5, 20), gold, {.shade = bronze, .lift = 3});
    // Clipped to the glass, 112 in radius, so that the ground, the rays and the flag cannot spill
    // over the gold frame round it.
    c.within(glass, [&] {
        c.fill(dusk);
        drawRays(c, {0, 20}, 170, plum, .8);
        for (const Point twinkle : {Point{20, -92}, {-62, -70}, {88, 14}}) drawTwinkle(c, twinkle, 8);
        // The top of this circle is at y 250 - 176 = 74. The squirrel's feet are at 86, a little
        // below the horizon, so that he stands on the ground and not on its edge.
        c.piece(circle({0, 250}, 176), dust);
        drawCrater(c, {62, 94}, 13);
        SquirrelPose pioneer = squirrel::pompous();
        // Puts the hand on the flagpole, which is at x 52 in the same coordinates. Move one and
        // the other must follow. The squirrel is drawn after the pole, so the hand lies over it.
        pioneer.farHand = {51, -56};
        c.at({-2, 86}, 0, 1.2, [&] {
            c.stroke(polyline({{52, 0}, {52, -130}}), cream, 2.6);
            c.piece(path("M 53 -128 Q 66 -134 82 -124 L 82 -98 Q 66 -108 53 -102 Z"), red, {.lift = 1});
            c.at({68, -116}, 0, .8, [&] { drawAcornCrest(c, butter); });
            drawSquirrel(c, pioneer);
        });
    });
}

// The shape is made for an upper right corner. A `down` of -1 turns it over for a lower one.
void drawCornerGuard(Canvas& c, double y, double down) {
    c.at({.at = {coverArea.width, y}, .stretch = {1, down}}, [&] {
        metal(c, path("M -62 1 L -12 1 Q -1 1 -1 12 L -1 62 Q -14 14 -62 1 Z").exact(), brass, {.lift = 1});
        rivet(c, {-12, 12}, 4, gold);
    });
}

}  // namespace

void drawCover(Canvas& c) {
    const Shape board = box(coverArea, 12).exact();
    c.within(board, [&] {
        cloth(c, board, teal.darker(.16), {.lift = 0});
        c.rim(board, spruce, 44, .65, {});
        drawSpine(c);
        c.stroke(box(70, 22, 408, 586, 8).exact(), butter, 3.4);
        c.stroke(box(78, 30, 392, 570, 5).exact(), butter, 1.2);
        drawGilt(c, "THE OFFICIAL", 64, {.size = 22, .tracking = 5}, cream);
        drawGilt(c, "SQUIRREL", 114, {.size = 66, .face = Face::Black, .fit = 356});
        drawGilt(c, "MANUAL", 180, {.size = 76, .face = Face::Black, .fit = 356});
        c.at({.at = {titleMiddle, 362}}, [&] { drawMedallion(c); });
        drawGilt(c, "All our secrets,\nin one handy volume", 543, {.size = 24, .face = Face::MediumItalic}, cream);
        drawCornerGuard(c, coverArea.height, -1);
    });
    // A reader has been at the other corner.
    const Shape bitten = scalloped(circle({500, 0}, 44), 7, 17);
    // The line is 7 wide and centred on the bite's edge. Erasing the bite afterwards takes its
    // inner half and leaves 3.5 of bare board along the edge, so the order matters. The clip keeps
    // the line from showing outside the cover.
    c.within(board, [&] { c.stroke(bitten, sand, 7); });
    c.erase(bitten);
}

void drawBoard(Canvas& c, Side side) {
    const double outwards = side == Side::Left ? 1 : -1;
    // The shift keeps the outer edge in the picture and pushes the other past the gutter. For the
    // left side the cloth spans 0 to 480 of an area 450 wide, so its rounded corners show only on
    // the left; for the right side it spans -30 to 450.
    const Rect board = boardArea.moved({15 * outwards, 0});
    const Shape outside = box(board.x - 15, 0, board.width + 30, board.height, 12).exact();
    cloth(c, outside, teal.darker(.16), {.lift = 0});
    // Leaves 13 of cloth showing at the outer edge, and 12 at top and bottom.
    const Shape endpaper = box(board.x - 2, 12, board.width + 4, board.height - 24, 4).exact();
    c.piece(endpaper, wine, {.shade = peat, .lift = 1});
    pattern(c, endpaper, {.pitch = 54}, [&] { c.at({}, 14, 1.2, [&] { drawAcornCrest(c, brick); }); });
    drawGutter(c, boardArea, side);
}

void drawBookplate(Canvas& c) {
    c.at({230, 308}, -2, 1, [&] {
        paper(c, scalloped(box(-166, -226, 332, 452, 10), 3, 16), cream, {.lift = 2});
        c.stroke(box(-152, -212, 304, 424, 6), pine, 2.4);
        drawWords(c, "This book belongs to", {0, -174}, {.size = 24, .face = Face::MediumItalic}, peat);
        drawWords(c, "A SQUIRREL", {0, -126}, {.size = 40, .face = Face::Black, .jitter = .7}, pine);
        c.dashes(polyline({{-130, -98}, {130, -98}}), walnut, 2, 2, 7);
        c.at({0, 12}, 0, 1.7, [&] { drawNoDogsSign(c); });
        drawWords(c, "If you are a dog,\nplease stop reading.", {0, 140}, {.size = 25}, ink);
    });
}

void drawForeword(Canvas& c) {
    drawHeading(c, "FOREWORD", "From the Chief");
    drawFigure(c, 106, 276, velvet, [&] {
        drawRays(c, {0, -120}, 300, coral, .45);
        c.glow({0, -130}, 170, 150, butter, .8);
        c.piece(box(-200, -26, 400, 40), walnut);
        SquirrelPose bowing = squirrel::crouching();
        bowing.face = squirrel::serene;
        bowing.nod = 24;
        // Only the left squirrel is placed; the right one is its mirror image.
        c.bothSides(0, [&] { c.at({-128, -14}, 0, .8, [&] { drawSquirrel(c, bowing, {.helmet = false}); }); });
        boards(c, box(-66, -56, 132, 46, 3), oak, {.pitch = 23});
        drawWords(c, "NUTS", {0, -33}, {.size = 24, .face = Face::Black}, cocoa);
        // The Chief's feet are at -56, the top of the crate, and he is drawn after it.
        c.at({14, -56}, 0, 1.38, [&] { drawVizeruvorid(c, squirrel::presenting()); });
    });
    drawWords(c, "Squirrels! My plan is perfect.\nIts five flaws are set out\nin the following pages.",
              {pageMiddle, 416}, {.size = 24, .fit = figureWidth}, ink);
    drawRemark(c, "Do not leave this lying about.", 516);
    drawWords(c, "Vizeruvorid", {290, 558}, {.size = 30, .face = Face::MediumItalic, .jitter = .5}, velvet);
    c.line("M 196 580 C 280 570 340 574 392 572 C 350 590 300 584 260 588", velvet, 2.6);
}

}  // namespace art::manual
