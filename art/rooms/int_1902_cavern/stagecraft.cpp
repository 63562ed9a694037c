/*
 * Supplies the rock, plants, hung scenery, lights, cards and drapes from which the room is put
 * together. No state is kept between calls: where chance shapes a thing, its dice are seeded from
 * the place where it stands, so a thing drawn again in one place looks the same, and one that is
 * moved may change its form. Rock is built in layers, with boulders inside a crag and single
 * dripstones along a line. Hung things paint their rope first and then cover its end.
 */
#include "rooms/int_1902_cavern/stagecraft.hpp"

#include "kit/paint/paint.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

// The seed is a whole number, so (300, 1000) gives 15100, and moves too small to change it keep
// the pattern. Different places can share a seed, as (13, 0) and (0, 7) do. Without `abs`, a
// negative sum could not be turned into an unsigned number with a defined result.
Dice diceAt(Point place) {
    return Dice(static_cast<std::uint64_t>(std::abs(place.x * 7 + place.y * 13)));
}

// `top` is a height in the caller's coordinates, not a length. The dark line, wider and 1 to the
// right, sets the rope off from a pale background.
void drawRope(Canvas& c, Point end, double top) {
    c.stroke(polyline({{end.x + 1, top}, end + Point{1, 0}}), black, 2.4, .5);
    c.stroke(polyline({{end.x, top}, end}), grey(.75), 1.4);
}

// Takes the crag's dice by reference, so that each boulder goes on with new throws instead of
// repeating the last one's shape.
void drawBoulder(Canvas& c, Dice& dice, double tone, double size) {
    std::vector<Point> corners;
    // Seven corners 51 degrees apart nearly close the circle, and the spread is small enough to
    // keep them in order, so the outline does not cross itself.
    for (int corner = 0; corner < 7; ++corner)
        corners.push_back(polar(size * dice.between(.55, .8), corner * 51 + dice.spread(16)));
    const Shape boulder = rounded(corners, size * .1);
    c.cut(boulder, grey(tone), 4);
    c.within(boulder, [&] {
        const Point peak{-size * .12, -size * .2};
        // Facets run from the peak to twice the distance of the corners, and the clip trims them
        // to the boulder. Corners 3 to 5 face the light at the upper left, the others the shade,
        // and the base tone shows between.
        c.flat(polygon({peak, corners[3] * 2, corners[4] * 2, corners[5] * 2}), grey(tone * 1.35 + .03), .8);
        const Shape shade = polygon({peak, corners[6] * 2, corners[0] * 2, corners[1] * 2, corners[2] * 2});
        c.flat(shade, grey(tone * .74), .8);
        c.within(shade, [&] {
            for (double x = -size; x < size; x += 6.5)
                c.line(polyline({{x + 14, -size * dice.between(0, .4)}, {x - 14, size * .7}}), grey(tone * .35), 1.8,
                       .7);
        });
    });
}

}  // namespace

void drawCrag(Canvas& c, const Shape& shape, double tone, double size) {
    // Grown so that boulders centred just outside the shape can still fill its edge.
    const Rect bounds = shape.bounds().grown(size * .3);
    Dice dice = diceAt(bounds.centre());
    c.cut(shape, grey(tone * .7), 6);
    c.within(shape, [&] {
        // Follows the bounding box, not the shape: a crag 300 by 100 at size 40 grows to 324 by
        // 124 and gets 42 boulders. A long slanting shape therefore pays for many that are clipped
        // away.
        const int count = static_cast<int>(bounds.width * bounds.height / (size * size) * 1.7);
        for (const Point place : dice.scatter(bounds, count)) {
            const double own = tone * dice.between(.82, 1.15);
            const double bulk = size * dice.between(.7, 1.2);
            c.at({.at = place, .stretch = {1.1, .9}}, [&] { drawBoulder(c, dice, own, bulk); });
        }
    });
    // The rims come after the boulders, to bind them into one mass lit from the upper left.
    c.rim(shape, grey(tone * .25), size * .45, .7, {.6, .8});
    c.rim(shape, grey(tone + .35), 7, .8, {-.6, -.8});
}

// A negative length makes the stone grow upward, which is why sizes taken from it use `abs`.
void drawDripstone(Canvas& c, Point root, double length, double width, double tone) {
    Dice dice = diceAt(root);
    const double bend = dice.spread(width * .15);
    std::vector<Point> edge;
    for (int step = -8; step <= 8; ++step) {
        // Runs from 0 at the root to 1 at the tip and back, so one loop goes down the left side
        // and up the right. Half way along a stone 40 wide, the half width is about 9.8 before
        // chance.
        const double along = 1 - std::abs(step) / 8.;
        const double half = width / 2 * std::pow(1 - along, 1.15) * dice.between(.85, 1.1) + width * .02;
        edge.push_back(root + Point{(step < 0 ? -half : half) + bend * along, length * along});
    }
    const Shape stone = rounded(edge, std::abs(length) / 20);
    c.cut(stone, grey(tone), 3);
    c.within(stone, [&] {
        // Dividing by the length keeps the rings 8 to 20 apart on long and short stones alike.
        for (double along = .08; along < .9; along += dice.between(8, 20) / std::abs(length)) {
            const Point middle = root + Point{0, length * along};
            c.line(sagging(middle - Point{width * dice.between(0, .3), 0}, middle + Point{width / 2, -3}, 4),
                   grey(tone * .45), 2, .7);
        }
    });
    c.rim(stone, grey(tone * .25), width * .3, .8, {1, 0});
    // The cap on the width keeps a thin stone from turning all light: at a width of 20 the rim is
    // 2.4.
    c.rim(stone, grey(tone + .35), std::min(7., width * .12), .8, {-1, 0});
}

// The length must not be 0, because the gap between roots is .26 of it. Its sign passes on to each
// stone.
void drawDripstones(Canvas& c, const Shape& along, double length, double tone) {
    Dice dice = diceAt(along.pointAt(0));
    for (const Point root : along.points(std::abs(length) * .26)) {
        // Squaring the throw favours short stones: a throw of .5 gives .44 of the full length, not
        // .63.
        const double share = .25 + .75 * std::pow(dice.between(0, 1), 2);
        const double own = tone * dice.between(.8, 1.2);
        drawDripstone(c, root + Point{dice.spread(6), 0}, length * share, std::abs(length) * (.22 + share * .2), own);
    }
}

void drawFern(Canvas& c, Point root, double size, double tone) {
    Dice dice = diceAt(root);
    // The outer fronds come first and the nearly upright one last, in front. The more a frond
    // leans the shorter it is, down to .55 of the size before chance.
    for (const double lean : {-1., .9, -.45, .5, .05}) {
        const double height = size * (1 - .45 * std::abs(lean)) * dice.between(.85, 1.1);
        const Shape rib =
            curve({root, root + Point{lean * size * .25, -height * .7}, root + Point{lean * size * .7, -height}});
        c.cut(tufted(strip(rib, 2, 1, size * .13), size * .06, size * .09), grey(tone * dice.between(.8, 1.2)));
        c.line(rib, grey(tone + .25), 1.6);
    }
}

void drawHungStar(Canvas& c, Point centre, double radius, double ropeTop) {
    drawRope(c, centre, ropeTop);
    c.glow(centre, radius * 2.4, radius * 2.4, white, .4);
    c.at(centre, diceAt(centre).spread(14), 1, [&] {
        c.cut(star({}, radius, radius * .45), grey(.96), 4);
        // Darkens one half of each point, from its tip to the next notch, which gives the star a
        // fold. The .45 must match the star's own inner radius.
        for (int point = 0; point < 5; ++point)
            c.flat(polygon({{}, polar(radius, 72 * point - 90), polar(radius * .45, 72 * point - 54)}), grey(.55));
    });
}

void drawHungCloud(Canvas& c, Point centre, double width, double ropeTop) {
    // Outside the scaling below, so that ropes keep their thickness whatever the cloud's width.
    for (const double side : {-.28, .28}) drawRope(c, centre + Point{side * width, 0}, ropeTop);
    // The puffs below span 200, from -97 to 103, so this scale brings them to the width asked for.
    c.at(centre, 0, width / 200, [&] {
        for (const auto& [place, radius] :
             {std::pair{Point{-12, -16}, 40.}, {{42, -6}, 32.}, {{-62, 2}, 28.}, {{78, 10}, 20.}, {{-4, 12}, 30.}}) {
            c.piece(oval(place, radius * 1.25, radius * .8), grey(.93), {.shade = grey(.45), .lift = 3});
            c.line(arc(place, radius * .42, 150, 400), grey(.5), 2.4, .8);
        }
    });
}

// Drawn about (0, 0) and without a rope, unlike the star, the cloud and the bat, so the caller has
// to place it.
void drawCrescent(Canvas& c) {
    c.glow({}, 170, 170, white, .4);
    const Shape face = path(
        "M 20 -80 C -100 -70 -100 84 34 78 Q 56 72 66 56 Q 20 66 -2 36 L 6 26 L -8 22 L -8 14 "
        "L 14 8 L -12 -16 Q -12 -56 20 -80 Z");
    c.piece(face, grey(.95), {.shade = grey(.45), .lift = 5});
    c.line("M -44 -18 Q -34 -6 -22 -16 M -46 -32 Q -36 -40 -24 -34 M -8 22 Q -24 26 -32 16", grey(.15), 3);
    c.glow({-42, 8}, 14, 12, grey(.5), .7);
    const Shape nightcap = path("M -50 -50 C -30 -104 50 -112 70 -52 C 50 -72 24 -74 2 -52 Q -22 -62 -50 -50 Z");
    c.piece(nightcap, grey(.85));
    stripes(c, nightcap, grey(.2), {.pitch = 18, .turn = 60});
    c.piece(tufted(circle({70, -46}, 8), 3, 5), white);
}

void drawBat(Canvas& c, Point centre, double turn, double ropeTop) {
    drawRope(c, centre, ropeTop);
    c.at(centre, turn, 1, [&] {
        // Only the right half is described, with its inner edge on the axis about which it is
        // mirrored.
        c.bothSides(0, [&] {
            c.cut(path("M 0 -4 Q 18 -26 48 -14 Q 36 -8 38 4 Q 26 -2 22 10 Q 12 2 0 14 Z"), grey(.06));
            c.cut(path("M 0 -10 L 8 -22 L 10 0 L 0 16 Z"), grey(.06), 0);
            c.flat(circle({4, -5}, 2.8), white);
        });
    });
}

void drawSandbag(Canvas& c, Point centre, double ropeTop) {
    drawRope(c, centre, ropeTop);
    c.at({centre}, [&] {
        cloth(c, path("M -10 -38 L -5 -26 C -34 -4 -30 30 0 30 C 30 30 34 -4 5 -26 L 11 -38 Z"), grey(.5));
        c.stroke(path("M -7 -26 H 7"), grey(.1), 3);
        c.flat(lettering("10", {0, 8}, {.size = 19, .face = Face::Black}), grey(.15));
    });
}

void drawFootlight(Canvas& c, Point foot) {
    c.glow(foot - Point{0, 22}, 74, 40, white, .6);
    const Shape shell = scalloped(oval(foot, 25, 19), 3, 11);
    c.cut(strip(shell, 3, 3), white, 0);
    c.flat(shell, grey(.08));
    // Angles from 200 to 340 point upward here, so the six ribs fan out over the top half of the
    // shell.
    for (int rib = 200; rib < 350; rib += 28) c.line(polyline({foot, foot + polar(20, rib)}), grey(.5), 2);
}

void drawTitleCard(Canvas& c, const Placement& place, const std::string& words) {
    const Shape letters = lettering(words, {}, {.size = 18, .face = Face::Black, .leading = 1.15, .tracking = 1.5});
    // The card is sized from its words: letters 100 by 20 give a frame of 120 by 40 and a card of
    // 132 by 52.
    const Rect inside = letters.bounds().grown(10);
    c.at(place, [&] {
        c.cut(box(inside.grown(6), 3), grey(.07), 4);
        c.stroke(box(inside.grown(2)).exact(), grey(.9), 1.4);
        c.stroke(box(inside.grown(-1.5), 8).exact(), grey(.9), .7);
        for (const Point corner : {inside.at(0, 0), inside.at(1, 0), inside.at(0, 1), inside.at(1, 1)})
            c.flat(star(corner, 5, 1.8, 4).exact(), white);
        c.flat(letters, grey(.95));
    });
}

void drawDrape(Canvas& c, double width, double height) {
    constexpr int folds = 6;
    // From the outermost fold inward, so that each pleat laps over the one outside it.
    for (int fold = folds; fold >= 0; --fold) {
        const double x = width * fold / folds;
        // The folds gather toward the tie at .72 of the height and open again below: at a width of
        // 170 the outermost goes from 170 to 34 and then to 51.
        const Shape line = curve({{x, 0}, {x * .75, height * .36}, {x * .2, height * .72}, {x * .3, height}});
        // Half as wide again at the top as the space between folds, so that no gap shows there.
        const Shape pleat = strip(line, width / folds * 1.5, width / folds * .6);
        c.piece(pleat, grey(.2), {.shade = black, .lift = 3});
        c.rim(pleat, black, 16, .8, {1, .3});
        c.line(line.part(.05, .68).moved({-5, 0}), grey(.55), 4, .6);
    }
    // Last, so that the tie and its tail lie over all the gathered pleats.
    c.cut(strip(sagging({-8, height * .7}, {width * .27, height * .72}, 6), 7, 7), grey(.85));
    c.piece(path("M 0 0 L -8 38 H 10 L 4 0 Z").moved({width * .26, height * .73}), grey(.85));
}

}  // namespace art::cavern
