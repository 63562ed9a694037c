/*
 * Paints the hatch's backdrop, the wheel that turns in front of it, a mask for its dials and its
 * lamp in three states, and registers them as one recipe. The backdrop is laid out in screen
 * coordinates, the wheel and all its parts about the wheel's own centre. Dials and lamp can also
 * be drawn alone, and keep the wheel's coordinates, so that letters and lights land where the
 * wheel has room for them. The radii and the lamp's place are shared constants, because
 * neighbouring parts are sized to overlap or to fit into each other.
 */
#include "closeups/hatch.hpp"

#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_crater/finds.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect screen{1024, 768};
constexpr double rimOutside = 358;
constexpr double rimInside = 290;
constexpr double rimMiddle = (rimOutside + rimInside) / 2;
constexpr double bossRadius = 222;
constexpr int dialCount = 7;
constexpr Point lamp{0, -68};
constexpr Rect window = Rect::around({}, 46, 76);

// The dials stand 54 apart, from -163 for dial 0 to 161 for dial 6. The middle one is therefore at
// -1, which is why the brass plate behind them is centred there and not on 0.
Point dialCentre(int dial) {
    return {-163 + 54 * dial, 0};
}

// The wheel's centre is 96 higher on a wide screen. The lid is a tall oval half-way between the two, so that it is
// not seen to be off centre on either.

constexpr Point lidCentre{512, 336};

// A positive margin grows the lid and a negative one shrinks it. With 74 the sides reach from 2 to
// 1022, just inside the screen's 1024, while top and bottom run off it.
Shape lidOutline(double margin) {
    return oval(lidCentre, 436 + margin, 520 + margin);
}

// Worked from the outside in. Each smaller oval covers the middle of the one before and leaves a
// band of it: the iron frame from 74 to 42, the stripes from 42 down to the dark gap round the
// lid.
void drawLid(Canvas& c) {
    metal(c, lidOutline(74), iron, {.turn = 80, .lift = 6});
    rivets(c, lidOutline(58), 64, 6, steel);
    drawHazardStripes(c, lidOutline(42), 60);
    c.haze(lidOutline(8), ink, 6, .9);
    const Shape lid = lidOutline(0);
    metal(c, lid, amber, {.turn = 80, .lift = 3});
    c.within(lid, [&] {
        Dice dice(8);
        for (const Point stain : dice.scatter({80, 0, 870, 760}, 26))
            c.haze(strip(polyline({stain, stain + Point{0, dice.between(40, 110)}}), 16, 3), rust, 6, .5);
        c.spray(lid, clay, {400, 200}, {1000, 800}, .6);
        c.haze(lidOutline(-130), cocoa, 70, .85);
    });
    c.stroke(lid, silver, 7);
    rivets(c, lidOutline(-24), 62, 8, brass);
}

// Drawn for the right-hand side only and mirrored about x 512 by the caller. It starts at 500, so
// that the two halves overlap in the middle and show no gap.
void drawBolt(Canvas& c, double y) {
    metal(c, box(500, y - 17, 496, 34, 12), silver, {.lift = 6});
    for (const double x : {876, 950}) {
        c.piece(box(x, y - 36, 32, 72, 6), iron, {.lift = 4});
        for (const double side : {-27, 27}) rivet(c, {x + 16, y + side}, 4.5, steel);
    }
}

void drawReminder(Canvas& c) {
    paper(c, torn(box(-62, -66, 124, 132), 1.5), parchment, {.lift = 4});
    drawWords(c, "Password?\nSee your", {0, -34}, {.size = 20, .fit = 108}, ink);
    drawWords(c, "MANUAL", {0, 19}, {.size = 23, .face = Face::Black, .fit = 110}, teal.darker(.25));
    c.at({0, 47}, 0, 1.1, [&] { drawAcornCrest(c, teal.darker(.25)); });
    // A strip of tape, half clear, across the paper's top edge at -66. It comes last so as to lie
    // over the paper.
    c.flat(box(-26, -76, 52, 20).rotated(-6), cream, .7);
}

void drawSurroundings(Canvas& c) {
    // Larger than the screen by 8 on each side, so that the shape's own edge stays out of the
    // picture.
    const Shape all = box(screen.grown(8));
    strata(c, all, {navy, cobalt, abyss, dusk}, {.pitch = 70, .turn = 5});
    drawLid(c);
    c.bothSides(lidCentre.x, [&] {
        for (const double y : {196, 488}) drawBolt(c, y);
    });
    c.rim(all, abyss, 90, .6, {});
    c.glow({1010, 20}, 170, 130, abyss, .9);
    c.at({76, 338}, -9, 1.1, [&] { drawNoDogsSign(c); });
    c.at({950, 344}, 4, 1, [&] { drawReminder(c); });
    constexpr Soil rubble{denim, cobalt, abyss};
    c.at({50, 726}, 8, 1.3, [&] { finds::drawCrystals(c, azure, 2); });
    c.at({984, 730}, -10, 1, [&] { finds::drawCrystals(c, azure, 5); });
    // The rocks come after the crystals, to cover their feet.
    drawRocks(c, {50, 790}, 130, rubble);
    drawRocks(c, {960, 790}, 110, rubble);
}

// The wheel turns, so it is shaded evenly all round.

void drawSpokes(Canvas& c) {
    for (int turn = 0; turn < 360; turn += 60) {
        c.at({}, turn, 1, [&] {
            // A spoke runs from 200 to 304, under the boss, which reaches out to 222, and under
            // the rim, which starts at 290. Both are painted later and hide its ends. The rivet at
            // 256 is in the middle of what stays visible.
            const Shape spoke = path("M 200 -46 Q 250 -14 304 -34 L 304 34 Q 250 14 200 46 Z");
            c.haze(spoke.stretched(1, 1.3), peat, 8, .8);
            c.flat(spoke, brick);
            c.rim(spoke, wine, 14, .8, {});
            rivet(c, {256, 0}, 9, brass);
        });
    }
}

void drawRim(Canvas& c) {
    c.haze(ring({}, rimOutside + 12, rimInside - 10), peat, 7, .85);
    const Shape rim = scalloped(circle({}, rimOutside - 5), 7, 62).without(circle({}, rimInside)).exact();
    c.flat(rim, red);
    c.haze(ring({}, rimMiddle + 14, rimMiddle - 10), coral, 8, .7);
    c.rim(rim, wine, 13, .8, {});
    for (int turn = 0; turn < 360; turn += 60) {
        // An arrow covers 38 degrees of each 60, which leaves 22 free. The grip, turned by another
        // 30, sits in the middle of that gap.
        c.cut(arrowAlong(arc({}, rimMiddle, turn - 19, turn + 19), 17), cream, 1);
        c.at({}, turn + 30, 1, [&] {
            // Three bars 14 high at a pitch of 15 fill -22 to 22, so the grip is centred on its
            // line.
            for (const double y : {-22, -7, 8})
                c.piece(box(rimInside - 4, y, 75, 14, 7), silver, {.shade = iron, .lift = 1});
        });
    }
}

void drawBoss(Canvas& c) {
    const Shape boss = circle({}, bossRadius).exact();
    c.haze(circle({}, bossRadius + 10), peat, 8, .8);
    metal(c, boss, silver, {.turn = -35, .lift = 0});
    c.rim(boss, navy, 26, .7, {});
    const Shape dish = circle({}, 150).exact();
    c.flat(dish, iron);
    c.within(dish, [&] { drawRays(c, {}, 160, steel, .3); });
    c.rim(dish, abyss, 22, .8, {});
    c.stroke(dish, silver, 3);
    c.stroke(circle({}, bossRadius - 3).exact(), enamel, 5);
    const Type type{.size = 27, .face = Face::Black, .tracking = 3};
    engrave(c, letteringAlong("SQUIRRELS ONLY", arc({}, 183, 200, 340), type), steel);
    // Runs from 160 back to 20, so that the lower words are upright too.
    engrave(c, letteringAlong("BACK DOOR", arc({}, 183, 160, 20), type), steel);
    for (const double angle : {30, 46, 134, 150, 205, 335}) rivet(c, polar(186, angle), 7, steel);
    c.at({0, 102}, 0, 2.8, [&] { drawAcornCrest(c, brass); });
    c.piece(circle(lamp, 27).exact(), brass, {.shade = bronze});
}

/// A thumb wheel: ridged all round but for the band that shows its letter.
void drawRoller(Canvas& c) {
    const Shape roller = box(Rect::around({}, window.width + 2, 106), 9).exact();
    c.stroke(roller, peat, 4);
    c.flat(roller, abyss);
    c.within(roller, [&] {
        c.haze(box(-30, -14, 60, 28), navy, 10, .9);
        for (double angle = -81; angle <= 81; angle += 9) {
            // The drum seen from the front: the sine gives a ridge's height on it, the cosine its
            // thickness and brightness. At 0 a ridge is 4.6 thick and brightest; at 81 it is about
            // 0.7 thick and nearly iron.
            const Point onDrum = polar(1, angle);
            // Beyond 40 degrees the two mirrored halves, each 25 long from x 24, meet in the
            // middle. Nearer than that only 5 is left at either edge, to keep the letter's band
            // clear.
            const double reach = std::abs(angle) > 40 ? 25 : 5;
            c.bothSides(0, [&] {
                c.flat(box(24 - reach, 51.5 * onDrum.y, reach, 4.6 * onDrum.x).moved({0, -2.3 * onDrum.x}).exact(),
                       mix(iron, snow, onDrum.x));
            });
        }
    });
}

void drawDialMask(Canvas& c) {
    c.fill(black);
    // A symbol fades as it rolls out of the window.
    for (int step = 0; step < 10; ++step)
        c.flat(box(Rect::around({}, window.width, window.height - 2.4 * step)).exact(), grey((step + 1) / 10.));
}

void bakeHatch(Tray& tray) {
    const std::string folder = "images/overlays/hatch/";
    const auto lampPicture = [&](const std::string& name, Colour colour, bool lit) {
        // The drawing captures by value, since it outlives the call that makes it and needs its
        // own colour and state.
        return Picture{folder + name, Rect::around(lamp, 16, 16), [=](Canvas& c) { drawHatchLamp(c, colour, lit); }};
    };
    savePictures(tray, {{folder + "Hatch_BG.jpg", screen, drawSurroundings},
                        {folder + "Hatch_Wheel.png", Rect::around({}, screen.width, screen.height), drawHatchWheel},
                        {folder + "Dial_Mask.jpg", Rect::around({}, 56, 88), drawDialMask},
                        lampPicture("Hatch_RedLightOff.png", velvet, false),
                        lampPicture("Hatch_RedLightOn.png", 0xff4a38, true),
                        lampPicture("Hatch_GreenLight.png", 0x52f07a, true)});
}

}  // namespace

// An empty `word` leaves the rollers blank. Any other must have at least seven characters, because
// one is read for each dial.
void drawHatchDials(Canvas& c, std::string_view word) {
    metal(c, box(Rect::around({-1, 0}, 398, 116), 16).exact(), brass, {.lift = 3});
    for (int dial = 0; dial < dialCount; ++dial) {
        c.at({.at = dialCentre(dial)}, [&] {
            drawRoller(c);
            if (!word.empty()) drawWords(c, {word[dial]}, {}, {.size = 66, .face = Face::Poster}, snow);
        });
    }
}

// Placed at `lamp`, not at (0, 0), so it fits the wheel's socket as it stands: its radius of 8
// leaves 2 of the ink hole showing all round.
void drawHatchLamp(Canvas& c, Colour colour, bool lit) {
    c.flat(circle(lamp, 8).exact(), colour);
    if (lit) c.flat(circle(lamp, 4.4).exact(), colour.lighter(.7));
    c.flat(circle(lamp - Point{2.6, 3}, 1.7).exact(), white, lit ? 1 : .6);
}

void drawHatchWheel(Canvas& c) {
    drawSpokes(c);
    drawRim(c);
    drawBoss(c);
    drawHatchDials(c, "");
    c.piece(circle(lamp, 15).exact(), gold, {.shade = bronze, .lift = 1});
    c.flat(circle(lamp, 10).exact(), ink);
}

void addHatch(Cookbook& cookbook) {
    cookbook.add("closeups/hatch", bakeHatch, 2);
}

}  // namespace art
