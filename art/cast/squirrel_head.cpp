/*
 * Draws the squirrel's head, with the helmet, monocle and top hat as separate drawings for the
 * caller to place in order. Positions are blended between a front view and a profile by `side`,
 * from 0 to 1, while a few details that suit one view switch off at a threshold. `drawHead` paints
 * from the far ear to the near one and runs the caller's headwear in between. Eyes, muzzle and
 * ears hang on shared spots, so the monocle follows the near eye and the whiskers follow the
 * mouth.
 */
#include "cast/squirrel_head.hpp"

#include "cast/eye.hpp"
#include "cast/fur.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art::squirrel {

using namespace palette;

namespace {

/// A feature's place when he faces us, and when he faces right.
struct Spot {
    Point front;
    Point profile;

    // Half turned, at .5, the near eye is at (-3.25, -27), midway between (-10.5, -27) and (4,
    // -27).
    [[nodiscard]] constexpr Point at(double side) const { return mix(front, profile, side); }
};

// At the front, near and far mirror each other across x 0. In profile the far eye sits 3 higher
// than the near one and the far ear 4 higher.
constexpr Spot nearEye{{-10.5, -27}, {4, -27}}, farEye{{10.5, -27}, {20.5, -30}};
constexpr Spot nearEar{{-18, -37}, {-15, -36}}, farEar{{18, -37}, {13, -40}};
constexpr Spot muzzle{{0, -11}, {26, -13}};
constexpr double eyeScale = .76;

// Full cheeks push the lower points outwards by up to 5 and leave the crown alone. In profile the
// two points on the muzzle side don't widen, so the swelling shows at the back of the jaw.
Shape skull(double side, double cheeks) {
    const double full = 5 * cheeks;
    // The front column has to stay symmetrical about x 0, or he looks lopsided when he faces us.
    const Spot round[] = {{{0, -46}, {0, -46}},
                          {{16, -42}, {17, -43}},
                          {{23, -28}, {27, -29}},
                          {{29 + full, -12}, {38, -19}},
                          {{20 + full, full}, {31, -4 + full}},
                          {{0, 4}, {9, 3 + full}},
                          {{-20 - full, full}, {-14 - full, 1 + full}},
                          {{-29 - full, -12}, {-25 - full, -11}},
                          {{-23, -28}, {-22, -27}},
                          {{-16, -42}, {-15, -41}}};
    std::vector<Point> points;
    for (const Spot& spot : round) points.push_back(spot.at(side));
    const Shape jowl = polyline({{-19 + 4 * side - full, -21}, {-20 + 4 * side - full, -2}});
    const Locks tufts{.count = 3, .length = 15, .width = 11, .angle = 66};
    const Shape jowlFur = furred(circle({0, -14}, 8), jowl, tufts);
    const Shape head = blob(points).with(jowlFur);
    // Past halfway the right edge becomes the muzzle, so the second jowl tuft is dropped there.
    return (side < .5 ? head.with(jowlFur.mirrored()) : head).exact();
}

// The dark tuft goes down first. It reaches y -17 and the ear rises to -24, so the ear hides the
// tuft's lower end.
void drawEar(Canvas& canvas, const Placement& place, Colour fur, bool open) {
    canvas.at(place, [&] {
        const Shape tip = path("M -4 -17 Q -9 -23 -8 -29 Q -4 -26 -2 -25 Q -3 -30 0 -34 Q 5 -25 4 -17 Z").exact();
        canvas.cut(tip, fur.shaded(), .6);
        canvas.piece(path("M -8 5 C -12 -8 -7 -18 0 -24 C 8 -17 11 -6 8 5 Z").exact(), fur, {.lift = 1});
        if (open) canvas.piece(path("M -3 1 C -6 -7 -3 -13 1 -17 C 5 -11 6 -5 4 1 Z").exact(), peach, {.lift = 0});
    });
}

/// Draws about the middle of the muzzle.
void drawMouth(Canvas& canvas, const SquirrelPose& pose) {
    const Expression& face = pose.face;
    const double gape = 21 * face.mouth;
    // Below a `mouth` of about .07 nothing is opened, and the lips alone are drawn.
    if (gape > 1.5) {
        // The centre drops as fast as the half-height grows, so the top of the opening stays at y
        // 2.5 and the jaw does the moving. At a `mouth` of 1 the centre is 15.5 and the
        // half-height 13.
        const Point middle{-5 * pose.side, 5 + gape / 2};
        const Shape inside = oval(middle, 8 + 3.5 * face.mouth, 2.5 + gape / 2).exact();
        canvas.piece(inside.scaled(1.24, middle - Point{0, 2}), cream, {.shade = biscuit, .lift = 1});
        canvas.flat(inside, wine);
        canvas.within(inside, [&] { canvas.flat(oval(middle + Point{-1, gape / 2 + 1}, 7, 5.5).exact(), coral); });
    }
    const double lips = 3 * pose.side;
    for (const double x : {-4.1, .1}) canvas.cut(box(lips + x, 3, 4, 11, 1.4).exact(), white, .7);
    canvas.stroke(box(lips - 4.2, 3, 8.4, 11, 1.4).exact(), clay, .6, .6);
    canvas.stroke(polyline({{lips, 5}, {lips, 13.6}}).exact(), clay, .6, .7);

    // The pads reach about y 6.5, over the roots of the teeth and the top of the open mouth, so
    // they must come after both.
    const Shape pads = oval({lips - 6.5, .5}, 9, 6.2).with(oval({lips + 5.5, 0}, 8.5 - 2 * pose.side, 6.2)).exact();
    canvas.flat(pads, cream);
    // Draws half of the lip, to the left for a `way` of -1, and returns its corner so that the
    // crease can be set there.
    const auto lip = [&](double way, double reach) {
        // A frown pulls further than a smile: the corner is at y -.5 for a smile of 1, and at 13.5
        // for -1.
        const Point corner{lips + way * reach, 5 - (face.smile < 0 ? 8.5 : 5.5) * face.smile};
        canvas.line(curve({{lips, 4}, {lips + way * reach * .42, 6.6}, corner}).exact(), cocoa, 1.7);
        return corner;
    };
    // Both halves reach 15 from the front. In profile the near one grows to 20 and the far one
    // shrinks to 9.
    const Point corner = lip(-1, 15 + 5 * pose.side);
    lip(1, 15 - 6 * pose.side);
    canvas.line(arc(corner + Point{2, 1.5 * face.smile}, 3, 140 + 40 * face.smile, 230 + 40 * face.smile).exact(),
                cocoa, 1.3);
    const Point nose{9.5 * pose.side, -5.5};
    // Runs from the middle of the nose, whose shape then covers the upper end.
    canvas.line(polyline({nose, {lips, 4.5}}).exact(), cocoa, 1.1, .8);
    canvas.cut(path("M -5 -2 C -3 -5 4 -5 5.5 -2 C 5 2 2 4 0 4 C -2 4 -5 1 -5 -2 Z").moved(nose).exact(), peat, .7);
    canvas.flat(oval(nose + Point{-1, -2.2}, 2, .9).exact(), lilac, .85);
}

void drawWhiskers(Canvas& canvas, const SquirrelPose& pose) {
    for (const double way : {-1., 1.}) {
        const Point root = muzzle.at(pose.side) + Point{way * 12, 0};
        // The far whiskers shorten from 22 to 9 as he turns.
        const double length = way > 0 ? 22 - 13 * pose.side : 22;
        for (const double fan : {-13., 6.}) {
            // Whiskers are built pointing right and flipped for the left. The last number passes
            // through 0 at an `alarm` of .55 and ends at -18.
            const Shape whisker = bentLine(length, fan, 22 - 40 * pose.face.alarm).stretched(way, 1);
            canvas.line(whisker.moved(root).exact(), snow, .8, .85);
        }
    }
}

}  // namespace

void drawHead(Canvas& canvas, const SquirrelPose& pose, Colour fur, const Canvas::Steps& headwear) {
    const double side = pose.side;
    // Laying the ears back adds to this angle from the front but takes from it in profile. For
    // `ears` of 10 it is 32 at the front and 4 in profile.
    drawEar(canvas, {farEar.at(side), mix(22 + pose.ears, 14 - pose.ears, side)}, fur.darker(.16 * side), side < .6);
    const Shape head = skull(side, pose.cheeks);
    canvas.cut(head, fur, 2.2);
    canvas.spray(head, fur.lighter(.3), {-6, -20}, {-30, -20}, .7);
    canvas.spray(head, fur.lighter(.4), {0, -26}, {-8, -50}, .6);
    // The clip lets the pale mask and the blush run past the outline, so they can grow with the
    // cheeks without being fitted to it.
    canvas.within(head, [&] {
        canvas.flat(oval({15 * side, -2}, 27 + 5 * pose.cheeks, 15 + 3 * pose.cheeks), cream);
        canvas.flat(oval(nearEye.at(side), 10.6, 12.4).exact(), cream, .55);
        canvas.flat(oval(farEye.at(side), 10.6 - 3 * side, 12).exact(), cream, .55);
        canvas.glow({-19 + 13 * side, -11}, 11 + 5 * pose.cheeks, 8 + 4 * pose.cheeks, coral, .75);
        if (side < .5) canvas.glow({19, -11}, 11 + 5 * pose.cheeks, 8 + 4 * pose.cheeks, coral, .75);
    });
    canvas.rim(head, clay, 6, .4);
    // Here headwear covers the crown and the far ear, but not the eyes, muzzle or near ear, which
    // come later.
    headwear();
    for (const Eye& eye :
         {Eye{farEye.at(side), mix(11., 8., side), 12.4, fur, -1}, Eye{nearEye.at(side), 11, 13, fur, 1}}) {
        canvas.at(eye.centre, 0, eyeScale, [&] {
            drawEye(canvas, eye, pose.face);
            drawBrow(canvas, eye, pose.face);
        });
    }
    canvas.at({muzzle.at(side)}, [&] { drawMouth(canvas, pose); });
    drawWhiskers(canvas, pose);
    drawEar(canvas, {nearEar.at(side), -22 - pose.ears}, fur, true);
}

// The ears go first, so the skull covers their roots. Nothing of the face is drawn.
void drawBackOfHead(Canvas& canvas, Colour fur) {
    canvas.bothSides(0, [&] { drawEar(canvas, {nearEar.front, -16}, fur, false); });
    const Shape head = skull(0, 0);
    canvas.piece(head, fur);
    canvas.rim(head, fur.lighter(.5), 5, .6, {0, -1});
    for (const double x : {-6., 0., 6.})
        canvas.line(curve({{x, -34}, {x * 1.3, -27}, {x * 1.1, -20}}), fur.shaded(), 1.2, .5);
}

// Spans y -72 to 12. `drawHelmet` takes its centre from this outline, so the highlights and collar
// move with it.
Shape helmetGlass(double side) {
    return circle({4 * side, -30}, 42).exact();
}

void drawHelmet(Canvas& canvas, double side) {
    const Shape glass = helmetGlass(side);
    const Point centre = glass.bounds().centre();
    canvas.flat(glass, ice, .1);
    canvas.rim(glass, ice, 7, .5, {});
    canvas.stroke(glass, ice, 1.5, .9);
    canvas.line(arc(centre, 35, -68, -26).exact(), white, 4.2, .9);
    canvas.line(arc(centre, 35, -19, -11).exact(), white, 3.2, .9);
    // At y 7 the glass is about 39.7 wide, so a collar reaching 19 to either side closes its foot.
    canvas.piece(strip(sagging({centre.x - 19, 7}, {centre.x + 19, 7}, 3), 7, 7).exact(), gold, {.lift = 1});
}

void drawMonocle(Canvas& canvas, const SquirrelPose& pose) {
    // The offset is multiplied by the signed pop, so the second one is turned round: at -1 the
    // lens hangs 44 below the eye and 2 to the right.
    const Point flown = pose.monoclePop > 0 ? Point{33, -22} : Point{-2, -44};
    const Point lens = nearEye.at(pose.side) + flown * pose.monoclePop;
    const double radius = 11.5 - 3 * std::abs(pose.monoclePop);
    const Point button{-12, 7};
    // Puts the chain's end on the rim, on the side facing a point 20 to the left of the button.
    const Point eyelet = lens + (button + Point{-20, 0} - lens).unit() * radius;
    canvas.dashes(curve({eyelet, mix(eyelet, button, .55) + Point{-5, 3}, button}).exact(), gold, 1.3, 1.4, 1.1);
    canvas.flat(circle(lens, radius).exact(), ice, .2);
    canvas.cut(ring(lens, radius + 1.1, radius - 1.1).exact(), gold, .9);
    canvas.line(arc(lens, radius - 3, -75, -25).exact(), white, 1.5, .85);
}

// Crushing lowers the top from -33 to -9 and pushes alternate corners out and in, so the sides
// fold like a concertina. At 1 the left side runs through x -12, -19, -10 and -24.
void drawTopHat(Canvas& canvas, double crushed) {
    const double top = -33 + 24 * crushed;
    const double crease = 7 * crushed;
    const Shape crown = polygon({{-12, 0},
                                 {-12 - crease, top * .35},
                                 {-13.5 + crease / 2, top * .65},
                                 {-17 - crease, top},
                                 {0, top - 2},
                                 {17 + crease, top + crease / 3},
                                 {13.5 - crease / 2, top * .65},
                                 {12 + crease, top * .35},
                                 {12, 0}})
                            .exact();
    canvas.piece(crown, dusk, {.shade = ink, .strength = .85, .lift = 1.2});
    canvas.within(crown, [&] {
        canvas.haze(polygon({{-11, top}, {-5, top}, {-4, 0}, {-8, 0}}), lavender, 2, .75);
        canvas.piece(strip(sagging({-20, -8}, {20, -8}, 2), 8, 8).stretched(1, 1 - .6 * crushed), red, {.lift = .6});
    });
    canvas.cut(oval({0, top}, 17 + crease, 2.8).rotated(-14 * crushed, {-17, top}).exact(), violet, .4);
    // The brim is drawn last, over the open foot of the crown.
    const Shape brim = strip(path("M -22 -4 C -16 3 16 3 23 -4"), 3, 3, 2.4).exact();
    canvas.cut(brim, ink, 1.2);
    canvas.rim(brim, slate, 1.5, .8, {0, -1});
}

}  // namespace art::squirrel
