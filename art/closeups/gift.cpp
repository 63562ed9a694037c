/*
 * Paints a present from above, wrapped and then open, and saves it with its pressed button as
 * three pictures under one recipe. The drawings are laid out about (0, 0), so ribbons, bow, collar
 * and button share a centre without being told of each other. Later calls cover earlier ones, so
 * the order of calls is the order of stacking. The wrapped and the open box take their paper and
 * ribbon from the same two helpers, and the open box and the pressed picture share one button.
 */
#include "closeups/gift.hpp"

#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Colour wrapping = 0xa860d0;
// The collar shows as a band from 196, where the button ends, to 252. Its middle is 224, the
// radius at which the lettering and rivets are set, so a change to either radius moves that too.
constexpr double collarRadius = 252;
constexpr double buttonRadius = 196;

void drawWrapping(Canvas& c, const Shape& shape, Colour colour) {
    c.piece(shape, colour, {.shade = dusk, .lift = 4});
    pattern(c, shape, {.pitch = 92, .turn = 12}, [&] { c.flat(circle({}, 15), cream, .85); });
    c.within(shape, [&] { c.glow({-200, -220}, 380, 340, lilac, .3); });
    c.spray(shape, night, {-60, -60}, {420, 420}, .5);
    c.rim(shape, night, 46, .6);
    c.rim(shape, lavender, 14, .5, {-.6, -.8});
}

// The shadow grows with `lift`: at 8 it is shifted by 4.8 and 8 and softened by 11.2. It has to be
// painted first, so that the ribbon covers all of it but the edge that sticks out.
void drawSatin(Canvas& c, const Shape& shape, double lift) {
    c.haze(shape.moved({lift * .6, lift}), wine, lift * 1.4, .7);
    c.piece(shape, gold, {.shade = orange, .lift = lift});
    c.rim(shape, rust, 16, .55);
    c.rim(shape, butter, 10, .7, {-.6, -.8});
}

/// From the knot on (0, 0) to the right.
void drawLoop(Canvas& c) {
    drawSatin(c, path("M 0 -18 C 60 -70 150 -120 204 -76 C 240 -40 236 44 196 74 C 140 106 60 60 0 18 Z"), 8);
    c.piece(path("M 30 2 C 90 6 160 24 192 52 C 150 78 84 44 30 2 Z"), rust, {.shade = wine, .lift = 0});
    c.line("M 36 -14 Q 100 -44 150 -48 M 40 -4 Q 110 -14 176 -4", rust, 4, .6);
    c.line("M 120 -76 Q 170 -96 198 -62", snow, 7, .8);
}

// Painted from the back forwards: two tails, a small upright loop, then a loop to each side. They
// all start at (0, 0), where the knot comes last and hides their ends.
void drawBow(Canvas& c) {
    for (const double turn : {58, 128}) {
        c.at({}, turn, 1, [&] {
            drawSatin(c, path("M 0 -20 C 90 -50 170 0 286 -46 L 252 2 L 300 34 C 190 76 100 20 0 20 Z"), 6);
            c.line("M 70 -8 C 130 -4 170 24 236 6", butter, 5, .7);
        });
    }
    c.at({}, -84, .78, [&] { drawLoop(c); });
    c.bothSides(0, [&] { c.at({}, -12, 1, [&] { drawLoop(c); }); });
    drawSatin(c, oval({}, 48, 54, .12), 6);
    c.piece(scalloped(circle({}, 31), 4, 17), red, {.shade = wine});
    c.at({}, 8, 2, [&] { drawAcornCrest(c, butter); });
}

/// Its eyelet is on (0, 0).
void drawLabel(Canvas& c) {
    paper(c, rounded({{-20, -22}, {16, -62}, {250, -62}, {250, 62}, {16, 62}, {-20, 22}}, 6), cream, {.lift = 6});
    c.piece(ring({}, 12, 6), brass, {.lift = 1});
    drawWords(c, "For Pindrel", {134, -32}, {.size = 30, .face = Face::Black}, velvet);
    drawWords(c, "A house-warming\npresent.  V.", {134, 6}, {.size = 23, .face = Face::MediumItalic, .fit = 196}, ink);
}

void drawClosedGift(Canvas& c) {
    drawWrapping(c, box(Rect::around({}, 696, 696), 14), wrapping.lighter(.08));
    for (const double turn : {0, 90}) {
        c.at({}, turn, 1, [&] {
            // At 700 long the ribbon runs 2 past the 696 wide paper at either end, so it seems to
            // fold over the edge.
            drawSatin(c, box(-350, -48, 700, 96), 3);
            for (const double y : {-37, 37}) c.dashes(polyline({{-344, y}, {344, y}}), cream, 2.4, 10, 8, .8);
        });
    }
    // Shared by the label and its string, so that the string ends in the hole wherever the label
    // is put. The string's other end, at (0, -20), is covered by the bow, which must therefore
    // come after it.
    constexpr Point eyelet{82, -214};
    c.at(eyelet, -11, .98, [&] { drawLabel(c); });
    c.stroke(curve({{0, -20}, {34, -130}, {40, -200}, eyelet}), red, 4);
    c.at({}, -5, 1.05, [&] { drawBow(c); });
}

void drawStraw(Canvas& c) {
    Dice dice(4);
    for (const Colour colour : {pine, teal, jade, mint}) {
        for (const Point place : dice.scatter(Rect::around({}, 570, 570), 170)) {
            // Straw centred nearer than 232 would lie mostly under the collar, which is 252 in
            // radius. The 20 lets some be centred beneath the edge and poke out from it.
            if (place.length() < collarRadius - 20) continue;
            const Shape crinkle = path("M -42 0 L -28 -8 L -14 5 L 0 -7 L 14 6 L 28 -6 L 42 2");
            c.at(place, dice.between(0, 180), 1, [&] { c.cut(strip(crinkle, 7, 7), colour, 2); });
        }
    }
}

/// It leaves by a hole in the corner, for the house.
void drawFuse(Canvas& c) {
    // It begins about 240 from the middle, under the collar, and ends at (-326, 320), just past
    // the inside wall at 316. So drawCollar has to follow, to hide the loose end.
    const Shape fuse =
        path("M -170 170 C -250 200 -200 290 -256 290 C -310 290 -296 216 -254 240 C -220 262 -280 316 -326 320");
    c.flat(circle(fuse.pointAt(1), 13), ink);
    // Ink 19 wide under sand 13 wide leaves a dark line of 3 along either side.
    c.stroke(fuse, ink, 19);
    c.cut(strip(fuse, 13, 13), sand, 0);
    c.dashes(fuse, red, 8, 3, 15);
    c.at({262, 276}, -16, 1, [&] {
        paper(c, box(-62, -32, 124, 64, 4), cream, {.lift = 4});
        drawWords(c, "NO\nRETURNS", {0, -12}, {.size = 21, .face = Face::Black, .leading = 1.15}, velvet);
    });
}

void drawCosyHouse(Canvas& c) {
    c.cut(path("M -50 44 L -50 -4 L -68 -4 L 0 -62 L 26 -40 L 26 -58 L 44 -58 L 44 -24 L 68 -4 L 50 -4 L 50 44 Z"),
          cream);
    c.flat(path("M 0 32 C -44 4 -18 -24 0 -4 C 18 -24 44 4 0 32 Z"), red);
    c.line("M 30 -66 q -8 -9 0 -17 q 8 -9 0 -17 M 44 -66 q -8 -9 0 -17 q 8 -9 0 -17", cream, 5);
}

void drawButton(Canvas& c, bool pressed) {
    drawDome(c, buttonRadius, red, pressed, [&] {
        c.at({0, -48}, 0, 1, [&] { drawCosyHouse(c); });
        c.cut(lettering("PRESS", {0, 56}, {.size = 78, .face = Face::Black}).exact(), cream, 2);
    });
}

void drawCollar(Canvas& c) {
    metal(c, circle({}, collarRadius).exact(), gold, {.turn = -40, .lift = 7});
    c.rim(circle({}, collarRadius), bronze, 12, .8);
    const Type type{.size = 28, .face = Face::Black, .tracking = 4};
    engrave(c, letteringAlong("FOR A WARMER HOME", arc({}, 224, 190, 350), type), gold);
    // The arc runs backwards, from 170 to 10, so that the words along the bottom read from left to
    // right and stand upright.
    engrave(c, letteringAlong("PERFECTLY SAFE", arc({}, 224, 170, 10), type), gold);
    for (const double angle : {-12, 8, 28, 152, 172, 192}) rivet(c, polar(224, angle), 8, brass);
}

void drawOpenGift(Canvas& c) {
    drawWrapping(c, box(Rect::around({}, 680, 680), 10), wrapping);
    // Each strip spans 314 to 342, across a wall that lies between 316 and 340. The inside,
    // painted next, trims the 2 that reach too far in.
    for (int turn = 0; turn < 360; turn += 90) c.at({}, turn, 1, [&] { drawSatin(c, box(314, -48, 28, 96), 1); });
    const Shape inside = box(Rect::around({}, 632, 632), 6);
    c.stroke(inside, lilac, 6);
    c.flat(inside, dusk);
    c.rim(inside, night, 50, .9, {-.6, -.8});
    drawStraw(c);
    // The collar's shadow falls on the straw but not on the fuse, which is drawn over it.
    c.haze(circle({8, 12}, collarRadius + 8), night, 12, .8);
    drawFuse(c);
    drawCollar(c);
    drawButton(c, false);
}

}  // namespace

void addGift(Cookbook& cookbook) {
    cookbook.add("closeups/gift", [](Tray& tray) {
        const std::string stem = "images/overlays/gift_box/ExtPT_Gift";
        savePictures(tray, {{stem + "Closed.png", Rect::around({}, 720, 720), drawClosedGift},
                            {stem + "Open.png", Rect::around({}, 721, 720), drawOpenGift},
                            {stem + "Active.png", Rect::around({}, 512, 512), [](Canvas& c) { drawButton(c, true); }}});
    });
}

}  // namespace art
