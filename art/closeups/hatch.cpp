#include "closeups/hatch.hpp"

#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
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

Point dialCentre(int dial) {
    return {-163 + 54 * dial, 0};
}

// The wheel's centre is 96 higher on a wide screen, so nothing on the door is drawn round it.

void drawDoor(Canvas& c) {
    const Shape frame = box(34, -60, 956, 890, 60);
    c.piece(frame, iron, {.shade = abyss, .lift = 6});
    const Shape door = box(70, -40, 884, 850, 50);
    metal(c, door, mix(iron, cobalt, .6), {.turn = 80, .lift = 5});
    c.within(door, [&] {
        for (const double y : {150, 572}) {
            c.stroke(polyline({{60, y}, {970, y}}), navy, 4);
            c.stroke(polyline({{60, y + 4}, {970, y + 4}}), ice, 1.5, .5);
            rivets(c, polyline({{96, y + 20}, {930, y + 20}}), 46, 6, steel);
        }
        Dice dice(8);
        for (const Point stain : dice.scatter({80, 0, 870, 760}, 26))
            c.haze(strip(polyline({stain, stain + Point{0, dice.between(40, 110)}}), 16, 3), clay, 6, .4);
        c.glow({512, 336}, 420, 440, abyss, .9);
        c.spray(door, navy, {400, 200}, {1000, 800}, .7);
    });
    c.bothSides(512, [&] { rivets(c, polyline({{52, 16}, {52, 760}}), 52, 7, steel); });
}

void drawHinge(Canvas& c, double y) {
    metal(c, path("M 60 -30 L 250 -20 L 290 0 L 250 20 L 60 30 Z").moved({0, y}), iron, {.lift = 5});
    rivets(c, polyline({{104, y}, {240, y}}), 44, 8, steel);
    c.piece(strip(polyline({{62, y - 62}, {62, y + 62}}), 20, 20), steel);
    for (const double knuckle : {-54, -17, 20})
        metal(c, box(38, y + knuckle, 48, 35, 8), steel, {.turn = 90, .lift = 3});
}

void drawBolt(Canvas& c, double y) {
    metal(c, box(500, y - 17, 500, 34, 12), silver, {.lift = 6});
    for (const double x : {900, 962}) {
        c.piece(box(x, y - 36, 32, 72, 6), iron, {.lift = 4});
        for (const double side : {-27, 27}) rivet(c, {x + 16, y + side}, 4.5, steel);
    }
}

void drawReminder(Canvas& c) {
    paper(c, torn(box(-62, -66, 124, 132), 1.5), parchment, {.lift = 4});
    drawWords(c, "Password?\nSee your", {0, -34}, {.size = 20, .fit = 108}, ink);
    drawWords(c, "MANUAL", {0, 19}, {.size = 23, .face = Face::Black, .fit = 110}, teal.darker(.25));
    c.at({0, 47}, 0, 1.1, [&] { drawAcornCrest(c, teal.darker(.25)); });
    c.flat(box(-26, -76, 52, 20).rotated(-6), cream, .7);
}

void drawCrystals(Canvas& c, Point foot, double size) {
    c.glow(foot - Point{0, size / 2}, size * 1.3, size * 1.3, azure, .6);
    for (const auto& [turn, length] : {std::pair{-38, .6}, {34, .7}, {-6, 1.}}) {
        c.at(foot, turn, size * length / 100, [&] {
            c.piece(polygon({{-12, 6}, {-17, -72}, {0, -100}, {17, -72}, {12, 6}}), ice, {.shade = azure});
            c.flat(polygon({{2, 6}, {0, -100}, {17, -72}, {12, 6}}), cobalt, .45);
        });
    }
}

void drawSurroundings(Canvas& c) {
    const Shape all = box(screen.grown(8));
    strata(c, all, {navy, cobalt, abyss, dusk}, {.pitch = 70, .turn = 5});
    drawDoor(c);
    c.haze(polygon({{-40, -40}, {190, -40}, {620, 800}, {150, 800}}), azure, 40, .35);
    for (const double y : {236, 500}) drawHinge(c, y);
    for (const double y : {204, 492}) drawBolt(c, y);
    drawHazardStripes(c, box(34, 722, 956, 56), 56);
    c.at({130, 74}, -9, 1.06, [&] { drawNoDogsSign(c); });

    c.glow({1010, 20}, 230, 170, abyss, .9);
    c.at({948, 346}, 4, 1, [&] { drawReminder(c); });
    constexpr Soil rubble{denim, cobalt, abyss};
    drawCrystals(c, {40, 720}, 130);
    drawCrystals(c, {990, 724}, 90);
    drawRocks(c, {50, 790}, 130, rubble);
    drawRocks(c, {960, 790}, 110, rubble);
}

// The wheel turns, so it is shaded evenly all round.

void drawSpokes(Canvas& c) {
    for (int turn = 0; turn < 360; turn += 60) {
        c.at({}, turn, 1, [&] {
            const Shape spoke = path("M 200 -46 Q 250 -14 304 -34 L 304 34 Q 250 14 200 46 Z");
            c.haze(spoke.stretched(1, 1.3), abyss, 8, .8);
            c.flat(spoke, brick);
            c.rim(spoke, wine, 14, .8, {});
            rivet(c, {256, 0}, 9, brass);
        });
    }
}

void drawRim(Canvas& c) {
    c.haze(ring({}, rimOutside + 12, rimInside - 10), abyss, 7, .85);
    const Shape rim = scalloped(circle({}, rimOutside - 5), 7, 62).without(circle({}, rimInside)).exact();
    c.flat(rim, red);
    c.haze(ring({}, rimMiddle + 14, rimMiddle - 10), coral, 8, .7);
    c.rim(rim, wine, 13, .8, {});
    for (int turn = 0; turn < 360; turn += 60) {
        c.cut(arrowAlong(arc({}, rimMiddle, turn - 19, turn + 19), 17), cream, 1);
        c.at({}, turn + 30, 1, [&] {
            for (const double y : {-22, -7, 8})
                c.piece(box(rimInside - 4, y, 75, 14, 7), gold, {.shade = bronze, .lift = 1});
        });
    }
}

void drawBoss(Canvas& c) {
    const Shape boss = circle({}, bossRadius).exact();
    c.haze(circle({}, bossRadius + 10), abyss, 8, .8);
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
    engrave(c, letteringAlong("BACK DOOR", arc({}, 183, 160, 20), type), steel);
    for (const double angle : {30, 46, 134, 150, 205, 335}) rivet(c, polar(186, angle), 7, steel);
    c.at({0, 102}, 0, 2.8, [&] { drawAcornCrest(c, brass); });
    c.piece(circle(lamp, 27).exact(), brass, {.shade = bronze});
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

void drawHatchDials(Canvas& c, std::string_view word) {
    metal(c, box(Rect::around({-1, 0}, 398, 116), 16).exact(), brass, {.lift = 3});
    for (int dial = 0; dial < dialCount; ++dial) {
        c.at({.at = dialCentre(dial)}, [&] {
            const Shape opening = box(window, 6).exact();
            c.flat(opening.moved({.8, 1.4}), butter);
            c.flat(opening, abyss);
            c.within(opening, [&] { c.haze(box(-30, -14, 60, 28), navy, 10, .6); });
            for (const double way : {-1, 1}) engrave(c, polygon({{-7, 44 * way}, {7, 44 * way}, {0, 52 * way}}), brass);
            if (!word.empty()) drawWords(c, {word[dial]}, {}, {.size = 66, .face = Face::Poster}, snow);
        });
    }
}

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
