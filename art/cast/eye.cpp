/*
 * Turns an `Expression` into one eye and its brow. The ball is first filled with fur colour as the
 * closed lid, and the white and pupil are then painted only below the lid's edge. A smiling cheek
 * cuts into the whole from below. `inward` mirrors the slant of lid and brow, so a pair of eyes
 * can share one expression.
 */
#include "cast/eye.hpp"

#include "kit/paint/palette.hpp"

namespace art {

using namespace palette;

namespace {

void drawEyeball(Canvas& canvas, const Eye& eye, const Shape& ball, const Expression& face) {
    canvas.cut(ball, white, .9);
    canvas.within(ball, [&] {
        // Full alarm shrinks the pupil to .48 of its size while the ball around it grows by .14.
        const double size = 1 - .52 * face.alarm;
        // At a full sideways gaze the pupil reaches .4 + .7 = 1.1 of `rx`, so it needs the clip to
        // the ball.
        const Point pupil{face.gaze.x * eye.rx * .4, face.gaze.y * eye.ry * .4};
        const Point radius = Point{eye.rx * .7, eye.ry * .68} * size;
        canvas.flat(oval(pupil, radius.x, radius.y).exact(), walnut);
        canvas.flat(oval(pupil - Point{0, .7}, radius.x * .86, radius.y * .83).exact(), ink);
        canvas.flat(circle(pupil + Point{-.3 * radius.x, -.4 * radius.y}, 2.8 * size).exact(), white);
        canvas.flat(circle(pupil + Point{.4 * radius.x, .38 * radius.y}, 1.2 * size).exact(), white, .9);
    });
}

}  // namespace

void drawEye(Canvas& canvas, const Eye& eye, const Expression& face) {
    if (face.lids > .88) {
        // Without joy the shut eye sags by 5; from a joy of .625 on it arches by 7 the other way.
        const double bow = mix(5., -7., std::min(1., face.joy * 1.6));
        canvas.line(sagging({-eye.rx * .85, 3}, {eye.rx * .85, 3}, bow).exact(), peat, 3);
        return;
    }
    const Shape ball = oval({}, eye.rx, eye.ry).scaled(1 + .14 * face.alarm).exact();
    // With `ry` 14, lids at 0 put the edge at -15.4, just above the ball, and lids at .5 at -1.4.
    const double lidY = eye.ry * (2 * face.lids - 1.1 - face.alarm * .3);
    // Worry raises the end of the lid that lies nearer the other eye; negative worry lowers it.
    const double slant = -face.worry * eye.inward * 3;
    const Shape lidEdge = sagging({-14, lidY + 2 - slant}, {14, lidY + 2 + slant}, 5 * face.lids - 3).exact();
    const Shape cheek = oval({0, eye.ry * (2.15 - .75 * face.joy)}, eye.rx * 1.7, eye.ry).exact();
    Shape open = lidEdge;
    // Closes the lid's edge into the area below it. It reaches 14 to each side and down to 20,
    // which covers an alarmed ball only while `rx` and `ry` keep to 12 and 14.
    open.contours[0].insert(open.contours[0].end(), {{14, 20}, {-14, 20}});
    canvas.outside(cheek, [&] {
        canvas.flat(ball, mix(eye.fur, eye.fur.shaded(), .3));
        canvas.within(open, [&] { drawEyeball(canvas, eye, ball, face); });
        canvas.stroke(ball, cocoa, .8, .45);
        canvas.within(ball.scaled(1.06), [&] { canvas.stroke(lidEdge, peat, 1.8); });
    });
}

void drawBrow(Canvas& canvas, const Eye& eye, const Expression& face) {
    const Point place{-eye.inward * 1.5 - (eye.inward < 0 ? 4 : 0), -eye.ry - 5 - 3.5 * face.brows};
    canvas.at(place, -eye.inward * (24 * face.worry - 2), 1, [&] {
        canvas.cut(strip(sagging({-eye.rx * .55, 0}, {eye.rx * .55, 0}, -1.8).exact(), 2.6, 2.6, 1.8), cocoa, .6);
    });
}

}  // namespace art
