/*
 * Draws the squirrels as jointed puppets, the chief in a tailcoat and the others in overalls, with
 * one set of limbs for both. Their two drawing functions gather colours, a torso painter and a
 * head painter into a Costume, and drawPuppet paints it from back to front. Hips, shoulders, head
 * and tail are carried along by the torso's lean, while hands and feet are placed apart from it,
 * and elbows and knees are worked out to reach them. The view from behind takes no pose and
 * borrows only the torso and the tail.
 */
#include "cast/squirrel.hpp"

#include "cast/fur.hpp"
#include "cast/squirrel_head.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Point middle{-10, -58};
constexpr Colour chiefsFur = 0xdc6c30;
constexpr Colour chiefsCoat = 0x6a3f8e;
/// Where a hat sits on the head, how it is tipped, and how much bigger than the chief's it is cut.
constexpr Point crown{0, -40};
constexpr double hatTilt = -6;
constexpr double hatScale = 1.3;

/// All that differs between the chief and the others.
struct Costume {
    Colour fur;
    Colour sleeve;
    Colour glove;
    Colour spat;
    void (*drawTorso)(Canvas&, const SquirrelPose&, Colour);
    // Run with the origin already on the head. It refers to locals of the function that made it,
    // so a Costume must not outlive that call.
    Canvas::Steps drawHead;
};

Shape tailSpine(double curl) {
    constexpr int steps = 30;
    constexpr double length = 122;
    Shape::Contour points{{}};
    for (int k = 0; k < steps; ++k) {
        // Each step has its own heading but the same length, so the tail stays 122 long however it
        // curls. 270 is straight up: at curl 0 the tip ends on 268, and at curl 1 on 103, bent
        // over and pointing down.
        const double heading =
            keyed(k / (steps - 1.),
                  {{0, 196}, {.34, 268 + 10 * curl, ease::linear}, {.54, 270}, {1, 268 - 165 * curl, ease::linear}});
        points.push_back(points.back() + polar(length / steps, heading));
    }
    return polyline(points);
}

/// Grows from (0, 0), backwards and up.
void drawTail(Canvas& canvas, Colour fur, double curl, double bristle) {
    const Shape spine = tailSpine(curl);
    const auto width = [](double t) { return keyed(t, {{0, 13}, {.5, 38, ease::out}, {.75, 33}, {1, 9, ease::in}}); };
    const auto edge = [&](double way, double from, double to) {
        Shape::Contour points;
        for (int k = 0; k <= 16; ++k) {
            const double t = mix(from, to, k / 16.);
            // Lies 5.5 inside the outline, so that the locks are rooted within the plume: where
            // the tail is 38 wide, this edge runs 13.5 from the spine.
            points.push_back(spine.pointAt(t) + polar(width(t) / 2 - 5.5, spine.angleAt(t) + 90 * way));
        }
        return polyline(points);
    };
    Shape plume = strip(spine, width);
    for (const double way : {-1., 1.}) {
        const Locks locks{
            .count = way > 0 ? 11 : 6, .length = 17 + 2 * bristle, .width = 11, .angle = way * (27 + 45 * bristle)};
        // The side where `way` is negative is the inside of the curl. Its locks stop sooner the
        // more the tail curls, at 1 - .42 = .58 of the way for a full curl.
        plume = furred(plume, edge(way, .14, way > 0 ? 1 : 1 - .42 * curl), locks);
    }
    plume = plume.exact();
    canvas.cut(plume, fur, 1.6);
    canvas.rim(plume, fur.lighter(.62), 9, .8, {-.6, -.8});
    // Deep shade on the side next to him keeps his head from melting into it.
    canvas.spray(plume, fur.shaded().darker(.15), {-36, -52}, {-4, -44}, .85);
    const Shape core = strip(spine.part(.08, .95), 3, 3, 13).exact();
    canvas.flat(furred(core, spine.part(.25, .85), {.count = 6, .length = 19, .width = 7, .angle = -24}), fur.shaded(),
                .42);
    for (const double from : {.3, .5, .7}) canvas.line(edge(1, from, from + .14).exact(), cream, 1.3, .6);
}

void drawLeg(Canvas& canvas, Point hip, const Paw& foot, double way, Colour fur, Colour spat) {
    const Point ankle = foot.at + Point{0, -4};
    // Thigh and shin are each 12.5 long, and `way` picks the side to which the knee bends. The
    // thigh is painted last and covers the joint.
    const Point knee = bendJoint(hip, ankle, 12.5, 12.5, way);
    canvas.piece(strip(polyline({knee, ankle}), 10, 7).exact(), fur, {.lift = .8});
    canvas.at({.at = ankle, .turn = foot.tilt * way, .mirror = way < 0}, [&] {
        const Shape sole = path("M -5 -3 C -7 2 -5 4 -2 4 L 19 4 C 24 4 23 -3 16 -3.5 C 9 -4 2 -6 -5 -3 Z").exact();
        canvas.piece(sole, fur.shaded(), {.lift = .8});
        canvas.within(sole, [&] { canvas.piece(oval({-1, -1}, 10, 8), spat, {.strength = .35, .lift = .5}); });
        for (const double x : {15., 18.5}) canvas.line(curve({{x - 1, 0}, {x, 2}, {x, 4}}).exact(), peat, .9, .7);
    });
    const Shape thigh = strip(polyline({hip, knee}), 23, 14).exact();
    canvas.cut(thigh, fur, 1);
    canvas.rim(thigh, fur.shaded(), 7, .6);
}

void drawArm(Canvas& canvas, Point shoulder, Point hand, double way, Colour sleeve, Colour glove) {
    // An arm thrown up and back keeps its elbow underneath.
    const bool thrownBack = (hand.x - shoulder.x) * way < -8 && hand.y < shoulder.y + 4;
    // With `way` 1, a shoulder at (0, -30) and a hand at (-12, -40), the hand is more than 8 back
    // and higher than -26, so the elbow bends to the opposite side from usual.
    const Point elbow = bendJoint(shoulder, hand, 14, 14, thrownBack ? way : -way);
    const Shape arm =
        strip(polyline({shoulder, elbow}), 11, 9.5).with(strip(polyline({elbow, mix(elbow, hand, .8)}), 9.5, 8));
    canvas.piece(arm.exact(), sleeve, {.strength = .5, .lift = 1.2});
    // Turned along the forearm, so that at any bend the cuff sits behind the hand, over the end of
    // the sleeve, and the fingers point onward.
    canvas.at({hand, (hand - elbow).angle()}, [&] {
        canvas.cut(box(-5.5, -4.6, 3, 9.2, 1).exact(), gold, .4);
        Shape paw = oval({1, 0}, 4.6, 4.4);
        for (const double spread : {-68., -18., 14., 44.})
            paw = paw.with(strip(polyline({{1, 0}, polar(7.4, spread)}), 3.4, 3));
        canvas.piece(paw.exact(), glove, {.strength = .3, .lift = .8});
    });
}

/// With the hips on (0, 0).
Shape torsoOf(const SquirrelPose& pose) {
    // Only the two points at the front move, by 5 and 2 for a puff of 1 in profile. Facing front,
    // with `side` at 0, a puff changes nothing.
    const double chest = 5 * pose.puff * pose.side;
    return blob({{0, -42},
                 {13, -37},
                 {19 + chest, -21},
                 {22 + chest * .4, -3},
                 {14, 12},
                 {-2, 14},
                 {-17, 10},
                 {-21, -5},
                 {-17, -23},
                 {-11, -37}})
        .exact();
}

void drawTailcoat(Canvas& canvas, const SquirrelPose& pose, Colour coat) {
    const Shape torso = torsoOf(pose);
    canvas.piece(path("M -18 -12 C -24 0 -28 10 -34 17 C -22 19 -10 14 -4 4 Z").stretched(.6 + .4 * pose.side, 1),
                 coat.darker(.2));
    canvas.piece(torso, coat, {.lift = 1.4});
    canvas.within(torso, [&] {
        canvas.at({{15 * pose.side, 0}}, [&] {
            canvas.piece(path("M -7 -42 L 8 -42 C 16 -20 16 0 15 16 L -14 16 C -6 0 -12 -20 -7 -42 Z"), gold,
                         {.shade = orange, .lift = .6});
            canvas.cut(path("M -8 -42 L 9 -42 L 9 -28 L 2 -14 L -8 -28 Z").exact(), snow, .4);
            for (const double y : {-9., -2., 5.}) canvas.flat(circle({2, y}, 1.4).exact(), cocoa);
            canvas.bothSides(
                1, [&] { canvas.cut(path("M -7 -41 L -14 -31 L -11 -28 L -13 -25 L -7 -11 Z").exact(), dusk, .6); });
        });
    });
    // Painted outside the clip, or the bow's wings would be cut off where they pass the edge of
    // the torso.
    canvas.at({12 * pose.side, -33}, 0, 1, [&] {
        canvas.bothSides(0, [&] { canvas.piece(path("M 0 0 L 9 -5 Q 11 0 9 5 Z").exact(), red, {.lift = .7}); });
        canvas.cut(circle({}, 2.3).exact(), coral, .5);
    });
}

void drawOveralls(Canvas& canvas, const SquirrelPose& pose, Colour suit) {
    const Shape torso = torsoOf(pose);
    canvas.piece(torso, suit, {.lift = 1.4});
    canvas.within(torso, [&] {
        const double front = 13 * pose.side;
        canvas.piece(oval({front, -12}, 11, 26), suit.lighter(.6), {.strength = .3, .lift = .5});
        canvas.cut(strip(sagging({-24, -3}, {26, -3}, 3), 5, 5), suit.shaded(), .6);
        canvas.cut(box(front - 3, -4, 8, 7, 2).exact(), gold, .6);
        canvas.cut(circle({front + 2, -17}, 3).exact(), red, .5);
    });
}

void drawPuppet(Canvas& canvas, const SquirrelPose& pose, const Costume& costume, const Canvas::Steps& held) {
    const Point pivot{middle.x * pose.stretch.x, middle.y * pose.stretch.y};
    // Makes the spin turn about the body's middle and not about (0, 0): whatever the angle, the
    // pivot stays at shift + pivot. Unstretched, unshifted and turned by 180, (0, 0) lands on
    // (-20, -116).
    const Placement whole{
        .at = pose.shift + pivot - pivot.rotated(pose.spin), .turn = pose.spin, .stretch = pose.stretch};
    const Placement torso{pose.hips, pose.lean};
    const double side = pose.side;
    const bool frontal = side < .5;
    // Facing front, the near leg and the far arm are mirrored, so that knees and elbows bend to
    // opposite sides; in profile they all bend alike.
    const double nearWay = frontal ? -1 : 1;
    const double farShade = .2 * side;
    const auto drawFarLimbs = [&] {
        drawLeg(canvas, torso({mix(11., 7., side), 3}), pose.farFoot, 1, costume.fur.darker(farShade),
                costume.spat.darker(farShade));
        drawArm(canvas, torso({mix(15., 9., side), -30}), pose.farHand, nearWay, costume.sleeve.darker(farShade),
                costume.glove);
    };
    canvas.at(whole, [&] {
        canvas.at({torso({mix(8., -12., side), 7}), pose.tail},
                  [&] { drawTail(canvas, costume.fur, pose.tailCurl, pose.bristle); });
        // In profile the far limbs belong behind the torso. Facing front they are no farther off
        // than the near ones, so they wait until the torso is down.
        if (!frontal) drawFarLimbs();
        canvas.at(torso, [&] { costume.drawTorso(canvas, pose, costume.sleeve); });
        drawLeg(canvas, torso({mix(-11., -5., side), 4}), pose.nearFoot, nearWay, costume.fur, costume.spat);
        if (frontal) drawFarLimbs();
        // Only the head's place follows the lean. Its angle is the nod alone, so a leaning body
        // does not tip the head.
        canvas.at({torso(Point{side, -41} + pose.crane), pose.nod}, costume.drawHead);
        // Comes after the head and before the near arm, so that the near hand lies over the thing
        // held. It may be empty.
        if (held) held();
        drawArm(canvas, torso({mix(-15., -5., side), -29}), pose.nearHand, 1, costume.sleeve.lighter(.08),
                costume.glove);
    });
}

}  // namespace

void drawVizeruvorid(Canvas& canvas, const SquirrelPose& pose, const Canvas::Steps& held) {
    const auto drawHat = [&] {
        // A tipped hat also slides sideways: a hatTilt of 10 turns it to 14 and moves it from x =
        // 1 to x = 3.
        const Placement place{{1 + pose.hatTilt * .2, -44 - pose.hatLift}, 4 + pose.hatTilt};
        if (pose.hat) canvas.at(place, [&] { squirrel::drawTopHat(canvas, pose.hatCrush); });
    };
    const auto drawHead = [&] {
        squirrel::drawHead(canvas, pose, chiefsFur, drawHat);
        squirrel::drawMonocle(canvas, pose);
    };
    drawPuppet(canvas, pose, {chiefsFur, chiefsCoat, snow, snow, drawTailcoat, drawHead}, held);
}

void drawSquirrel(Canvas& canvas, const SquirrelPose& pose, const SquirrelLook& look, const Canvas::Steps& held) {
    const auto drawQuiff = [&] {
        canvas.cut(path("M -7 -43 Q -8 -50 -4 -54 Q -3 -49 0 -48 Q 2 -54 8 -55 Q 6 -49 8 -43 Z").exact(),
                   look.fur.lighter(.2), 0);
    };
    const auto drawHeadwear = [&] {
        if (look.hat == Headwear::None) return drawQuiff();
        // Without art:: the name would mean the lambda itself.
        canvas.at(crown, hatTilt, hatScale, [&] { art::drawHeadwear(canvas, look.hat, look.hatColour); });
    };
    const auto drawHead = [&] {
        // A helmet's glass trims the head and what it wears, before the helmet is painted over
        // them. Without one, the circle is wide enough to leave them whole.
        const Shape room = look.helmet ? squirrel::helmetGlass(pose.side) : circle({}, 200);
        canvas.within(room, [&] { squirrel::drawHead(canvas, pose, look.fur, drawHeadwear); });
        if (look.helmet) squirrel::drawHelmet(canvas, pose.side);
    };
    drawPuppet(canvas, pose, {look.fur, look.suit, look.fur, look.suit, drawOveralls, drawHead}, held);
}

void drawSquirrelFromBehind(Canvas& canvas, const SquirrelLook& look, double tilt, double tail) {
    canvas.bothSides(0, [&] {
        canvas.piece(oval({-18, -11}, 12, 11), look.fur);
        canvas.piece(strip(path("M -12 -48 Q -25 -40 -22 -27"), 11, 9), look.suit.darker(.15));
    });
    canvas.at({{0, -15}}, [&] { canvas.piece(torsoOf({}), look.suit); });
    canvas.at({{0, -55}, tilt}, [&] {
        squirrel::drawBackOfHead(canvas, look.fur);
        if (look.helmet) squirrel::drawHelmet(canvas, 0);
        canvas.at(crown, 0, hatScale, [&] { drawHeadwear(canvas, look.hat, look.hatColour); });
    });
    // From behind, the tail is nearest to the viewer, so it is painted last, over the back and the
    // head.
    canvas.at({4, -6}, tail - 6, .76, [&] { drawTail(canvas, look.fur.lighter(.08), 1, 0); });
}

void drawSquirrelShadow(Canvas& canvas, const SquirrelPose& pose) {
    // Is 1 on the ground and 0 from 30 units up, where the shadow is left out. In between it
    // shrinks from 40 towards 26 and fades from .55.
    const double closeness = 1 - ease::in(progress(-pose.shift.y, 0, 30));
    if (closeness == 0) return;
    canvas.shadow({pose.shift.x - 2, -1}, 26 + 14 * closeness, 4.5, .55 * closeness);
}

}  // namespace art
