/*
 * Draws an acorn-shaped capsule from a pose, placing its parts so that they move together.
 * `drawCapsule` first works out where the swaying, sinking hull is, then hangs the parachute on
 * its stalk and the lid on its hinge. Parts are painted from back to front, and the lid changes
 * its place in that order once it is open far enough for `inside` to show before it.
 */
#include "cast/capsule.hpp"

#include "cast/squirrel.hpp"
#include "cast/squirrel_head.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/materials.hpp"
#include "kit/paint/palette.hpp"

namespace art {

using namespace palette;

namespace {

// Both points are in the hull's own coordinates, before sway and squat. The lid turns about the
// first, and the parachute is tied to the second.
constexpr Point hinge{-62, capsuleRim};
constexpr Point stalk{3, -180};

// `way` is -1 for the left leg and 1 for the right. The hip sinks with the hull while the foot
// stays, so the knee bends outwards: on the right with legs at 1, a squat of 10 moves the hip from
// (32, -52) to (32, -42) and the knee from (58, -40) to (68, -34), but leaves the foot on (58,
// -4).
void drawLeg(Canvas& canvas, double way, const CapsulePose& pose) {
    const Point hip{way * 32, -52 + pose.squat};
    const Point knee = mix(Point{way * 36, -44}, Point{way * (58 + pose.squat), -40 + pose.squat * .6}, pose.legs);
    const Point foot = mix(Point{way * 22, -34}, Point{way * 58, -4}, pose.legs);
    canvas.piece(strip(polyline({knee, foot}), 7, 5), enamel, {.lift = 1});
    canvas.piece(strip(polyline({hip, knee}), 11, 8), iron, {.lift = 1});
    rivet(canvas, knee, 4.5, brass);
    // The foot shrinks to .4 of its size as the leg folds.
    canvas.at(foot, 0, .4 + .6 * pose.legs,
              [&] { canvas.piece(path("M -12 4 C -11 -6 11 -6 12 4 Z"), red, {.lift = 1}); });
}

void drawPorthole(Canvas& canvas, bool crewed) {
    constexpr Point centre{6, -81};
    const Shape glass = circle(centre, 21);
    canvas.piece(circle(centre, 28), silver, {.lift = 1.6});
    canvas.piece(glass, crewed ? butter : azure, {.shade = crewed ? orange : navy, .strength = .8, .lift = 0});
    // Clipped to the glass, so the pilot's head cannot spill over the ring. The shading and the
    // glint come after it, to lie on the glass in front.
    canvas.within(glass, [&] {
        const SquirrelPose pilot{.side = .4, .face = {.gaze = {.4, .8}}};
        if (crewed)
            canvas.at(centre + Point{-2, 17}, 0, .66,
                      [&] { squirrel::drawHead(canvas, pilot, SquirrelLook{}.fur, [] {}); });
        canvas.rim(glass, navy, 4, .6, {-.5, -.8});
        canvas.line(arc(centre, 16, -80, -20), white, 3, .8);
    });
    rivets(canvas, circle(centre, 24.6), 19, 1.5, steel);
}

void drawHull(Canvas& canvas, bool crewed) {
    canvas.piece(path("M -9 -26 L 9 -26 L 13 -11 L -13 -11 Z"), iron, {.lift = 1});
    const Shape hull = path("M -58 -122 C -66 -78 -48 -34 -10 -22 L 0 -16 L 10 -22 C 48 -34 66 -78 58 -122 Z");
    canvas.cut(hull, amber);
    canvas.within(hull, [&] {
        for (const double x : {-40., -12., 44.}) {
            // The seams start apart at the rim and all end in the hull's lowest point, which makes
            // it look round.
            const Shape seam = curve({{x, -124}, {x * .98, -76}, {x * .62, -40}, {0, -16}});
            canvas.line(seam, bronze, 1.5, .7);
            rivets(canvas, seam.part(.1, .8).moved({4, 0}), 13, 1.3, brass);
        }
        canvas.cut(strip(sagging({-60, -52}, {60, -52}, 9), 9, 9), red, .6);
        canvas.spray(hull, cocoa, {0, -44}, {0, -14}, .7);
        canvas.line("M -49 -110 C -51 -92 -47 -76 -40 -64", snow, 6, .65);
    });
    canvas.rim(hull, rust, 22, .7);
    drawPorthole(canvas, crewed);
    canvas.piece(box(-61, capsuleRim - 2, 122, 8, 3), steel, {.lift = 1});
}

/// With its hinge on (0, 0).
void drawLid(Canvas& canvas) {
    // Drawn in the hull's coordinates but shifted by (62, 122), which brings the hinge to the
    // origin. The caller's rotation then swings the lid about it.
    canvas.at({-hinge}, [&] {
        canvas.piece(strip(curve({{0, -160}, {0, -172}, stalk + Point{3, 0}}), 13, 9), cocoa, {.lift = 1});
        canvas.cut(oval(stalk + Point{3, -2}, 7, 3.4).rotated(20, stalk), brass, .6);
        const Shape cap =
            path("M -68 -120 C -74 -150 -38 -166 0 -166 C 38 -166 74 -150 68 -120 C 40 -112 -40 -112 -68 -120 Z");
        canvas.cut(cap, cocoa, 2.5);
        canvas.within(cap, [&] {
            for (int row = 0; row < 5; ++row) {
                for (int k = -5; k <= 5; ++k) {
                    // Odd rows shift by half a scale, and higher rows are narrower: for k = 0, row
                    // 1 gives .5 * 14.5 = 7.25, while row 2 gives 0 with a spacing of 13. Going
                    // upwards, each row's tips overlap the row below.
                    const double x = (k + row % 2 * .5) * (16 - row * 1.5);
                    canvas.at({x, -125 - row * 9.5 + x * x * .0012 * (row - 1)}, -x * .2, 1 - row * .07, [&] {
                        canvas.cut(path("M -8.5 -8 L 8.5 -8 C 9 2 4 7 0 10 C -4 7 -9 2 -8.5 -8 Z"),
                                   (k + row) % 3 ? clay : oak, 1);
                    });
                }
            }
        });
        canvas.rim(cap, peat, 16, .55);
        canvas.rim(cap, sand, 9, .5, {-.6, -.8});
    });
    rivet(canvas, {}, 5, brass);
}

/// Tied on at (0, 0).
void drawParachute(Canvas& canvas, double out, double slump) {
    constexpr int gores = 5;
    const Point hem{-26 * slump * out, (-92 + 34 * slump) * out};
    // Width grows with the square of `out` and height with its root, so the parachute first
    // streams out long and thin. Without slump, an `out` of .25 gives a half-width of 12.5 and a
    // height of 44, against 110 and 88 when it is full.
    const double halfWidth = 104 * out * out * (1 - .06 * slump) + 6;
    const double height = 88 * (1 - .42 * slump) * std::sqrt(out);
    const Placement place{hem, -15 * slump * out};
    // Equal angles seen from the side make the outer gores look narrower. At a half-width of 110
    // the ribs are near -110, -89, -34, 34, 89 and 110.
    const auto rib = [&](int k) { return halfWidth * std::sin(radians(mix(-90., 90., 1. * k / gores))); };
    // Five gores have six ribs, hence `<=`. The cords use the same placement as the cloth, so
    // their ends stay on its hem, and they slacken as it slumps.
    for (int k = 0; k <= gores; ++k)
        canvas.stroke(sagging({}, place({rib(k), 0}), 9 * slump * out).exact(), cream, 1.1, .9);
    canvas.at(place, [&] {
        const auto meridian = [&](double x) {
            return curve({{x, 0}, {x * .93, -height * .45}, {x * .58, -height * .86}, {0, -height * (1 - .2 * slump)}})
                .points(5);
        };
        // From the sides inwards, so that the middle gore overlaps its neighbours.
        for (const int k : {0, 4, 1, 3, 2}) {
            Shape::Contour edge = meridian(rib(k));
            const Shape::Contour down = meridian(rib(k + 1));
            const Shape::Contour scallop =
                sagging({rib(k + 1), 0}, {rib(k), 0}, -(rib(k + 1) - rib(k)) * .16).points(4);
            // The outline must run on without a jump: up one rib, down the next, which is why that
            // one is added in reverse, and back along the scalloped hem.
            edge.insert(edge.end(), down.rbegin(), down.rend());
            edge.insert(edge.end(), scallop.begin(), scallop.end());
            canvas.piece(polygon(edge), k % 2 ? cream : coral, {.strength = .45, .lift = 1});
        }
        // Full, both factors are about 1.83, so the crest keeps its shape. Otherwise it is
        // squashed along with the cloth.
        canvas.at({.at = {0, -height * .42}, .stretch = {halfWidth / 60, height / 48}},
                  [&] { drawAcornCrest(canvas, cream); });
    });
}

}  // namespace

void drawCapsule(Canvas& canvas, const CapsulePose& pose, const Canvas::Steps& inside) {
    // Turns the hull about the stalk instead of the ground: the offset cancels what the rotation
    // does to that point, so it stays put however far the capsule sways, and only `squat` lowers
    // it.
    const Placement hull{stalk - stalk.rotated(pose.sway) + Point{0, pose.squat}, pose.sway};
    // The hinge goes through the hull's placement, so the lid stays attached.
    const auto drawTop = [&] { canvas.at({hull(hinge), pose.sway - pose.lid}, [&] { drawLid(canvas); }); };
    if (pose.parachute > 0) canvas.at({hull(stalk)}, [&] { drawParachute(canvas, pose.parachute, pose.slump); });
    // Beyond 30 degrees the lid goes behind `inside` and the hull. Up to and including 30 it is
    // drawn last, closing over the rim.
    if (pose.lid > 30) drawTop();
    if (inside) inside();
    // Takes the squat out again, because `drawLeg` adds it to the hip itself and the feet must not
    // sink.
    canvas.at({hull.at - Point{0, pose.squat}, pose.sway}, [&] {
        for (const double way : {-1., 1.}) drawLeg(canvas, way, pose);
    });
    canvas.at(hull, [&] { drawHull(canvas, pose.crewed); });
    if (pose.lid <= 30) drawTop();
}

}  // namespace art
