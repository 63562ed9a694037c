/*
 * Paints the whole crat from one `CratPose`, back to front: shadow, tail, far leg, trunk, near
 * leg, arms, bow tie and head, so that later parts cover earlier ones. `drawCrat` turns hips,
 * lean, breath and squash into one placement, which carries the trunk, the arms and the tie, and
 * finds the spot the head sits on. The legs and the root of the tail take the hips alone, so a
 * lean leaves the feet where the pose put them.
 */
#include "cast/crat.hpp"

#include "cast/crat_head.hpp"
#include "cast/fur.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art {

using namespace palette;
using namespace crat;

namespace {

constexpr Point headOnShoulders{-32, -232};
constexpr Point nearShoulder{104, -166};
constexpr Point farShoulder{-112, -164};
// Matches the lowest points of the outline in `drawTrunk`, at y 90; the two must agree for the
// seat to keep still under a stretch.
constexpr double seatBelowHips = 90;

void drawTail(Canvas& canvas, const CratPose& pose) {
    const Point bend{282, -110};
    Shape spine = curve({pose.hips + Point{110, 50}, {200, -22}, {256, -40}, {279, -78}, bend});
    // The turn grows with the fourth power of the distance from the bend. With `tail` at 0, a
    // point 80 out turns 44 / 16 = 2.75 degrees and one 160 out the full 44, so a swing curls the
    // end and hardly stirs the join.
    const Shape tip = bentLine(170, 270, -76).mapped([&](Point p) {
        return bend + p.rotated((44 + pose.tail) * std::pow(p.length() / 160, 4));
    });
    // The tip's first point falls on the bend, where the spine already ends, so it is skipped to
    // keep a doubled point out of the line.
    spine.contours[0].insert(spine.contours[0].end(), tip.contours[0].begin() + 1, tip.contours[0].end());
    const Shape tail = strip(spine, 42, 6);
    canvas.cut(tail, skin, 3.5);
    canvas.within(tail, [&] {
        for (int k = 1; k < 26; ++k) {
            canvas.at({spine.pointAt(k / 26.), spine.angleAt(k / 26.)},
                      [&] { canvas.line("M -4 -24 Q 5 0 -4 24", mauve, 2, .7); });
        }
    });
    canvas.rim(tail, plum, 12, .8);
    canvas.rim(tail, blush, 8, .8, {-.6, -.8});
    canvas.at({spine.pointAt(.72), spine.angleAt(.72)}, [&] {
        for (const double turn : {-28., 28.}) canvas.piece(box(-6, -15, 12, 30, 4).rotated(turn), sand, {.lift = 1});
    });
}

/// Tapering tabby stripes that reach in from `edge`, to its right.
void drawStripes(Canvas& canvas, const Shape& edge, int count, double length) {
    // The half step keeps stripes off the ends of the edge: four sit at .125, .375, .625 and .875.
    // Nothing is clipped here, so callers wrap this in `within`.
    for (int k = 0; k < count; ++k) {
        const double t = (k + .5) / count;
        const Shape line = bentLine(length * (k % 2 ? .8 : 1), edge.angleAt(t) + 78, 30).moved(edge.pointAt(t));
        canvas.flat(strip(line, length * .24, 1), stripe, .8);
    }
}

void drawLeg(Canvas& canvas, Point hip, Point heel, Colour colour) {
    const Point ankle = heel + Point{-8, -22};
    // 58 and 54 are the lengths of thigh and shin. In the default pose the near hip is at (106,
    // -70) and the ankle at (32, -22), about 88 apart, inside the 112 that the two can span.
    const Point knee = bendJoint(hip, ankle, 58, 54, -1);
    canvas.piece(strip(polyline({knee, ankle}), 72, 44), colour);
    canvas.at({heel}, [&] {
        const Shape foot = path("M 14 -8 C 16 -36 -20 -36 -44 -30 C -70 -28 -84 -20 -84 0 L 6 0 Q 13 0 14 -8 Z");
        canvas.piece(foot, skin, {.shade = mauve});
        for (const double x : {-84., -68., -50.}) {
            canvas.piece(oval({x, -11}, 15, 11.5), skin, {.shade = mauve, .lift = 1});
            canvas.cut(path("M -9 -12 Q -19 -11 -21 -1 Q -14 -4 -9 -4 Z").moved({x, 0}), cream, .6);
        }
    });
    // The frame is turned so that the knee lies along negative x, where the thigh ends at -58;
    // keep that equal to the first length given to `bendJoint`. Painted last, the thigh covers the
    // top of the shin.
    canvas.at({hip, (knee - hip).angle() - 180}, [&] {
        const Shape thigh = furred(strip(polyline({{}, {-58, 0}}), 124, 84), path("M -84 18 C -60 44 -20 54 20 50"),
                                   {.count = 6, .length = 24, .width = 16, .angle = 32});
        canvas.cut(thigh, colour, 3);
        canvas.within(thigh, [&] { drawStripes(canvas, path("M -70 -50 C -30 -66 30 -74 60 -30"), 4, 58); });
        canvas.rim(thigh, stripe, 30, .7);
        canvas.rim(thigh, lilac, 14, .4, {-.6, -.8});
    });
}

void drawWaistcoat(Canvas& canvas) {
    // It was bought a good many dinners ago, and hangs on by one button.
    constexpr Point button{-46, -22};
    // The halves overlap by two units where they meet, at x -48 to -46, and the button covers that
    // spot. Their outer edges run wider than the body, and the clip in `drawTrunk` trims them.
    for (const char* half :
         {"M -190 -230 L -84 -230 C -86 -130 -70 -70 -46 -28 L -46 -14 L -112 26 L -200 -6 Z",
          "M 200 -230 L 26 -230 C 22 -130 -14 -70 -48 -28 L -48 -14 L 28 30 C 90 14 150 6 200 -14 Z"}) {
        const Shape panel = path(half);
        canvas.piece(panel, 0x30294a, {.shade = ink, .lift = 3});
        stripes(canvas, panel, slate, {.pitch = 7, .turn = 90, .alpha = .12});
        canvas.stroke(panel, velvet, 4);
    }
    for (const double turn : {-12., 8., 172., 192.})
        canvas.line(polyline({button + polar(14, turn), button + polar(52, turn)}), slate, 2, .7);
    rivet(canvas, button, 8, gold);
}

/// With the hips on (0, 0).
void drawTrunk(Canvas& canvas) {
    const Shape outline = blob({{-10, -226},
                                {90, -206},
                                {146, -130},
                                {172, -20},
                                {150, 62},
                                {60, 90},
                                {-70, 90},
                                {-150, 52},
                                {-166, -30},
                                {-146, -130},
                                {-100, -204}});
    const Shape trunk =
        furred(outline, path("M 162 -6 C 164 30 150 60 110 76"), {.count = 5, .length = 28, .width = 18, .angle = -34});
    canvas.cut(trunk, fur, 3);
    canvas.within(trunk, [&] {
        drawStripes(canvas, path("M 180 0 C 176 40 160 70 130 90"), 3, 80);
        const Shape front = blob({{-30, -220}, {30, -130}, {62, 10}, {20, 86}, {-100, 86}, {-150, 20}, {-100, -130}});
        canvas.piece(
            furred(front, path("M 54 10 C 54 40 40 66 10 80"), {.count = 4, .length = 22, .width = 15, .angle = -36}),
            bib, {.shade = lavender, .strength = .8, .lift = 0});
        canvas.line("M -62 40 Q -54 50 -44 41", slate, 3.4);
        for (const Point tuft : {Point{-100, 44}, {-8, 52}, {-78, 68}})
            canvas.line(path("M -7 0 L -3 8 L 0 1 L 4 8 L 8 0").moved(tuft), lavender, 1.8);
        canvas.rim(trunk, stripe, 34, .6);
        drawWaistcoat(canvas);
    });
}

void drawPaw(Canvas& canvas) {
    canvas.piece(oval({6, 0}, 25, 25), skin, {.shade = mauve});
    for (const double spread : {-20., -7., 7., 20.}) {
        canvas.piece(strip(polyline({{14, spread * .75}, {42 - std::abs(spread) * .4, spread * 1.1}}), 15, 13), skin,
                     {.shade = mauve, .strength = .45, .lift = 1});
    }
}

void drawCheeseTattoo(Canvas& canvas) {
    const Shape heart = path("M 0 24 C -34 2 -24 -26 0 -11 C 24 -26 34 2 0 24 Z");
    canvas.flat(heart, red, .9);
    canvas.stroke(heart, night, 2);
    const Shape wedge = polygon({{-13, 8}, {-13, 0}, {8, -8}, {13, -1}, {13, 8}});
    canvas.flat(wedge, gold);
    canvas.stroke(wedge, night, 1.4);
    for (const Point hole : {Point{-6, 3}, {2, 4}, {7, -1}}) canvas.flat(circle(hole, 2).exact(), bronze);
}

void drawArm(Canvas& canvas, Point shoulder, const CratArm& arm, Colour colour, bool tattooed) {
    const Point upper = arm.elbow - shoulder;
    const Point lower = arm.paw - arm.elbow;
    canvas.at({shoulder, upper.angle() - 90}, [&] {
        const Shape biceps = furred(strip(polyline({{}, {0, upper.length()}}), 86, 72, 12),
                                    polyline({{34, 10}, {30, upper.length() + 14}}),
                                    {.count = 4, .length = 26, .width = 16, .angle = -26});
        canvas.cut(biceps, colour, 3);
        canvas.rim(biceps, stripe, 24, .65);
        canvas.rim(biceps, lilac, 14, .45, {-.6, -.8});
        if (tattooed) canvas.at({{2, 22}}, [&] { drawCheeseTattoo(canvas); });
    });
    canvas.at({arm.elbow, lower.angle()}, [&] {
        const double length = lower.length();
        // The paw goes first so that the fur of the cuff falls over it.
        canvas.at({{length, 0}}, [&] { drawPaw(canvas); });
        const Shape cuff = path("M 0 -22 L 0 22").moved({length - 22, 0});
        const Shape forearm = furred(strip(polyline({{}, {length - 30, 0}}), 72, 54, 10), cuff,
                                     {.count = 4, .length = 24, .width = 16, .angle = -88});
        // No shadow falls across the elbow.
        canvas.outside(circle({}, 46), [&] { canvas.cut(forearm, colour, 3); });
        // This second pass fills the circle that the first one left open round the elbow.
        canvas.cut(forearm, colour, 0);
        canvas.within(forearm, [&] { drawStripes(canvas, polyline({{20, -42}, {length - 36, -38}}), 4, 56); });
        // When the forearm points left, its turned frame is upside down. The folded near arm runs
        // from x 112 to -92, so `down` is -1 there, which keeps the dark spray underneath and the
        // light one on top.
        const double down = lower.x < 0 ? -1 : 1;
        canvas.spray(forearm, stripe, {0, 0}, {0, 40 * down}, .7);
        canvas.spray(forearm, lilac, {0, -10 * down}, {0, -44 * down}, .4);
    });
}

void drawBowTie(Canvas& canvas) {
    canvas.bothSides(0, [&] { canvas.piece(path("M 0 0 L 26 -13 Q 32 0 26 13 Z"), red); });
    canvas.piece(oval({}, 7, 8), coral, {.lift = 1});
}

}  // namespace

void drawCrat(Canvas& canvas, const CratPose& pose) {
    // A squash keeps his bulk: what he loses in height he gains in girth. His seat stays on the ground.
    const Point stretch{1 + .02 * pose.breath + .06 * pose.squash, 1 + .05 * pose.breath - .07 * pose.squash};
    // The stretch works about the hips, so the trunk is lowered by what its lower part loses. At
    // squash 1 the height factor is .93: the seat would rise to 83.7 below the hips, and the shift
    // of 6.3 brings it back to 90.
    const Placement trunk{
        .at = pose.hips + Point{0, seatBelowHips * (1 - stretch.y)}, .turn = -pose.lean, .stretch = stretch};
    canvas.shadow({20, -3}, 270, 9, .85);
    drawTail(canvas, pose);
    drawLeg(canvas, pose.hips + Point{-86, 20}, pose.farFoot, fur.darker(.12));
    // The ground flattens his seat.
    canvas.within(box(-400, -600, 800, 601), [&] {
        canvas.at(trunk, [&] { drawTrunk(canvas); });
        drawLeg(canvas, pose.hips + Point{96, 22}, pose.nearFoot, fur);
    });
    // Drawn after the near leg and outside the ground clip, so that the paws can rest on his
    // knees.
    canvas.at(trunk, [&] {
        drawArm(canvas, farShoulder, pose.farArm, fur.darker(.1), false);
        drawArm(canvas, nearShoulder, pose.nearArm, fur.lighter(.06), true);
        canvas.at({{-14, -133}, 5}, [&] { drawBowTie(canvas); });
    });
    // The crane is added after the placement, so it moves the head along the canvas axes however
    // he leans, and the lean does not turn the head. The default pose puts it at (-22, -324).
    canvas.at({trunk(headOnShoulders) + pose.crane, pose.tilt}, [&] { crat::drawHead(canvas, pose); });
}

}  // namespace art
