/*
 * Paints the head about the middle of the skull: ears, skull with its stripes, eyes, snout and
 * earpiece, in that order. `look` turns the face while the skull stays put, by sliding the parts
 * by different amounts. At the default -.55 the ears shift about 9 to the right, the middle of the
 * face 27.5 to the left and the nose about 104 to the left. Helpers that take `way` draw one side,
 * -1 for the left and 1 for the right.
 */
#include "cast/crat_head.hpp"

#include "cast/fur.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art::crat {

using namespace palette;

namespace {

/// The right one has lost a fight and gained a ring.
void drawEar(Canvas& canvas, double way, const CratPose& pose) {
    // The ears shift against `look`, and lean outwards by 32 degrees before `pose.ears` swings
    // both the same way.
    canvas.at({{way * 68 - pose.look * 16, -40}, way * 32 + pose.ears}, [&] {
        const Shape notch = way > 0 ? polygon({{22, -60}, {40, -96}, {58, -70}}) : Shape{};
        canvas.outside(notch, [&] {
            const Shape ear = oval({0, -42}, 47, 46, .12);
            canvas.piece(ear, fur.lighter(.1), {.lift = 2.5});
            const Shape inside = oval({pose.look * 5, -38}, 34, 35, .12);
            canvas.cut(inside, skin, 0);
            canvas.rim(inside, mauve, 18, .8, {-.3, -1});
            canvas.flat(furred(oval({0, -2}, 18, 10), path("M -14 -8 L 14 -8"),
                               {.count = 4, .length = 24, .width = 8, .angle = -90}),
                        bib, .9);
        });
        if (way > 0) canvas.cut(strip(arc({50, -28}, 12, -110, 170), 4.5, 4.5), gold, 1.2);
    });
}

Shape skull() {
    const Shape head = blob(
        {{0, -74}, {62, -62}, {96, -18}, {112, 34}, {76, 76}, {0, 90}, {-76, 76}, {-112, 34}, {-96, -18}, {-62, -62}});
    // The circle lies inside the head and serves to carry the fur, whose path follows the head's
    // outline; the crown below is made likewise.
    const Shape cheek = furred(circle({60, 30}, 20), path("M 88 -8 C 104 20 104 44 76 66"),
                               {.count = 5, .length = 36, .width = 22, .angle = -56});
    const Shape crown =
        furred(circle({0, -50}, 10), path("M -20 -66 L 14 -67"), {.count = 3, .length = 26, .width = 15, .angle = -55});
    return head.with(cheek).with(cheek.mirrored()).with(crown);
}

/// Draws about its own centre. `raised` is how far its brow is up.
void drawEye(Canvas& canvas, double way, double raised, const CratPose& pose) {
    const Shape ball = oval({}, 28, 24).exact();
    // Lids at 0 put the edge at y -24, the top of the eye, and 1 at 24, the bottom. With lids .42,
    // a brow raised by 1 gives .1 and y -19.2, and one lowered by 1 gives .74 and y 11.5. From .9
    // on the brow has no say, so raising it cannot open a shut eye; the `min` stops a lowered one
    // from pushing the edge below the eye.
    const double lidY = 24 * (2 * std::min(1., pose.lids - .32 * raised * (pose.lids < .9)) - 1);
    canvas.haze(ball.scaled(1.25).moved({0, 4}), stripe, 6, .6);
    canvas.line(sagging({-22, 27}, {22, 27}, 7), stripe, 2.6, .8);
    canvas.cut(ball, gold, .8);
    canvas.within(ball, [&] {
        const Point pupil{pose.gaze.x * 15, pose.gaze.y * 11};
        canvas.glow(pupil + Point{0, 6}, 24, 20, butter, .9);
        canvas.rim(ball, orange, 8, .7, {});
        canvas.flat(strip(polyline({pupil - Point{0, 17}, pupil + Point{0, 17}}), 2, 2, 10).exact(), ink);
        canvas.flat(circle(pupil + Point{-4, 3}, 3).exact(), white);
        Shape lid = sagging({-32, lidY + way}, {32, lidY - way}, 2);
        // Copied before the two upper corners are added, so that the stroke follows the lid's edge
        // and not the closed outline over the top of the eye.
        const Shape lashes = lid;
        lid.contours[0].insert(lid.contours[0].end(), {{32, -40}, {-32, -40}});
        canvas.piece(lid, fur.lighter(.3), {.shade = stripe, .lift = 2, .from = Point{0, lidY}, .to = Point{0, -44}});
        canvas.stroke(lashes, night, 4);
    });
    if (pose.lids > .9) {
        canvas.flat(ball.scaled(1.1, {0, 18}), fur.lighter(.24), .8);
        canvas.line(sagging({-28, 8}, {28, 8}, 9), night, 5.5);
    }
    canvas.at({{0, -29 - 13 * raised}, -way * (5 - 14 * raised)}, [&] {
        const Shape line = sagging({-way * 24, 0}, {way * 24, 0}, -3 - 5 * std::max(0., raised));
        canvas.cut(furred(strip(line, 12, 8, 2), line, {.count = 3, .length = 15, .width = 8, .angle = -way * 28}),
                   dusk, 1.4);
    });
}

void drawWhiskers(Canvas& canvas, Point root, double way, const CratPose& pose) {
    // Whiskers shorten on the side he turns to: at look -.55 the longest is 72.4 on the left and
    // 112 on the right.
    const double length = 112 - 72 * std::max(0., way * pose.look);
    for (int k = 0; k < 3; ++k) {
        const Point start = root + Point{way * 4 * (k % 2), 8 * k - 8};
        if (way * pose.look < .3) canvas.flat(circle(start, 1.9).exact(), slate);
        // Built pointing right and mirrored for the left, which would also reverse the swing of
        // the ears; `way * pose.ears` undoes that.
        const Shape whisker =
            bentLine(length - 9 * k, -14 + 11 * k - 14 * pose.sniff + way * pose.ears, 42 - 30 * pose.sniff);
        canvas.line(whisker.stretched(way, 1).moved(start + Point{way * 5, 0}), snow, 2, .9);
    }
}

void drawSnout(Canvas& canvas, const CratPose& pose) {
    const Point root{46 * pose.look, 44};
    // The square term slows the nose as he nears profile: look .5 takes it to about 96, and 1 to
    // about 154.
    const Point nose{205 * pose.look * (1 - .25 * pose.look * pose.look), 36 - 13 * pose.sniff};
    const Point lips = mix(root, nose, .6) + Point{0, 26};
    const Shape chin = furred(oval(mix(root, lips, .4) + Point{0, 26}, 42, 22),
                              polyline({lips + Point{24, 16}, lips + Point{-10, 18}}).moved({-20 * pose.look, 4}),
                              {.count = 3, .length = 20, .width = 13, .angle = -75});
    canvas.piece(chin, bib, {.shade = lavender, .lift = 1.5});
    // The teeth go on before the muzzle, which covers their tops.
    canvas.piece(box(lips.x - 15, lips.y - 10, 14, 37, 3), cream, {.shade = biscuit, .lift = 1.2});
    canvas.piece(polygon({{lips.x, lips.y - 10},
                          {lips.x + 14, lips.y - 10},
                          {lips.x + 14, lips.y + 19},
                          {lips.x + 8, lips.y + 25},
                          {lips.x, lips.y + 25}}),
                 gold, {.lift = 1.2});

    const Shape muzzle = strip(polyline({root - Point{0, 4}, nose + Point{0, 6}}), 56, 32)
                             .with(oval(mix(root, nose, .22) + Point{0, 4}, 58, 27));
    canvas.cut(muzzle, bib, 2);
    canvas.rim(muzzle, lavender, 14, .75, {0, 1});
    for (const double way : {-1., 1.}) {
        // The side he turns to has the shorter mouth: at look -.55 it reaches 30.5 to the left and
        // 85.5 to the right. The corner's lift is scaled by the reach, so a smile slopes alike on
        // both sides.
        const double reach = 58 + (way * pose.look < 0 ? 50 : -50) * std::abs(pose.look);
        const Point corner{lips.x + way * reach, lips.y - 4 - 17 * pose.smile * reach / 70};
        canvas.line(curve({lips + Point{0, -3}, lips + Point{way * reach * .5, -1 + 3 * pose.smile}, corner}), night,
                    4.2);
        if (way * pose.look < .2)
            canvas.line(arc(corner - Point{way * 6, 0}, 10, 40 - way * 90, 140 - way * 90), night, 3);
    }
    for (const double way : {-1., 1.}) {
        const double spread = 28 + (way * pose.look > 0 ? 34 : -16) * std::abs(pose.look);
        drawWhiskers(canvas, mix(root, nose, .5) + Point{way * spread, 4}, way, pose);
    }
    if (pose.sniff > .3) {
        for (const double t : {.42, .58})
            canvas.line(sagging(mix(root, nose, t) + Point{-3, -27 + 8 * t}, mix(root, nose, t) + Point{5, -11}, -3),
                        slate, 2.4);
    }
    canvas.at(nose, 16 * pose.look, .92 + .14 * pose.sniff, [&] {
        const Shape tip = path("M -21 -6 C -18 -19 18 -19 21 -6 C 20 6 8 16 0 16 C -8 16 -20 6 -21 -6 Z");
        canvas.piece(tip, 0xee8794, {.shade = velvet, .strength = .5});
        canvas.bothSides(0, [&] { canvas.line("M 15 -1 Q 8 0 5 8", wine, 3 + 3 * pose.sniff); });
        canvas.flat(oval({-6, -10}, 8, 3), snow, .75);
    });
}

void drawEarpiece(Canvas& canvas, const CratPose& pose) {
    // Repeats the place and turn of the right ear in `drawEar`; change them together, or the bud
    // leaves the ear.
    const Point bud = Point{68 - pose.look * 16, -40} + Point{8, -14}.rotated(32 + pose.ears);
    const Shape lead = curve({bud, {126, -18}, {134, 30}, {112, 78}});
    Shape::Contour coil;
    // The `<=` takes in the far end of the lead. A step of 34 degrees closes a loop about every
    // 10.6 points, some 14 in all.
    for (int k = 0; k <= 150; ++k) coil.push_back(lead.pointAt(k / 150.) + polar(4.6 * pulse(k, 8, 160), 34 * k));
    canvas.stroke(polyline(coil).exact(), cream, 1.7);
    canvas.piece(circle(bud, 7.5), soot, {.lift = 1});
}

}  // namespace

void drawHead(Canvas& canvas, const CratPose& pose) {
    for (const double way : {-1., 1.}) drawEar(canvas, way, pose);
    const Shape head = skull();
    const double middle = 50 * pose.look;
    canvas.cut(head, fur.lighter(.24), 5);
    canvas.rim(head, stripe, 30, .6);
    canvas.rim(head, lilac, 16, .5, {-.6, -.8});
    canvas.within(head, [&] {
        for (const double x : {-20., 0., 20.}) {
            // Higher points move less with the turn than lower ones (half, .8 and all of
            // `middle`), so the stripes bend round the forehead.
            canvas.flat(strip(curve({{middle * .5 + x * 1.2, -84},
                                     {middle * .8 + x, -64},
                                     {middle + x * .7, -44 - std::abs(x) * .3}}),
                              15, 1),
                        stripe, .85);
        }
        for (const double way : {-1., 1.}) {
            for (const double y : {14., 36.})
                canvas.flat(strip(sagging({way * 130, y + 4}, {way * 78 + middle * .5, y}, -4), 16, 1), stripe, .8);
        }
    });
    for (const double way : {-1., 1.}) {
        // The eye on the side he turns to narrows and moves in: at look -.55 the left one is .835
        // wide at x -59, and the right one full width at x 10.5.
        const double width = 1 - .3 * std::max(0., way * pose.look);
        const Placement place{.at = {middle + way * 38 * width, -10}, .stretch = {width, 1}};
        canvas.at(place, [&] { drawEye(canvas, way, way * pose.brow, pose); });
    }
    drawSnout(canvas, pose);
    drawEarpiece(canvas, pose);
}

}  // namespace art::crat
