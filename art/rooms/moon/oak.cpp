/*
 * Paints a great tree with its foot at y 0, in layers from far leaves through wood and knots to
 * near leaves. The wood is one shape, joined from the trunk and the boughs, and it also serves as
 * the mask for the grain and shading. `drawTrimmings` adds the lights, windows and initials in the
 * same coordinates and has to follow `draw`, or the tree would cover them. Dice are seeded in the
 * outer functions and passed by reference to the helpers, so a change to one clump or furrow
 * alters those drawn after it.
 */
#include "rooms/moon/oak.hpp"

#include "cast/squirrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"

namespace art::oak_tree {

using namespace palette;

namespace {

constexpr Colour bark = 0x7d4c38;

// A branch as path data for its middle line, running outwards, with its width at the root and at
// the tip. The root has to lie inside the trunk or another bough, or the branch would float loose.
struct Bough {
    const char* spine;
    double from;
    double to;
};

constexpr Bough boughs[] = {
    {"M -520 -520 C -560 -620 -640 -640 -700 -760", 50, 24},
    {"M -780 -500 C -850 -460 -900 -480 -960 -450", 26, 8},
    {"M -70 -330 C -220 -520 -380 -440 -520 -510 C -660 -570 -760 -470 -900 -560 Q -980 -610 -1080 -600", 150, 18},
    {"M 70 -340 C 220 -520 420 -470 560 -560 Q 760 -600 960 -640", 150, 22},
    {"M -40 -380 C -110 -560 -260 -600 -330 -820", 150, 56},
    {"M 40 -380 C 90 -560 40 -680 160 -900", 170, 70},
};

Shape trunk() {
    return path(
        "M -400 -8 C -290 -30 -214 -70 -196 -170 C -186 -260 -160 -320 -200 -420 L -90 -470 L -10 -440 L 110 -480 L "
        "200 "
        "-420 C 170 -320 190 -250 204 -170 C 220 -70 300 -30 420 -6 Q 330 6 250 -6 Q 190 10 120 -2 L -120 -2 Q -170 "
        "12 -230 -8 Q -300 6 -400 -8 Z");
}

void drawFurrow(Canvas& c, const Shape& line, Dice& dice) {
    // Breaks the line into strokes: one from .05 to .25 is followed by the next at .27 to .31. `t`
    // jumps to the stroke's end before the loop adds the gap, and `end` stops at 1 so that no
    // stroke overruns the line.
    for (double t = dice.between(0, .1); t < .95; t += dice.between(.02, .06)) {
        const double end = std::min(1., t + dice.between(.12, .3));
        const Shape furrow = line.part(t, end).moved({dice.spread(4), 0});
        // The lighter line lies 4 left and 2 up, under the dark one, and makes the groove look cut
        // in.
        c.line(furrow.moved({-4, -2}), oak, dice.between(3, 7), .45);
        c.line(furrow, peat, dice.between(2.5, 6), .55);
        t = end;
    }
}

void drawWood(Canvas& c) {
    Dice dice(3);
    Shape all = trunk();
    // The power of .7 takes off more width near the root. The bough that goes from 150 to 18 is
    // about 69 wide at half its length, where an even taper would leave 84.
    for (const auto& [spine, from, to] : boughs)
        all = all.with(strip(path(spine), [&](double t) { return mix(from, to, std::pow(t, .7)); }));
    c.cut(all, bark, 4);
    c.within(all, [&] {
        for (const auto& [spine, from, to] : boughs) {
            const Shape line = path(spine);
            // Five lines of grain, from -.4 to .4 of the width; the limit of .45 leaves room for
            // rounding. Each is set off at right angles to the spine by the same taper as the
            // outline, and the two formulas have to agree for the grain to stay on the wood.
            for (double across = -.4; across < .45; across += .2) {
                Shape::Contour grain;
                for (double t = .1; t <= 1; t += .04)
                    grain.push_back(line.pointAt(t) +
                                    polar(across * mix(from, to, std::pow(t, .7)), line.angleAt(t) + 90));
                drawFurrow(c, curve(grain), dice);
            }
        }
        for (double across = -1; across <= 1; across += .095) {
            // Added at one height and taken away at the next, so that the lines waver without
            // drifting to one side.
            const double wander = dice.spread(9);
            drawFurrow(c,
                       curve({{across * 340, 0},
                              {across * 214, -80},
                              {across * 182 + wander, -200},
                              {across * 160 - wander, -320},
                              {across * 180, -430}}),
                       dice);
        }
    });
    c.spray(all, 0x3a2030, {-60, 0}, {260, 0}, .6);
    // Kept inside the outline, since the soft edges would otherwise spill onto the sky.
    for (const char* hollow :
         {"M -70 -480 Q -110 -400 -150 -300", "M 0 -470 Q 10 -400 -6 -340", "M 110 -490 Q 130 -420 150 -380",
          "M -150 -120 Q -170 -40 -230 -8", "M 160 -130 Q 180 -40 250 -6"})
        c.within(all, [&] { c.haze(strip(path(hollow), 8, 4, 22), peat, 9, .6); });
    c.rim(all, peat, 60, .75, {1, .7});
    c.rim(all, ginger, 16, .55, {-1, -.3});
    c.spray(all, 0x2c2230, {0, -400}, {0, -720}, .7);
}

/// `lit` is how much of the lanterns' light reaches it.
void drawClump(Canvas& c, Point centre, double radius, Colour leaf, double lit, Dice& dice) {
    const Shape heart = oval(centre, radius, radius * .56, .35);
    const Shape clump = scalloped(heart, 12, 34);
    c.cut(clump, leaf.darker(.4), 5);
    c.rim(clump, spruce.darker(.3), radius * .42, .7);
    // Leaves along the edge come first, with the inner ones over them. Scattering goes by area, so
    // a radius of 200 gets 266 tries and one of 100 gets 66; those that fall outside the oval are
    // dropped.
    std::vector<Point> places = heart.points(24);
    for (const Point place : dice.scatter(heart.bounds(), static_cast<int>(radius * radius / 150)))
        if (heart.contains(place)) places.push_back(place);
    for (const Point place : places) {
        // For a radius of 200, a leaf 112 below the centre has a light of about .8 before the
        // random part, and one 112 above falls just under 0 and is clamped.
        const Point out = place - centre;
        // The lanterns light it from below.
        const double light = std::clamp(.35 + (out.y * .8 - out.x * .15) / radius + dice.spread(.25), 0., 1.);
        // Leaves point away from a spot .8 of the radius above the centre, so they fan out and
        // droop; one right at the centre hangs straight down.
        const double turn = (out + Point{0, radius * .8}).angle() + dice.spread(30);
        c.at(place, turn, dice.between(.7, 1.05),
             [&] { drawLeaf(c, mix(leaf.darker(.3), mix(leaf, mustard, lit), light)); });
    }
}

void drawFarLeaves(Canvas& c) {
    Dice dice(1);
    // Sixteen spokes, from 184 to 349 degrees, fan over the upper half. On each the outermost
    // clump is drawn first and the inner ones overlap it.
    for (double angle = 184; angle < 360; angle += 11) {
        for (const double reach : {1., .62, .25}) {
            const Point spoke = polar(reach, angle);
            drawClump(c, {spoke.x * 960 - 40, spoke.y * 640 - 640}, dice.between(160, 210), 0x193640, .14, dice);
        }
    }
}

void drawNearLeaves(Canvas& c) {
    Dice dice(2);
    for (const Point centre : {Point{-60, -1200},
                               {-420, -1120},
                               {330, -1130},
                               {-720, -940},
                               {640, -950},
                               {-250, -960},
                               {130, -940},
                               {880, -740},
                               {480, -760},
                               {-500, -790},
                               {-880, -740},
                               {-170, -760},
                               {190, -700}})
        drawClump(c, centre, dice.between(190, 230), 0x2f6048, .42, dice);
    // Smaller, brighter clumps go on last, around the boughs where the lanterns hang.
    for (const Point centre : {Point{-1100, -600}, {-690, -640}, {-400, -620}, {-960, -476}, {300, -520}, {700, -590}})
        drawClump(c, centre, dice.between(84, 124), 0x467448, .62, dice);
}

void drawGnarls(Canvas& c) {
    for (const auto& [centre, turn] : {std::pair{Point{-290, -462}, 8.},
                                       {{-590, -528}, 10.},
                                       {{-150, -520}, 52.},
                                       {{-142, -226}, 94.},
                                       {{214, -62}, 50.}}) {
        c.at(centre, turn, 1, [&] {
            c.piece(path("M -40 0 Q 0 -30 40 0 Q 0 28 -40 0 Z"), bark, {.shade = peat, .lift = 1.5});
            c.stroke(oval({}, 17, 9, .2), oak, 2, .7);
            c.flat(oval({1, 0}, 10, 5, .3), peat);
        });
    }
    for (const char* root : {"M -150 -150 C -170 -70 -200 -30 -270 4", "M 140 -130 C 150 -60 170 -24 220 8"}) {
        // The root is 2 wide at both ends and swells to 46 at about .63 of its length, since the
        // power of 1.5 pushes the bulge towards the foot.
        const Shape buttress =
            strip(path(root), [](double t) { return 2 + 44 * std::sin(radians(180 * std::pow(t, 1.5))); });
        c.within(trunk(), [&] { c.haze(buttress, clay, 8, .4); });
        c.line(path(root).moved({22, 0}).part(.1, .85), peat, 7, .5);
    }
}

/// He carved it himself.
void drawInitials(Canvas& c) {
    const Shape heart = path("M 0 28 C -52 -6 -22 -42 0 -16 C 22 -42 52 -6 0 28 Z");
    c.flat(heart, biscuit.darker(.2));
    c.rim(heart, peat, 4, .8, {-.6, -1});
    c.flat(lettering("V+V", {0, -2}, {.size = 16, .face = Face::Black, .jitter = 1}), cocoa);
}

void drawKnotWindow(Canvas& c, Point centre, double radius) {
    c.glow(centre, radius * 3.2, radius * 3.2, gold, .45);
    // The window is drawn for a radius of 30 and scaled from there. Those right of the middle are
    // mirrored.
    c.at({.at = centre, .scale = radius / 30, .mirror = centre.x > 0}, [&] {
        c.piece(oval({}, 40, 46, .25), oak, {.lift = 3});
        const Shape glass = oval({}, 29, 35, .12);
        c.piece(glass, butter, {.shade = orange, .lift = 0});
        c.within(glass, [&] {
            // The heavy tint leaves little more than a silhouette against the lit pane, and the
            // glass clips it.
            c.tinted(cocoa, .92, [&] { c.at({4, 38}, 0, .44, [&] { drawSquirrel(c, {}, {.helmet = false}); }); });
        });
        c.rim(glass, cocoa, 5, .7, {-.5, -1});
        wood(c, box(-36, 33, 72, 9, 3), clay);
    });
}

}  // namespace

void draw(Canvas& c) {
    drawFarLeaves(c);
    drawWood(c);
    drawGnarls(c);
    drawNearLeaves(c);
}

void drawTrimmings(Canvas& c) {
    c.at({142, -186}, 8, 1, [&] { drawInitials(c); });
    drawKnotWindow(c, {-104, -346}, 31);
    drawKnotWindow(c, {112, -322}, 25);
    drawKnotWindow(c, {66, -520}, 26);
    // Follows the boughs by eye and is not worked out from `boughs`, so moving a bough means
    // moving this too.
    const Shape lowBoughs = curve({{-1120, -570},
                                   {-880, -540},
                                   {-600, -520},
                                   {-330, -460},
                                   {-180, -430},
                                   {40, -450},
                                   {220, -450},
                                   {560, -550},
                                   {960, -630}});
    // Nine swags, each starting where the last one ended: 0 to 1/9, 1/9 to 2/9 and so on to the
    // tip.
    for (int swag = 0; swag < 9; ++swag)
        drawFairyLights(c, sagging(lowBoughs.pointAt(swag / 9.), lowBoughs.pointAt((swag + 1) / 9.), 44));
    for (const double y : {-700, -900, -1100}) {
        // The strings draw in with the crown: 1025 to each side at y -700, 775 at -900 and 525 at
        // -1100.
        const double half = 1900 + y * 1.25;
        for (const double side : {-1, 1}) drawFairyLights(c, sagging({side * half, y}, {-40, y - 50}, 70), 1.2);
    }
    Dice dice(4);
    // The jump from .41 to .67 keeps lanterns away from the trunk and its windows.
    for (const double along : {.075, .15, .22, .29, .355, .41, .67, .76, .86, .95}) {
        const double drop = dice.between(90, 190);
        drawLantern(c, lowBoughs.pointAt(along), drop, dice.between(.9, 1.3));
    }
}

// Grows from (0, 0) along x, which `drawClump` relies on when it turns a leaf about its stalk.
void drawLeaf(Canvas& c, Colour colour) {
    const Shape leaf =
        path("M 0 0 Q 6 -11 12 -5 Q 19 -17 25 -7 Q 34 -14 36 -5 Q 52 0 36 5 Q 34 14 25 7 Q 19 17 12 5 Q 6 11 0 0 Z");
    c.cut(leaf, colour, 1.4);
    c.flat(polygon({{0, -.8}, {38, 0}, {0, .8}}).exact(), colour.darker(.35));
}

}  // namespace art::oak_tree
