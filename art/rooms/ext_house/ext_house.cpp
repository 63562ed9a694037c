#include "rooms/ext_house/ext_house.hpp"

#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_house/gum_boot.hpp"
#include "rooms/moon/garden.hpp"
#include "rooms/moon/homestead.hpp"
#include "rooms/moon/house.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

const std::string folder = "images/rooms/ext_house/";

constexpr Rect upperBand{0, -768, 1500, 512};
constexpr Rect lowerBand{0, -256, 1500, 1024};

/// The dust that the landing pushed up round the plot.
void drawDrifts(Canvas& c) {
    for (const char* outline : {"M 10 676 Q 50 640 84 622 Q 120 650 190 648 Q 260 636 310 658 Q 350 660 392 684 Q 200 "
                                "700 10 676 Z",
                                "M 640 688 Q 690 648 760 658 Q 850 640 930 654 Q 1040 650 1090 626 Q 1126 596 1160 612 "
                                "Q 1190 650 1240 668 Q 960 706 640 688 Z"}) {
        const Shape drift = torn(path(outline), 2, 20);
        c.piece(drift, dust, {.shade = slate, .strength = .75, .lift = 0, .from = Point{0, 636}, .to = Point{0, 700}});
        c.rim(drift, lilac, 7, .7, {-.5, -1});
    }
    drawRocks(c, {170, 676}, 40);
    drawRocks(c, {1090, 664}, 46);
    drawPebbles(c, {700, 664, 480, 24}, 9, {}, 5);
}

/// The tow ropes were simply let go of, and are in no hurry to come down.
void drawTowRopes(Canvas& c) {
    const Shape ropes[] = {path("M -372 -392 C -440 -430 -380 -520 -430 -560 C -470 -600 -400 -640 -420 -690"),
                           path("M 372 -392 C 450 -400 420 -500 480 -520 C 560 -540 480 -600 470 -560 C 470 -520 580 "
                                "-590 570 -660")};
    for (const Shape& rope : ropes) {
        c.cut(strip(rope, 6, 6), biscuit, 1);
        c.dashes(rope, walnut, 4.5, 1, 7, .55);
        c.cut(star(rope.pointAt(1), 11, 3, 7), sand, 1);
    }
}

/// Nor is the washing.
void drawWashing(Canvas& c) {
    const Shape line = path("M 1010 330 Q 1110 372 1226 396");
    wood(c, strip(path("M 1150 500 L 1228 388"), 7, 6), oak);
    c.stroke(line, sand, 1.6);
    struct Garment {
        double along;
        const char* outline;
        Colour colour;
        void (*print)(Canvas&, const Shape&, Colour, const Lay&) = stripes;
    };
    for (const auto& [along, outline, colour, print] : {
             Garment{.3, "M -7 0 L -7 -34 Q -6 -44 6 -46 L 20 -48 Q 26 -40 18 -35 L 7 -32 L 7 0 Z", coral},
             {.54, "M -19 0 L -25 -38 L -5 -42 L 0 -22 L 7 -42 L 26 -37 L 19 0 Z", cream, polkaDots},
             {.8, "M -7 0 L -9 -30 Q -8 -40 4 -42 L 18 -44 Q 24 -36 16 -31 L 5 -28 L 7 0 Z", gold},
         }) {
        c.at(line.pointAt(along), 12, 1, [&] {
            c.piece(path(outline), colour, {.strength = .4});
            print(c, path(outline), colour == cream ? red : cream, {.pitch = 11});
            c.cut(box(-2, -6, 4, 13, 1), oak, 1);
        });
    }
}

/// Somebody walked this far in two boots, and hopped on in one.
void drawBootPrints(Canvas& c) {
    const Shape trail = curve({{880, 762}, {1040, 728}, {1180, 742}, {1262, 734}});
    std::vector<Point> prints = trail.points(46);
    for (std::size_t k = 0; k < prints.size(); ++k) prints[k].y += k % 2 == 0 ? 6 : -6;
    prints.pop_back();
    prints.insert(prints.end(), {{1400, 700}, {1478, 680}});
    for (const Point print : prints) {
        c.flat(oval(print + Point{1, 1.5}, 17, 5), lilac, .7);
        c.flat(oval(print, 17, 5), slate, .7);
        for (const double x : {-9, -3, 3, 9})
            c.line(polyline({print + Point{x + 1, -4}, print + Point{x - 1, 4}}), dust, 2);
    }
}

/// A fairground's try-your-strength, whose sign is as high as a hand must go to tear the boot from its gum, from
/// wherever on the boot it took hold, the pull loop too: ten slow steps up stretch the gum, and a last long pull
/// tears it. The sign's top is just below the top of a wide screen, so its bell hangs at its end.
void drawStrengthTester(Canvas& c) {
    constexpr double top = -452;
    constexpr double signHeight = 58;
    c.shadow({10, 0}, 44, 7);
    const Shape board = box(-21, top, 42, -top, 4);
    wood(c, board, pine, {.turn = 90, .lift = 3});
    c.stroke(board, teal, 4);
    for (double y = -110; y > top + 50; y -= 24) c.bothSides(0, [&] { c.flat(box(12, y, 8, 2.5), mint); });
    c.cut(arrowAlong(polyline({{0, -112}, {0, top + 22}}), 14), gold, 1.5);
    struct Verdict {
        const char* words;
        double y;
        double side;  ///< -1 hangs on the left of the board, 1 on the right.
    };
    for (const auto& [words, y, side] : {Verdict{"PUP", -176, -1}, {"NEARLY", -300, -1}, {"SLOW &\nSTEADY", -238, 1}})
        c.at({24 * side, y}, -3 * side, 1, [&] {
            const Align align = side < 0 ? Align::Right : Align::Left;
            const Shape letters = lettering(words, {6 * side, 0}, {.size = 13, .face = Face::Black, .align = align});
            c.cut(box(letters.bounds().grown(6), 3), cream, 1.5);
            c.flat(letters, pine);
        });
    c.glow({0, top}, 90, 70, gold, .45);
    c.at({0, top - 12}, -2, 1, [&] {
        c.piece(box(-74, -signHeight / 2, 148, signHeight, 9), red, {.lift = 3});
        drawWords(c, "ZIZI RODE", {0, -15}, {.size = 14, .face = Face::Black, .tracking = 2}, butter);
        drawWords(c, "PULL TO HERE", {0, 8}, {.size = 19, .face = Face::Black, .fit = 134}, snow);
        c.at({80, -4}, 14, .8, [&] {
            c.piece(path("M -14 0 Q -9 -4 -9 -11 C -8 -23 8 -23 9 -11 Q 9 -4 14 0 Z"), gold, {.shade = bronze});
            c.cut(circle({0, 2}, 3.5), bronze, 1);
        });
    });
}

/// The first pan has to say where we are, so it gets an Earth of its own, too high to be seen from the ground. It
/// leaves the sky up to 240 lower than usual, and the other Earth must clear the hills even then.
void drawSkyAbove(Canvas& c) {
    homestead::drawHeavens(c);
    drawEarth(c, {810, -430}, 118);
    drawEarth(c, {1322, 84}, 46);
}

void drawGround(Canvas& c) {
    homestead::drawValley(c);
    c.haze(path("M 200 600 L 1200 540 L 1330 620 L 1200 690 L 100 690 Z"), dusk, 22, .5);
    drawWashing(c);
    c.at({.at = homestead::sill}, [&] {
        drawTowRopes(c);
        house::drawWithGarden(c, house::Plot::Landed);
    });
    drawDrifts(c);
    c.glow({540, 724}, 300, 44, butter, .5);
    drawBootPrints(c);
    c.at({1428, 620}, 3, .9, [&] { homestead::drawSignpost(c); });
    c.at({homestead::stuckBoot.x, 700}, 0, 1, [&] { drawStrengthTester(c); });
    c.glow(homestead::stuckBoot, 130, 34, lilac, .8);
    drawCrater(c, {250, 738}, 56);
    homestead::drawNearRocks(c);
}

void bakeRoom(Tray& tray) {
    const Canvas sky = painted(homestead::skyArea, drawSkyAbove);
    const Canvas ground = painted(lowerBand, drawGround);
    saveColumns(tray, folder + "ExtHouse_Sky#.jpg", sky.cropped(upperBand));
    saveColumns(tray, folder + "ExtHouse_Sky#.jpg", sky.cropped(lowerBand), 3);
    saveLayeredColumns(tray, folder + "ExtHouse_Mask#.png", folder + "ExtHouse_Foreground#.jpg", ground, 3);
    saveProof(tray, "ext_house.png", homestead::skyArea, [&](Canvas& c) {
        c.stamp(sky);
        c.stamp(ground);
        drawStuckBoot(c);
        drawHeroForScale(c, 690);
    });
    saveProof(
        tray, "house_aloft.png", {-500, -780, 1240, 1300},
        [](Canvas& c) {
            c.fill(dusk);
            house::drawWithGarden(c, house::Plot::Aloft, 0);
        },
        1);
}

}  // namespace

void addExtHouse(Cookbook& cookbook) {
    cookbook.add("rooms/ext_house", bakeRoom, 6);
    cookbook.add("rooms/ext_house/gum_boot", bakeGumBoot);
}

}  // namespace art
