/*
 * Paints the manual's pages on the last three flaws, one function to a page. In a figure, (0, 0)
 * is the middle of its foot and y is negative upwards. A figure starts with its backdrop, goes on
 * to whatever stands in it, and ends with arrows or lettering, since later things cover earlier
 * ones. The road figures take their positions from one mapping of lane and distance, so that
 * ground, riders, dog and arrows agree. Nothing is kept from one page to the next.
 */
#include "closeups/manual/cavern_lessons.hpp"

#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/time_flash.hpp"
#include "cast/vedazozero.hpp"
#include "closeups/manual/page.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_1902_cavern/mushrooms.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::manual {

using namespace palette;

namespace {

// The same pupil on the mushroom pages and beside the machine, so that he is not taken for the
// Chief, who is drawn by drawVizeruvorid.
constexpr SquirrelLook demonstrator{.fur = 0xd9772f, .suit = teal, .helmet = false};

// Hangs down from (0, 0), so it is placed by its feet. At -366 and scale 1.3 they just touch the
// top of a figure 374 high.
void drawBat(Canvas& c) {
    c.stroke(path("M -3 -6 L -3 8 M 3 -6 L 3 8"), ink, 1.6);
    c.piece(path("M 0 5 C 16 8 16 26 10 34 L 11 50 L 3 44 L -3 44 L -11 50 L -10 34 C -16 26 -16 8 0 5 Z"), dusk);
    c.line("M -9 12 Q 0 22 9 28", slate, 1.6);
    c.bothSides(0, [&] {
        c.flat(circle({4.4, 37}, 3.6), snow);
        c.flat(circle({4, 37}, 1.7), ink);
    });
}

/// Pale, so that what stands before it keeps its outline in black and white.
void drawCavern(Canvas& c, double height, double floor) {
    // The space between floor and ceiling. What grows or hangs in the cavern is sized by it, so
    // one backdrop serves figures from 178 to 456 high.
    const double headroom = height - floor;
    c.glow({0, -floor - headroom * .4}, 260, headroom * .9, snow, .8);
    // One seeded run of dice serves the mushrooms, then the spikes on the ceiling. One roll more
    // or less in the first loop would change the second as well.
    Dice dice(6);
    for (double x = -186; x < 200; x += dice.between(44, 84)) {
        // Rooted 4 below the floor line, so that the ridge drawn later covers the feet.
        c.at({x, 4 - floor}, dice.spread(9), headroom / dice.between(200, 420), [&] {
            c.flat(path("M -7 0 L -4 -70 L -30 -68 C -26 -104 26 -104 30 -68 L 4 -70 L 8 0 Z"), lavender, .55);
        });
    }
    c.bothSides(0, [&] {
        const Shape wall =
            torn(curve({{206, 0}, {180, -floor}, {186, -floor - headroom * .5}, {150, -height}, {206, -height}}), 4);
        c.piece(wall, slate, {.shade = dusk});
    });
    for (double x = -200; x < 200; x += dice.between(22, 40)) {
        // The square of x makes the spikes long at the sides and short over the middle, where the
        // figures stand. With a headroom of 328 it adds about 87 at x 200 and nothing at 0, where
        // the dice alone give at most 33. Multiplying by headroom / 330 a second time shortens the
        // random part further in low caverns.
        const double length = headroom * (dice.between(0, .1) * headroom / 330 + x * x / 150000);
        // The base is 6 above the figure's top, out of sight, so each spike seems to come out of
        // the ceiling.
        c.piece(rounded({{x - 20, -height - 6}, {x + 20, -height - 6}, {x + 3, length - height}}, 5),
                dice.pick({violet, dusk}));
    }
    c.piece(ridge({-200, -floor, 400, floor + 8}, {.height = 8, .width = 120}), slate, {.shade = dusk});
    drawPebbles(c, {-190, 6 - floor, 380, floor - 10}, 8);
}

/// Drawn from life, so that the reader will know them. The squirrel is on the small one.
void drawMushrooms(Canvas& c, const cavern::Umbrella& big, const SquirrelPose& pose) {
    c.at({98, -30}, 0, .66, [&] { cavern::drawBigMushroom(c, big); });
    c.at({-36, -18}, 0, .72, [&] { cavern::drawStepMushroom(c); });
    // The feet are set to the top of the small mushroom by hand, so moving that mushroom means
    // moving the squirrel too.
    c.at({-24, -94}, 0, 1.05, [&] { drawSquirrel(c, pose, demonstrator); });
}

// The lanes are seen as the dog will see them, running away from the foot of the figure.

enum Lane { Left = -1, Middle, Right };
// At the foot of the figure. The three lanes are 384 wide there and 153.6 at the tunnel, where
// they have shrunk to .4.
constexpr double laneWidth = 128;

// Turns a lane and a distance into a point of the figure. `depth` is the height of the road in the
// picture. A lane may be a fraction: 0 is the centre of the middle one and .5 its border with the
// right one.
struct Course {
    double depth;

    /// `far` goes from 0 at the foot of the figure to 1 at the tunnel.
    [[nodiscard]] Point at(double lane, double far) const {
        // With a depth of 156, the right lane half-way along is at x 128 * .7 = 89.6 and y -78.
        // Width and height both change evenly with `far`, so the borders are straight lines and
        // four corners are enough for a lane.
        return {lane * laneWidth * mix(1., .4, far), -depth * far};
    }
};

/// Grass, cobbles or planks, as on the road itself.
void drawSurface(Canvas& c, const Course& course, double lane, Colour marks) {
    int row = 0;
    // Rows draw closer together with distance: the first step is about .14, and near the tunnel it
    // falls to about .08. Starting at .27 leaves the foot of the lane free for its name.
    for (double far = .27; far < 1; far += .13 * (1.3 - far * .7), ++row) {
        // Every other row is shifted by half a mark, like bricks. Marks may reach over the lane's
        // border, so the caller has to clip them to the ground.
        for (double across = row % 2 * .125 - .5; across < .6; across += .25) {
            c.at(course.at(lane + across, far), 0, mix(1., .4, far), [&] {
                if (lane < 0) c.line("M 0 0 L -5 -9 M 2 0 L 2 -12 M 4 0 L 9 -8", marks, 2.6);
                if (lane == 0) c.flat(box(-14, -8, 28, 13, 6), marks, .5);
                if (lane > 0) c.stroke(polyline({{-17, 0}, {17, 0}}), marks, 2);
            });
        }
    }
}

void drawCourse(Canvas& c, const Course& course, double height, Lane chosen) {
    drawCavern(c, height, course.depth);
    // The tunnel stands at the far end of the left lane, moved 50 outwards, and is painted before
    // the lanes, which may overlap its foot.
    c.at({.at = course.at(Left, 1) - Point{50, 0}}, [&] {
        c.piece(torn(path("M -46 2 C -46 -70 44 -70 44 2 Z"), 3), slate);
        c.flat(path("M -28 2 C -28 -46 26 -46 26 2 Z"), ink);
    });
    for (const auto& [lane, name] : {std::pair{Left, "LEFT"}, {Middle, "MIDDLE"}, {Right, "RIGHT"}}) {
        const double left = static_cast<double>(lane) - .5;
        const Shape ground =
            polygon({course.at(left, -.05), course.at(left, 1), course.at(left + 1, 1), course.at(left + 1, -.05)});
        c.flat(ground, lane == chosen ? pine.darker(.2) : lavender);
        c.spray(ground, lane == chosen ? pine : dust, {}, {0, -course.depth});
        c.within(ground, [&] { drawSurface(c, course, lane, lane == chosen ? teal : slate); });
        c.stroke(ground, snow, 3);
        // The outer lanes lean towards the middle as they recede, so their names are moved 6
        // inwards to stay centred at this height.
        drawWords(c, name, course.at(lane, 0) + Point{-6 * lane, -16}, {.size = 21, .face = Face::Black},
                  lane == chosen ? white : dusk);
    }
}

// Covers the middle lane from .24 to .52 of the way. It belongs between the road and the rider,
// whose wheel has to stand on it.
void drawDashBand(Canvas& c, const Course& course) {
    const Shape band = polygon({course.at(-.5, .24), course.at(-.5, .52), course.at(.5, .52), course.at(.5, .24)});
    c.flat(band, ink);
    c.stroke(band, snow, 3);
    drawWords(c, "NOW", course.at(Middle, .36), {.size = 29, .face = Face::Black}, white);
}

void drawRider(Canvas& c, Point ground, double scale, double lean, const Expression& face) {
    SquirrelPose pose = squirrel::facingFront();
    pose.face = face;
    pose.nearHand = {-41, -24};
    pose.farHand = {41, -24};

    // Lean and scale are applied about the point on the ground, so the wheel stays there however
    // far he tips. Only then is the drawing raised by the wheel's radius, since the machine is
    // drawn about its axle.
    c.at(ground, lean, scale, [&] {
        c.shadow({}, 70, 16);
        c.at({.at = {0, -vedazozero::wheelRadius}, .mirror = lean > 0}, [&] {
            constexpr double side = .4;
            vedazozero::drawOncoming(c, side, 30, [&] {
                // The saddle's x is narrowed by the same `side` as the machine, so that the rider
                // stays on it when it is seen nearly from the front.
                c.at({vedazozero::saddle.x * side, vedazozero::saddle.y}, 0, 1.15, [&] { drawVizeruvorid(c, pose); });
            });
        });
    });
}

// Dog and shadow share one placement, so that they are scaled, turned and mirrored together.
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
    drawFigure(c, 106, 374, dust, [&] {
        drawCavern(c, 374, 46);
        c.at({-70, -366}, 0, 1.3, [&] { drawBat(c); });
        drawMushrooms(c, {}, squirrel::pompous());
        drawArrow(c, path("M -172 -28 C -180 -90 -160 -124 -108 -106"), 11);
    });
    drawStep(c, 1, "Stand on the\nSMALL mushroom.", 520);
    drawRemark(c, "It is used to it.", 574);
}

void drawPullingTheMushroom(Canvas& c) {
    // The foot is at 24 + 456 = 480, as on the page before (106 + 374), and the floor is equally
    // high. The two scenes stay level while this one gains height for the pull.
    drawFigure(c, 24, 456, dust, [&] {
        drawCavern(c, 456, 46);
        c.at({-30, -452}, 24, 1.3, [&] { drawBat(c); });

        c.line("M 132 -200 Q 124 -160 134 -116 M 146 -186 Q 140 -160 147 -132", dusk, 3.4);

        SquirrelPose heaving = squirrel::springing();
        heaving.lean = 0;
        heaving.nod = -30;
        heaving.face = squirrel::gleeful;
        heaving.shift = {42, 6};
        heaving.nearHand = {60, -50};
        heaving.farHand = {62, -64};
        drawMushrooms(c, {.reach = 124, .drop = 190, .tip = -540}, heaving);
        // Straight up at x 98, where the big mushroom stands.
        drawDrag(c, polyline({{98, -248}, {98, -436}}), 21);
        c.at({-66, -318}, -10, 1, [&] {
            c.piece(star({}, 74, 50, 11).stretched(1.1, .85), velvet);
            drawWords(c, "POP!", {}, {.size = 36, .face = Face::Black, .jitter = .8}, butter);
        });
    });
    drawStep(c, 2, "Drag the BIG one UP,\nuntil it pops.", 520);
    drawRemark(c, "Its children make useful stairs.", 574);
}

void drawBlockingTheLane(Canvas& c) {
    drawHeading(c, "FLAW No. 4", "Road Safety");
    const Shape warning = box(24, 104, figureWidth, 124, 10);
    drawHazardStripes(c, warning, 30);
    // Set in by 12 on each side, which leaves the stripes as a frame round the words.
    c.cut(box(36, 116, figureWidth - 24, 100, 5), snow, 1);
    drawWords(c, "Our Chief will fall off his\nmachine if a dog ever does\nthese three things:", {pageMiddle, 138},
              {.size = 23, .fit = 346, .leading = 1.2}, ink);
    drawFigure(c, 242, 274, dust, [&] {
        constexpr Course course{156};
        drawCourse(c, course, 274, Middle);
        // Scales are chosen by hand to suit the distance: .23 for the rider near the tunnel, .52
        // for the dog near the foot. Course gives only the place, so moving a figure along the
        // road calls for a new scale.
        drawRider(c, course.at(Middle, .95), .23, 0, squirrel::smug);
        drawDog(c, {course.at(Middle, .22), 0, .52}, pindrel::lookingUp());
    });
    drawStep(c, 1, "Stands in the MIDDLE,\nwhile he is still far off.", 558);
}

void drawCrossingTheLanes(Canvas& c) {
    constexpr double height = 214;
    constexpr Course course{124};
    drawFigure(c, 20, height, dust, [&] {
        drawCourse(c, course, height, Left);
        // The rider's swerve, from the far end of the middle lane into the right one. It goes
        // under him, so that he covers its end.
        c.flat(arrowAlong(curve({course.at(-.1, .98), course.at(0, .8), course.at(.72, .62)}), 6), velvet);
        drawRider(c, course.at(Right, .6), .26, 14, squirrel::aghast);
        drawDog(c, {.at = course.at(Left, .27), .scale = .48, .mirror = true}, pindrel::trotting(.2));
        drawArrow(c, polyline({course.at(.35, .44), course.at(-.62, .44)}), 14);
    });
    drawStep(c, 2, "Steps back to the LEFT\nas soon as he swerves.", 268);
    drawFigure(c, 306, height, dust, [&] {
        drawCourse(c, course, height, Right);
        drawDashBand(c, course);
        // At .48 he is just inside the band's far edge at .52, coming towards the reader: the
        // moment the words below describe.
        drawRider(c, course.at(Middle, .48), .29, -3, squirrel::aghast);
        c.line("M -190 -100 L -166 -102 M -192 -84 L -170 -84 M -188 -68 L -168 -67", snow, 3.4);
        drawDog(c, {course.at(-1.05, .36), 8, .48}, pindrel::leaping());
        // Starts at .56, clear of the band's border at .5, so that it does not cover the word on
        // it.
        drawArrow(c, polyline({course.at(.56, .38), course.at(1.42, .38)}), 14);
    });
    drawStep(c, 3, "Dashes RIGHT just as the\nwheel touches NOW.", 556);
}

void drawReadyingTheMachine(Canvas& c) {
    drawHeading(c, "FLAW No. 5", "The Time Machine");
    drawFigure(c, 100, 178, dust, [&] {
        drawCavern(c, 178, 24);
        drawMachine(c, {76, -12}, .44, false);
        // The loose dial has the machine's own scale, .44, so the reader can see that it fits the
        // wheel. The machine beside it is drawn without one.
        c.at({-122, -84}, -12, .44, [&] { vedazozero::drawDial(c); });
        drawDrag(c, path("M -84 -58 Q -10 -110 70 -76"), 13);
    });
    drawStep(c, 1, "Drag the clock dial\nonto the FRONT WHEEL.", 312);
    drawFigure(c, 348, 178, dust, [&] {
        drawCavern(c, 178, 30);
        // The ring spans x -160 to 180, round both the machine at 44 and the squirrel at -70. It
        // is painted first, so that they stand in it.
        c.dashes(oval({10, -17}, 170, 11), snow, 3, 9, 8);
        drawMachine(c, {44, -14}, .44, true);
        c.at({-70, -13}, 0, .86, [&] { drawSquirrel(c, squirrel::pompous(), demonstrator); });
    });
    drawStep(c, 2, "Stand right BESIDE it,\nor it leaves without you.", 560);
}

void drawPressingTheRemote(Canvas& c) {
    // The whole page is a scrap of paper, turned and shrunk as one. Figure and step keep their
    // usual page coordinates and are carried along with it.
    c.at({24, 50}, 1.2, .93, [&] {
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
        // Tape over the upper corners, the second piece mirrored about the page's middle. Each
        // turns about its own centre, (32, 10), and comes last so as to lie over the paper.
        c.bothSides(pageMiddle, [&] { c.flat(box(0, -2, 64, 24).rotated(-32, {32, 10}), sand, .8); });
    });
}

}  // namespace art::manual
