/*
 * Assembles the dog from a `PindrelPose`. The pose gives points and angles; small helpers turn
 * them into nested placements for torso, collar and head, and the parts are drawn in those.
 * `wholeOf` then moves, turns and stretches the complete figure. Parts go from the far side to the
 * near side, and the head comes after the body. The single pieces of the disguise use the same
 * placements, so they land exactly where the full drawing has them.
 */
#include "cast/pindrel.hpp"

#include "cast/disguise.hpp"
#include "cast/pindrel_head.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Point middle{-14, -70};
constexpr double spineLength = 56;
constexpr Colour farFur = 0xdcc0a0;
constexpr Placement bowTieOnCollar{{15, 8}, -16, .9};

enum class Leg { Fore, Hind };

Placement wholeOf(const PindrelPose& pose) {
    Placement whole{.turn = pose.spin, .stretch = pose.stretch};
    // Spins him about his middle instead of about (0, 0) on the ground. At a spin of 90 without
    // stretch or shift, `at` becomes (-84, -56), which brings `middle` back to (-14, -70).
    const Point pivot{middle.x * pose.stretch.x, middle.y * pose.stretch.y};
    whole.at = pose.shift + pivot - pivot.rotated(pose.spin);
    return whole;
}

/// The torso is drawn level, with the chest on (0, 0) and the hips to its left.
Placement torsoOf(const PindrelPose& pose) {
    return {pose.chest, (pose.chest - pose.hips).angle()};
}

Placement collarOf(const PindrelPose& pose) {
    // The collar swings round the chest at a distance of 30, so bending the neck also carries the
    // head along.
    return {pose.chest + Point{0, -30}.rotated(pose.neck), pose.neck};
}

Placement headOf(const PindrelPose& pose) {
    // `crane` is measured along the neck, but `nod` is the head's whole angle: bending the neck
    // moves the head without tilting it. `headTurn` narrows the head, and below 0 makes it face
    // the other way.
    return {.at = collarOf(pose)(Point{.5, -14} + pose.crane), .turn = pose.nod, .stretch = {pose.headTurn, 1}};
}

void drawLeg(Canvas& canvas, Leg kind, Point root, const Paw& paw, Colour fur) {
    const Point ankle = paw.at + Point{0, -8};
    // Turns the canvas until the ankle lies straight below the root, so the leg can be built along
    // the y axis.
    const double turn = (ankle - root).angle() - 90;
    const Point tip{0, (ankle - root).length()};
    // A folded leg tucks itself in, rather than stick its joint out.
    const double bone = std::min(kind == Leg::Hind ? 25.2 : 23.6, tip.y / 2 + 3.5);
    // A foreleg that bears weight gives at the elbow, backwards; one that dangles folds at the wrist, forwards.
    const double side = kind == Leg::Hind ? -1 : mix(-.7, 1, progress(paw.tilt, 0, 36));
    // Both bones are equally long. For a hind leg with the ankle 40 away they are 23.5 instead of
    // 25.2, which limits how far the joint sticks out.
    const Point joint = bendJoint({}, tip, bone, bone, side);
    // Taking off the leg's turn makes the paw's tilt count from the ground, whichever way the leg
    // points.
    const Placement foot{tip, paw.tilt - turn};
    Shape leg = strip(curve({{}, joint, tip}), [](double t) {
                    return mix(25., 15.5, ease::out(t));
                }).with(path("M -8 -3 C -10 4 -8 8 -3 8 L 11 8 C 18 8 17 -3 8 -4 C 4 -7 -4 -7 -8 -3 Z").mapped(foot));
    // The thigh, which belongs to the hind legs alone.
    if (kind == Leg::Hind) leg = leg.with(oval({1, 3}, 18.5, 22));

    canvas.at({root, turn}, [&] {
        // The shadow keeps off the top of the leg, which grows out of the body without a seam.
        canvas.within(box(-60, kind == Leg::Hind ? 2 : 10, 120, 120), [&] { canvas.cut(leg, fur, 1.3); });
        canvas.cut(leg, fur, 0);
        canvas.spray(leg, fur == cream ? biscuit : clay, {-8, fur == cream ? 4 : tip.y},
                     {8, fur == cream ? tip.y * 1.6 : 0}, .55);
        canvas.within(box(-60, kind == Leg::Hind ? -4 : 13, 120, 120), [&] { canvas.rim(leg, oak, 3, .3, {}); });
        canvas.at(foot, [&] {
            for (const double x : {5.5, 10.5})
                canvas.line(curve({{x - 1, 2}, {x + .4, 4.5}, {x, 7.6}}).exact(), clay, 1.2, .7);
        });
    });
}

void drawTail(Canvas& canvas, const PindrelPose& pose) {
    // The root is found in torso coordinates, 17 beyond the hips, so it stays on the rump however
    // the body tilts or lengthens. The tail's angle does not include that tilt.
    canvas.at({torsoOf(pose)({-(pose.chest - pose.hips).length() - 17, -9}), pose.tail}, [&] {
        const Shape spine = bentLine(63, 194, 96 + pose.tailCurl);
        const Shape tail = strip(spine, 13, 3.5, 6);
        canvas.piece(tail, rust, {.strength = .45, .lift = 1.5});
        // The star is clipped to the tail, which leaves a pale tip with a jagged border.
        canvas.within(tail, [&] { canvas.flat(star(spine.pointAt(1), 22, 16, 11), cream); });
    });
}

/// With the near hind leg, over whose thigh the saddle marking runs.
void drawTorso(Canvas& canvas, const PindrelPose& pose) {
    const double length = (pose.chest - pose.hips).length();
    const auto posed = [&](const Shape& shape) {
        return shape.mapped([&](Point p) {
            // The torso is drawn for a spine of 56. For one of 70, the chest stays put and a point
            // at the hips moves 14 further left, with those between sharing the stretch.
            const double along = progress(-p.x, 0, spineLength);
            // The back takes the full arch and the belly only .4 of it; a negative arch hollows
            // the back.
            const double hump = pose.arch * pulse(-p.x, -14, spineLength + 18) * (p.y < 0 ? 1 : .4);
            return Point{p.x - along * (length - spineLength), p.y - hump};
        });
    };
    const Shape torso = posed(blob({{-79, -1},
                                    {-71, -21},
                                    {-51, -27},
                                    {-27, -24},
                                    {-3, -27},
                                    {19, -19},
                                    {28, 2},
                                    {19, 23},
                                    {-2, 30},
                                    {-27, 25},
                                    {-50, 21},
                                    {-71, 18}}));
    canvas.at(torsoOf(pose), [&] {
        canvas.cut(torso, cream);
        canvas.rim(torso, biscuit, 14, .75);
    });
    // Leaves the torso's placement for a moment, because hips and paws are given in the
    // coordinates of the pose.
    if (!pose.inBoot) drawLeg(canvas, Leg::Hind, pose.hips + Point{-5, 3}, pose.nearHind, cream);
    canvas.at(torsoOf(pose), [&] {
        // The markings pass through `posed` like the torso, so they stretch and arch with it, and
        // the clip keeps them off the leg below the body.
        canvas.within(torso, [&] {
            const Shape saddle =
                blob({{-84, -14}, {-70, -6}, {-56, -9}, {-42, -1}, {-25, -5}, {-16, -22}, {-24, -40}, {-76, -36}});
            canvas.piece(posed(saddle), rust,
                         {.shade = ginger, .strength = .7, .lift = 0, .from = Point{-40, -10}, .to = Point{-42, -30}});
            canvas.flat(posed(oval({-21, 7}, 5, 4.2, .4)), rust);
        });
    });
}

void drawNeck(Canvas& canvas, const PindrelPose& pose) {
    const Placement collar = collarOf(pose);
    // Brings a point of the head into the collar's coordinates, so the neck reaches the head at
    // any bend, crane or nod.
    const Point nape = (headOf(pose)({-3, -12}) - collar.at).rotated(-pose.neck);
    canvas.at(collar, [&] {
        const Shape ruff = path(
            "M 8 4 L 18 2 Q 23 9 29 12 L 24 14 Q 27 19 31 22 L 25 23 Q 28 28 28 33 L 23 31 L 21 39 L 16 33 L 11 38 L 4 "
            "28 Z");
        canvas.cut(strip(curve({{0, 14}, {0, 0}, nape}), 40, 35).with(ruff), cream, 0);
        const Shape band = sagging({-18, -2}, {18, -2}, 3.5);
        canvas.piece(strip(band, 9, 9), red, {.strength = .45, .lift = 1.4});
        for (const double t : {.14, .38, .62, .86}) canvas.flat(circle(band.pointAt(t), 1.6).exact(), gold);
    });
}

void drawBowTieOn(Canvas& canvas, const PindrelPose& pose) {
    canvas.at(collarOf(pose), [&] { canvas.at(bowTieOnCollar, [&] { drawBowTie(canvas); }); });
}

}  // namespace

void onPindrelsHead(Canvas& canvas, const PindrelPose& pose, const Canvas::Steps& draw) {
    // Applies `wholeOf` itself, so it must not be called from inside another `wholeOf` placement,
    // or he would be moved and turned twice.
    canvas.at(wholeOf(pose), [&] { canvas.at(headOf(pose), draw); });
}

void drawPindrel(Canvas& canvas, const PindrelPose& pose) {
    canvas.at(wholeOf(pose), [&] {
        // In the boot both hind legs are left out, here and in `drawTorso`.
        if (!pose.inBoot) drawLeg(canvas, Leg::Hind, pose.hips + Point{5, 2}, pose.farHind, farFur);
        drawLeg(canvas, Leg::Fore, pose.chest + Point{11, 5}, pose.farFore, farFur);
        drawTail(canvas, pose);
        drawTorso(canvas, pose);
        drawNeck(canvas, pose);
        // Comes after the neck, so that the near foreleg lies over the ruff.
        drawLeg(canvas, Leg::Fore, pose.chest + Point{-2, 6}, pose.nearFore, cream);
        if (pose.bowTie) drawBowTieOn(canvas, pose);
    });
    // Outside the block above, since the head brings its own placement.
    onPindrelsHead(canvas, pose, [&] { pindrel::drawHead(canvas, pose); });
    if (pose.mustache) drawWornMustache(canvas, pose);
}

void drawPindrelShadow(Canvas& canvas, const PindrelPose& pose) {
    const double nearness = 1 - progress(-pose.shift.y, 0, 45);
    // The shadow follows his body sideways but stays at y 0, and is gone once he is 45 up. The
    // width takes the absolute stretch, because a mirrored pose has a negative one.
    if (nearness > 0)
        canvas.shadow({wholeOf(pose)(mix(pose.chest, pose.hips, .4)).x, 0}, 76 * std::abs(pose.stretch.x), 7.5,
                      .55 * nearness);
}

void drawPindrelInTheDark(Canvas& canvas, const PindrelPose& pose) {
    onPindrelsHead(canvas, pose, [&] { pindrel::drawEyesInTheDark(canvas, pose.face); });
}

void drawWornMustache(Canvas& canvas, const PindrelPose& pose) {
    onPindrelsHead(canvas, pose, [&] { canvas.at(pindrel::mustacheOnHead, [&] { drawMustache(canvas); }); });
}

void drawWornBowTie(Canvas& canvas, const PindrelPose& pose) {
    canvas.at(wholeOf(pose), [&] {
        // In the full drawing the head covers part of the bow tie. Here no head is drawn, so its
        // outline is cut away instead; the mustache lies on top and needs no such cut.
        canvas.outside(pindrel::headOutline(pose.face).mapped(headOf(pose)), [&] { drawBowTieOn(canvas, pose); });
    });
}

}  // namespace art
