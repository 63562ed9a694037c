/*
 * Paints the boot, the same boot with a pack on its heel, and its parachute, open or fallen. The
 * boot is built from the inside out, so that its contents sit behind its front. Both parachutes
 * are made of the same number of gores with the same colours, and their cords are drawn before the
 * cloth that covers the ends.
 */
#include "cast/moon_boot.hpp"

#include "kit/paint/materials.hpp"
#include "kit/paint/palette.hpp"

namespace art {

using namespace palette;

namespace {

constexpr int gores = 7;

// Seven gores from 0 to 6 make four red and three cream, with red at both edges.
Colour goreColour(int gore) {
    return gore % 2 == 0 ? red : cream;
}

void drawQuilting(Canvas& canvas) {
    // The rolls are 18 apart, as high as one roll is at its corners, so they meet without a gap.
    for (const double y : {-58, -76, -94}) {
        const Shape roll =
            path("M -33 -11 Q -8 -4 17 -11 C 22 -7 22 3 17 7 Q -8 15 -33 7 C -38 3 -38 -7 -33 -11 Z").moved({0, y});
        canvas.cut(roll, enamel, 1.2);
        canvas.rim(roll, slate, 7, .6);
    }
}

void drawFoot(Canvas& canvas) {
    const Shape foot = path("M -32 -58 L 14 -58 C 16 -48 36 -48 36 -24 L 35 -12 L -34 -12 C -38 -28 -36 -46 -32 -58 Z");
    canvas.cut(foot, enamel);
    canvas.within(foot, [&] {
        canvas.cut(oval({36, -18}, 21, 26), orange, 1);
        canvas.dashes(oval({36, -18}, 17.5, 22.5), cream, .9, 2, 2.6);
    });
    // Shades the toe cap along with the foot, which is why it waits until the cap is on.
    canvas.rim(foot, slate, 10, .55);
    canvas.piece(circle({-14, -32}, 10), red, {.lift = 1});
    canvas.flat(star({-14, -32}, 7, 3).exact(), butter);
}

void drawSole(Canvas& canvas) {
    Shape sole = box(-36, -16, 73, 12, 4);
    // Makes five treads, the last from 24.2 to 35.7, just within the sole. They end at y 0, the
    // ground.
    for (double x = -35; x < 30; x += 14.8) sole = sole.with(box(x, -8, 11.5, 8, 2));
    canvas.piece(sole, teal, {.lift = 1.4});
    canvas.line("M -32 -12 L 33 -12", mint, 1.4, .7);
}

void drawPack(Canvas& canvas) {
    const Shape pack = box(-58, -100, 30, 52, 12);
    canvas.cut(pack, cream);
    stripes(canvas, pack, red, {.pitch = 15, .turn = -12});
    canvas.rim(pack, wine, 8, .5);
    canvas.line("M -50 -50 Q -55 -44 -52 -38", sand, 1.6);
    canvas.cut(ring({-52, -34}, 5, 2.8).exact(), gold, .8);
}

void drawStraps(Canvas& canvas) {
    // The straps run from the pack to the front of the boot, so both must already be painted.
    for (const double y : {-88, -66}) {
        canvas.piece(strip(sagging({-55, y - 1}, {18, y}, 4), 5, 5), walnut, {.lift = 1});
        canvas.stroke(box(-4, y - .5, 8, 8, 1.5).exact(), gold, 1.8);
    }
}

}  // namespace

void drawMoonBoot(Canvas& canvas, const Canvas::Steps& contents) {
    canvas.cut(oval({-8, -112}, 28, 8), rust, 1);
    canvas.flat(oval({-8, -111}, 23, 5.5), peat);
    // Drawn over the dark opening but under foot, quilting and cuff: whatever stands in the boot
    // shows only above its front.
    contents();
    drawFoot(canvas);
    drawSole(canvas);
    drawQuilting(canvas);
    // The cuff hides the front of the opening and the top edge of the highest roll.
    canvas.piece(strip(sagging({-31, -108}, {15, -108}, 5.5), 11, 11, 2), orange, {.shade = rust, .lift = 1.5});
}

void drawParaboot(Canvas& canvas, const Canvas::Steps& contents) {
    drawMoonBoot(canvas, contents);
    drawPack(canvas);
    drawStraps(canvas);
}

void drawParachute(Canvas& canvas, double open) {
    const double halfWidth = mix(16., 110., open);
    const double hem = -mix(138., 160., open);
    const double crown = -250;
    const auto onHem = [&](double gore) {
        const double angle = radians(180 * gore / gores);
        // Part even spacing, part cosine, which narrows the outer gores as on a round canopy.
        // Fully open, the outermost is about 19 wide and the middle one about 42. The sine lifts
        // the middle of the hem by up to 9.
        return Point{-halfWidth * mix(1 - 2 * gore / gores, std::cos(angle), .6), hem - 9 * open * std::sin(angle)};
    };
    const auto seam = [&](double gore) {
        const Point foot = onHem(gore);
        const Point size{foot.x, crown - foot.y};
        // A quarter of a unit circle, stretched to run from the hem at 0 degrees to the crown at
        // 90. All seams therefore meet in one point.
        return arc({}, 1, 0, 90)
            .mapped([&](Point p) {
                return Point{size.x * p.x, foot.y + size.y * p.y};
            })
            .contours[0];
    };
    for (int gore = 0; gore <= gores; ++gore) canvas.stroke(polyline({{}, onHem(gore)}), sand, 1.1, .9);

    Shape canopy;
    for (int gore = 0; gore < gores; ++gore) {
        // The outline goes along the hem from right to left, up the left seam, and down the right
        // one reversed. In another order it would cross itself.
        Shape::Contour outline = sagging(onHem(gore + 1), onHem(gore), -8 * open).contours[0];
        const Shape::Contour left = seam(gore);
        const Shape::Contour right = seam(gore + 1);
        outline.insert(outline.end(), left.begin(), left.end());
        outline.insert(outline.end(), right.rbegin(), right.rend());
        canvas.cut(blob(outline), goreColour(gore), 1);
        canopy = canopy.with(polygon(outline));
    }
    // Shades the joined canopy once, so the shadow follows its outer edge and not every seam.
    canvas.rim(canopy, wine, 26, .45);
    canvas.cut(oval({0, crown + 2}, 4 + 7 * open, 4), gold, 1);
}

void drawFallenParachute(Canvas& canvas) {
    constexpr Point crown{-75, -9};
    constexpr Point pack{54, -56};
    const Shape hem = curve({{-6, -42}, {14, -27}, {26, -2}});
    // The 1. keeps the division from being done in whole numbers, which would put all cords but
    // the last at the start of the hem.
    for (int gore = 0; gore <= gores; ++gore)
        canvas.stroke(sagging(hem.pointAt(1. * gore / gores), pack, 14 - gore), sand, 1, .9);

    // Each gore slumps over the one behind it, with a last pocket of air in it.
    for (int gore = 0; gore < gores; ++gore) {
        const Point end = hem.pointAt((gore + .3) / gores);
        // Falls from 13 to -1.4, so the gores behind puff up and the front one lies flat.
        const double billow = 13 - 2.4 * gore;
        const Shape fold = strip(curve({crown, mix(crown, end, .36) + Point{0, -billow},
                                        mix(crown, end, .68) + Point{0, gore % 3 * 1.5 - billow / 3}, end}),
                                 4, 9, 8);
        canvas.piece(fold, goreColour(gore), {.shade = wine, .strength = .4, .lift = 1.2});
    }
    // Covers the point where all the folds begin.
    canvas.cut(oval(crown, 4, 7), gold, 1);
}

}  // namespace art
