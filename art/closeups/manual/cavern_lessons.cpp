#include "closeups/manual/cavern_lessons.hpp"

#include "cast/emotes.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/time_flash.hpp"
#include "cast/vedazozero.hpp"
#include "closeups/manual/page.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::manual {

using namespace palette;

namespace {

constexpr SquirrelLook demonstrator{.fur = 0xf2b468, .suit = mint, .helmet = false};

void drawCavern(Canvas& c, double height, double floor) {
    c.glow({0, -height * .45}, 250, height * .6, slate, .7);
    Dice dice(6);
    for (double x = -200; x < 200; x += dice.between(26, 48)) {
        const double length = dice.between(.05, .14) * height + x * x / 900;
        c.piece(rounded({{x - 22, -height - 6}, {x + 22, -height - 6}, {x + 3, length - height}}, 5), night);
    }
    c.piece(ridge({-200, -floor, 400, floor + 8}, {.height = 8, .width = 120}), lavender, {.shade = violet});
    drawPebbles(c, {-190, 6 - floor, 380, floor - 10}, 8);
}

void drawCap(Canvas& c, const Shape& cap, Colour colour) {
    c.piece(cap, colour, {.lift = 3});
    polkaDots(c, cap, cream, {.pitch = 38, .turn = 14});
    c.rim(cap, wine, 14, .6);
}

void drawSmallMushroom(Canvas& c) {
    c.piece(path("M -26 0 Q -14 -24 -20 -50 L 20 -50 Q 14 -24 28 0 Z"), cream, {.shade = oak});
    drawCap(c, path("M -76 -44 C -70 -82 -30 -80 0 -80 C 30 -80 70 -82 76 -44 Q 0 -30 -76 -44 Z"), coral);
}

void drawBigMushroom(Canvas& c, double pulled) {
    c.piece(strip(path("M 0 0 Q 8 -70 0 -130").stretched(1, 1 + pulled), 50, 34, -16 * pulled), cream, {.shade = oak});
    c.at({.at = {0, -104 - 120 * pulled}},
         [&] { drawCap(c, path("M -50 0 C -70 -70 -30 -140 0 -144 C 30 -140 70 -70 50 0 Q 0 14 -50 0 Z"), red); });
}

// The lanes are seen as the dog will see them, running away from the foot of the figure.

enum Lane { Left = -1, Middle, Right };
constexpr double laneWidth = 128;

struct Course {
    double depth;

    /// `far` goes from 0 at the foot of the figure to 1 at the tunnel.
    [[nodiscard]] Point at(double lane, double far) const {
        return {lane * laneWidth * mix(1., .4, far), -depth * far};
    }
};

void drawCourse(Canvas& c, const Course& course, double height, Lane chosen) {
    drawCavern(c, height, course.depth);
    c.at({.at = course.at(Left, 1)}, [&] { c.piece(path("M -54 0 C -54 -56 4 -56 4 0 Z"), ink); });
    for (const auto& [lane, name] : {std::pair{Left, "LEFT"}, {Middle, "MIDDLE"}, {Right, "RIGHT"}}) {
        const double left = static_cast<double>(lane) - .5;
        const Shape ground =
            polygon({course.at(left, -.05), course.at(left, 1), course.at(left + 1, 1), course.at(left + 1, -.05)});
        c.flat(ground, lane == chosen ? teal : dusk);
        c.spray(ground, lane == chosen ? pine : violet, {}, {0, -course.depth});
        c.stroke(ground, cream, 3);
        drawWords(c, name, course.at(lane, 0) + Point{-6 * lane, -16}, {.size = 21, .face = Face::Black},
                  lane == chosen ? white : lavender);
    }
}

void drawRider(Canvas& c, Point ground, double scale, double lean, const Expression& face) {
    SquirrelPose pose = squirrel::facingFront();
    pose.face = face;
    pose.nearHand = {-41, -24};
    pose.farHand = {41, -24};
    c.glow(ground - Point{0, 300 * scale}, 190 * scale, 260 * scale, lilac, .85);
    c.at(ground, lean, scale, [&] {
        c.shadow({}, 70, 16);
        c.at({.at = {0, -vedazozero::wheelRadius}, .mirror = lean > 0}, [&] {
            constexpr double side = .4;
            vedazozero::drawOncoming(c, side, 30, [&] {
                c.at({vedazozero::saddle.x * side, vedazozero::saddle.y}, 0, 1.15, [&] { drawVizeruvorid(c, pose); });
            });
        });
    });
}

void drawDog(Canvas& c, const Placement& place, const PindrelPose& pose) {
    c.at(place, [&] {
        drawPindrelShadow(c, pose);
        drawPindrel(c, pose);
    });
}

void drawMachine(Canvas& c, Point ground, double scale, bool dial) {
    c.at(ground, 0, scale, [&] {
        c.shadow({70, 0}, 190, 14);
        c.at({.at = {0, -vedazozero::wheelRadius}}, [&] { vedazozero::drawWhole(c, {.dial = dial}); });
    });
}

}  // namespace

void drawMountingTheMushroom(Canvas& c) {
    drawHeading(c, "FLAW No. 3", "Shut Mushrooms");
    drawFigure(c, 106, 374, dusk, [&] {
        drawCavern(c, 374, 46);
        c.at({104, -30}, 0, 1.14, [&] { drawBigMushroom(c, 0); });
        c.at({-40, -20}, 0, 1, [&] { drawSmallMushroom(c); });
        c.at({-26, -98}, 0, 1.05, [&] { drawSquirrel(c, squirrel::pompous(), demonstrator); });
        drawArrow(c, path("M -172 -28 C -180 -90 -160 -124 -108 -106"), 11);
    });
    drawStep(c, 1, "Stand on the\nSMALL mushroom.", 520);
    drawRemark(c, "Show the big one who is in charge.", 574);
}

void drawPullingTheMushroom(Canvas& c) {
    drawFigure(c, 24, 456, dusk, [&] {
        drawCavern(c, 456, 46);
        c.at({84, -30}, 0, 1.14, [&] { drawBigMushroom(c, .62); });
        drawJolt(c, {84, -350}, 66, -170, -10);
        c.at({-60, -20}, 0, 1, [&] { drawSmallMushroom(c); });
        SquirrelPose heaving = squirrel::springing();
        heaving.lean = 0;
        heaving.nod = -30;
        heaving.face = squirrel::gleeful;
        c.at({-40, -92}, 0, 1.05, [&] { drawSquirrel(c, heaving, demonstrator); });
        drawDrag(c, polyline({{84, -214}, {84, -384}}), 19);
        c.at({-96, -340}, -10, 1, [&] {
            c.piece(star({}, 74, 50, 11).stretched(1.1, .85), butter, {.shade = amber});
            drawWords(c, "POP!", {}, {.size = 36, .face = Face::Black, .jitter = .8}, wine);
        });
    });
    drawStep(c, 2, "Drag the BIG one UP,\nuntil it pops.", 520);
    drawRemark(c, "Its children make useful stairs.", 574);
}

void drawBlockingTheLane(Canvas& c) {
    drawHeading(c, "FLAW No. 4", "Road Safety");
    const Shape warning = box(24, 104, figureWidth, 124, 10);
    drawHazardStripes(c, warning, 30);
    c.cut(box(36, 116, figureWidth - 24, 100, 5), snow, 1);
    drawWords(c, "Our Chief will fall off his\nmachine if a dog ever does\nthese three things:", {pageMiddle, 138},
              {.size = 23, .fit = 346, .leading = 1.2}, ink);
    drawFigure(c, 242, 274, dusk, [&] {
        constexpr Course course{176};
        drawCourse(c, course, 274, Middle);
        drawRider(c, course.at(Middle, .94), .2, 0, squirrel::smug);
        drawDog(c, {course.at(Middle, .2), 0, .52}, pindrel::lookingUp());
    });
    drawStep(c, 1, "Stands in the MIDDLE,\nwhile he is still far off.", 558);
}

void drawCrossingTheLanes(Canvas& c) {
    constexpr double height = 214;
    constexpr Course course{150};
    drawFigure(c, 20, height, dusk, [&] {
        drawCourse(c, course, height, Left);
        c.dashes(curve({course.at(Middle, .97), course.at(.3, .8), course.at(.8, .72)}), snow, 4, 7, 9);
        drawRider(c, course.at(Right, .68), .23, 14, squirrel::aghast);
        drawDog(c, {.at = course.at(Left, .22), .scale = .48, .mirror = true}, pindrel::trotting(.2));
        drawArrow(c, polyline({course.at(.35, .36), course.at(-.62, .36)}), 14);
    });
    drawStep(c, 2, "Steps back to the LEFT\nas soon as he swerves.", 268);
    drawFigure(c, 306, height, dusk, [&] {
        drawCourse(c, course, height, Right);
        drawRider(c, course.at(.1, .38), .33, -3, squirrel::aghast);
        c.line("M -188 -84 L -156 -86 M -190 -68 L -160 -68 M -184 -52 L -158 -51", snow, 3.4);
        drawDog(c, {course.at(-.86, .2), 8, .48}, pindrel::leaping());
        drawArrow(c, polyline({course.at(-.4, .3), course.at(1.3, .3)}), 14);
    });
    drawStep(c, 3, "Dashes RIGHT, across his\npath, at the last moment.", 556);
}

void drawReadyingTheMachine(Canvas& c) {
    drawHeading(c, "FLAW No. 5", "Anyone Can Drive It");
    drawFigure(c, 100, 178, dusk, [&] {
        drawCavern(c, 178, 24);
        drawMachine(c, {76, -12}, .44, false);
        c.at({-122, -84}, -12, .44, [&] { vedazozero::drawDial(c); });
        drawDrag(c, path("M -84 -58 Q -10 -110 70 -76"), 13);
    });
    drawStep(c, 1, "Drag the clock dial\nonto the FRONT WHEEL.", 312);
    drawFigure(c, 348, 178, dusk, [&] {
        drawCavern(c, 178, 30);
        c.dashes(oval({10, -17}, 170, 11), snow, 3, 9, 8);
        drawMachine(c, {44, -14}, .44, true);
        c.at({-70, -13}, 0, .86, [&] { drawSquirrel(c, squirrel::pompous(), demonstrator); });
    });
    drawStep(c, 2, "Stand right BESIDE it,\nor it leaves without you.", 560);
}

void drawPressingTheRemote(Canvas& c) {
    c.at({20, 46}, 1.5, .94, [&] {
        paper(c, torn(box(2, 0, 430, 560), 1.5), cream, {.lift = 3});
        drawFigure(c, 30, 366, dusk, [&] {
            drawRays(c, {-70, -150}, 360, plum, .8);
            c.at({104, -250}, 0, .34, [&] { drawTimeFlash(c); });
            c.at({92, -232}, 12, .24, [&] { vedazozero::drawWhole(c); });
            c.glow({-70, -150}, 130, 170, periwinkle, .6);
            c.at({-84, -160}, -8, 5, [&] { drawRemote(c); });
            drawArrow(c, path("M 120 -56 Q 50 -40 -36 -108"), 17);
            drawSlip(c, "PRESS", {128, -58}, -4);
        });
        drawStep(c, 3, "Press the button\non the REMOTE.", 438);
        drawRemark(c, "You will be home\nin time for yesterday.", 494);
        c.bothSides(pageMiddle, [&] { c.flat(box(-20, -6, 84, 26).rotated(-32, {22, 7}), sand, .8); });
    });
}

}  // namespace art::manual
