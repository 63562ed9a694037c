/*
 * Prints four pages, each a framed figure with a numbered step beneath it, and a heading on the
 * two that open a lesson. The helpers draw in the figure's own space, where y grows downwards from
 * the lower edge, so whatever stands in a scene has a negative y. Scenes are built from back to
 * front, and the order of calls is the depth on the page. The frame cuts off what sticks out,
 * which lets walls and floors run past its edges.
 */
#include "closeups/manual/moon_lessons.hpp"

#include "cast/emotes.hpp"
#include "cast/moon_boot.hpp"
#include "cast/squirrel.hpp"
#include "closeups/hatch.hpp"
#include "closeups/manual/page.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_crater/finds.hpp"
#include "rooms/moon/sky.hpp"

namespace art::manual {

using namespace palette;

namespace {

// Both pages about the door set their dials from this, and the step spells it out, so picture and
// words agree. The step also says "seven dials", so a password of another length needs new text.
constexpr char password[] = "KAVINOP";

void drawOperator(Canvas& c, const std::string& sign, Point centre) {
    c.cut(lettering(sign, centre, {.size = 76, .face = Face::Black}).exact(), butter, 2);
}

void drawParatrooper(Canvas& c) {
    c.at({-40, -100}, 8, .8, [&] { drawParachute(c); });
    drawParaboot(c, [&] {
        c.at({0, -78}, 0, .8, [&] { drawSquirrel(c, {.face = squirrel::serene, .tail = -8, .farHand = {44, -76}}); });
    });
}

/// He has not read the manual.
void drawCasualty(Canvas& c) {
    c.at({0, -4}, -8, .84, [&] {
        SquirrelPose dazed = squirrel::sulking();
        dazed.bristle = 1;
        dazed.nod = 4;
        dazed.face = {.lids = .5, .gaze = {-.4, -1}, .worry = 1, .smile = -1, .mouth = .3};
        dazed.stretch = {1.16, .72};
        drawSquirrel(c, dazed, {.helmet = false});
    });

    c.stroke(oval({12, -86}, 32, 8), cream, 1.6, .8);
    for (const Point place : {Point{-18, -88}, {16, -78}, {40, -92}}) c.cut(star(place, 9, 4), butter, 1);
}

// Works from far to near: stars, ground, falling light, walls, then the finds set into them. The
// floor comes after the walls and covers their feet, which reach down to y 10.
void drawShaft(Canvas& c) {
    drawStars(c, {-200, -460, 400, 120}, 3);
    c.piece(ridge({-200, -384, 400, 400}, {.height = 14, .width = 110}), navy, {.shade = abyss, .lift = 0});
    c.haze(polygon({{-90, -420}, {90, -420}, {130, -10}, {-130, -10}}), azure, 26, .55);
    c.bothSides(0, [&] {
        const Shape wall =
            torn(polygon({{-210, -384}, {-126, -396}, {-146, -300}, {-160, -160}, {-176, 10}, {-210, 10}}), 5, 22);
        strata(c, wall, {cobalt, denim, dusk, slate}, {.pitch = 34, .lift = 4});
        c.piece(blob({{-220, -376}, {-220, -400}, {-140, -412}, {-116, -394}, {-150, -380}}), dust);
    });
    c.at({-172, -270}, 0, 1, [&] { finds::drawAmmonite(c, 17); });
    c.at({160, -300}, -70, .4, [&] { finds::drawCrystals(c, azure, 1); });
    c.at({22, -22}, 0, .4, [&] { finds::drawCrystals(c, azure, 4); });
    c.piece(ridge({-200, -26, 400, 40}, {.height = 10, .width = 90}), slate);
    // The hatch's left edge is at 136 - 52 = 84. The arrow in drawFloatingDown ends at x 76, just
    // short of it, so the two move together.
    c.at({136, -78}, 0, 1, [&] {
        drawHazardStripes(c, oval({}, 52, 60), 16);
        c.piece(oval({}, 43, 51), amber);
        c.at({}, 0, .09, [&] { drawHatchWheel(c); });
    });
}

/// The one place where the paraboot can be put on.
void drawDivingBoard(Canvas& c) {
    // The strut ends at y -390, but the board's underside is at -387. Drawing the board second
    // hides the joint.
    wood(c, strip(polyline({{-142, -346}, {-104, -390}}), 6, 5), walnut, {.turn = -40});
    wood(c, box(-176, -397, 112, 10, 4), oak, {.lift = 3});
    c.at({-106, -397}, 0, .44, [&] { drawParaboot(c); });
    drawArrow(c, polyline({{-30, -424}, {-82, -424}}), 9);
    drawSlip(c, "PUT IT ON HERE", {72, -424}, -1);
}

// `height` must be that of the figure around it, as 336 and 426 are in the two callers. The plate
// is 4 larger than the frame on every side, so its own edges are cut off and the steel seems to go
// on.
void drawSteelDoor(Canvas& c, double height) {
    const Rect door{-figureWidth / 2, -height, figureWidth, height};
    metal(c, box(door.grown(4)), cobalt, {.turn = 80, .lift = 0});
    c.rim(box(door), abyss, 40, .7, {});
    rivets(c, box(door.grown(-14), 8), 38, 4, steel);
}

}  // namespace

void drawMakingTheParaboot(Canvas& c) {
    drawHeading(c, "FLAW No. 1", "The Crater");
    drawFigure(c, 106, 410, dusk, [&] {
        drawStars(c, {-200, -410, 400, 410}, 5);
        c.bothSides(0, [&] { c.glow({-112, -310}, 110, 110, periwinkle, .6); });
        c.at({-120, -250}, 0, 1.05, [&] { drawMoonBoot(c); });
        c.at({108, -244}, 0, .6, [&] { drawParachute(c); });
        drawOperator(c, "+", {-6, -280});
        // Starts beside the parachute and ends over the boot, the way the step tells the reader to
        // drag. drawDrag puts its paw on the first point, so a reversed path would teach the
        // opposite.
        drawDrag(c, path("M 52 -346 Q 0 -392 -76 -352"), 11);
        drawSlip(c, "ZIZI RODE", {-116, -226}, -2);
        drawSlip(c, "PARACHUTE", {104, -226}, 2);
        // Keeps the fill and the sunburst below y -198. Without it they would paint over the boot
        // and the parachute of the upper half.
        c.within(box(-200, -198, 400, 200), [&] {
            c.fill(teal.darker(.25));
            drawRays(c, {14, -110}, 260, jade, .4);
            c.glow({14, -110}, 110, 100, butter, .7);
        });
        c.dashes(polyline({{-200, -198}, {200, -198}}), cream, 3, 10, 9);
        drawOperator(c, "=", {-126, -106});
        c.at({20, -46}, 0, 1.16, [&] { drawParaboot(c); });
        drawSlip(c, "PARABOOT", {14, -24}, -1);
        c.at({.at = {128, -8}, .scale = .8, .mirror = true}, [&] { drawSquirrel(c, squirrel::presenting()); });
    });
    drawStep(c, 1, "Drag the parachute\nonto a Zizi Rode boot.", 558);
}

void drawFloatingDown(Canvas& c) {
    drawFigure(c, 24, 456, night, [&] {
        drawShaft(c);
        drawDivingBoard(c);
        c.at({34, -160}, -4, .74, [&] { drawParatrooper(c); });
        drawArrow(c, path("M 38 -152 C 30 -120 34 -90 76 -76"), 10);
        c.at({.at = {-82, -12}}, [&] { drawCasualty(c); });
        drawSlip(c, "HASTY", {-84, -140}, -6);
        drawSlip(c, "PROPER", {124, -236}, 6);
    });
    drawStep(c, 2, "At the diving board, put\non the paraboot. Jump.", 520);
    drawRemark(c, "In that order.", 574);
}

void drawThePassword(Canvas& c) {
    drawHeading(c, "FLAW No. 2", "The Back Door");
    drawRemark(c, "The password must never\nbe written down. It is:", 122);
    drawFigure(c, 180, 336, navy, [&] {
        drawSteelDoor(c, 336);
        c.glow({0, -250}, 230, 110, azure, .6);
        c.at({0, -254}, 0, .94, [&] { drawHatchDials(c, password); });
        // Reaches from y -24 to 6, past the lower edge, so no gap shows under the floor. It has to
        // follow the door, whose foot it covers.
        c.piece(box(-200, -24, 400, 30), slate);
        const SquirrelPose hushing{
            .side = .7, .face = {.lids = .4, .gaze = {-.8, 0}, .worry = -.4, .smile = 0}, .nearHand = {30, -70}};
        c.at({-84, -12}, 0, 1.25, [&] { drawSquirrel(c, hushing, {.helmet = false}); });
        c.at({76, -106}, 5, 1, [&] {
            paper(c, box(-92, -56, 184, 112, 3), cream, {.lift = 3});
            drawStamp(c, "VERY\nSECRET", {0, -17}, -7);
            rivet(c, {-78, -44}, 5, brass);
        });
    });
    drawStep(c, 1, std::string("Set the seven dials\nto ") + password + ".", 558);
}

void drawTurningTheWheel(Canvas& c) {
    drawFigure(c, 24, 426, navy, [&] {
        drawSteelDoor(c, 426);
        c.piece(circle({0, -200}, 154), butter, {.shade = amber, .lift = 3});
        // Wheel, dials and lamp share one placement, so they stay in register at any scale.
        c.at({0, -200}, 0, .39, [&] {
            drawHatchWheel(c);
            drawHatchDials(c, password);
            drawHatchLamp(c, lime, true);
        });
        // Angles grow clockwise from the right, so this runs from the upper left (208) over the
        // top (270) to the right (352), which is clockwise, as the step says. Its radius of 172
        // keeps it clear of the disc of 154.
        drawDrag(c, arc({0, -200}, 172, 208, 352), 16);
        c.piece(box(-200, -16, 400, 30), slate);
        c.at({-132, -8}, 0, .66, [&] { drawSquirrel(c, squirrel::sulking(), {.helmet = false}); });
        drawPuff(c, {-84, -44}, 9);
    });
    drawStep(c, 2, "Drag the rim round,\nCLOCKWISE.", 490);
    drawRemark(c, "Keep going. No, further.\nIt is a very good door.", 546);
}

}  // namespace art::manual
