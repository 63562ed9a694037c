/*
 * Paints the sitting room in three passes: the wallpaper, the furniture, and then the fire and the
 * lampshade, which drawHouse calls for only after it has lit the rooms. The fireplace and the lamp
 * stand are therefore painted without their light, and the two shared points below bring fire and
 * shade back to the right spot. The props are drawn around an origin of their own and placed by
 * furnishSittingRoom.
 */
#include "rooms/int_house/sitting_room.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/pindrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/shell.hpp"

namespace art::indoors {

using namespace palette;

namespace {

// Used for the fireplace and again for the fire, so both move together. The light laid on in
// int_house.cpp has its own numbers and must be moved by hand.
constexpr Point hearth{1560, 712};
constexpr Point standardLamp{2436, 722};

void drawSquirrelHunt(Canvas& c) {
    // The ridge is 240 wide and the frame only 206, so the ground reaches both sides of the
    // picture.
    c.piece(ridge({-120, 46, 240, 40}, {18, 120, 2}), grass);
    c.piece(path("M 22 60 Q 34 20 28 -20 H 44 Q 40 20 54 60 Z"), walnut);
    c.piece(scalloped(oval({38, -24}, 52, 30), 7, 20), moss);
    c.flat(motif::squirrel().mirrored().scaled(.32).moved({30, -22}), orange);
    c.cut(scalloped(oval({-58, -38}, 24, 7), 5, 14), snow, 0);
    c.at({-22, 54}, 0, .3, [&] { drawPindrel(c, pindrel::lookingUp()); });
}

void drawSock(Canvas& c, Colour colour) {
    const Shape sock = strip(path("M 0 4 V 30 Q 0 40 14 42"), 16, 16);
    c.piece(sock, colour, {.lift = 3});
    stripes(c, sock, cream, {.pitch = 11, .alpha = .8});
}

void drawCandle(Canvas& c) {
    c.piece(path("M -13 0 Q -2 -6 -3 -24 L -10 -30 H 10 L 3 -24 Q 2 -6 13 0 Z"), brass);
    c.piece(box(-5, -64, 10, 34, 2), cream);
    c.glow({0, -74}, 36, 36, butter, .7);
    c.flat(path("M 0 -86 C 8 -74 6 -66 0 -66 C -6 -66 -6 -74 0 -86 Z").exact(), gold);
}

/// Two very good sticks.
void drawAntlers(Canvas& c) {
    c.bothSides(0, [&] {
        c.piece(strip(path("M 6 0 C 40 -6 76 -20 92 -66"), 11, 5), walnut, {.lift = 5});
        for (const char* twig : {"M 36 -8 Q 42 -30 34 -48", "M 62 -22 Q 66 -44 58 -62", "M 74 -32 Q 94 -32 106 -44"})
            c.piece(strip(path(twig), 7, 3), walnut, {.lift = 4});
    });
    // The shield comes after the antlers and covers their roots, which start 6 either side of the
    // middle.
    c.piece(path("M -20 -18 H 20 C 24 10 12 20 0 28 C -12 20 -24 10 -20 -18 Z"), velvet, {.lift = 4});
    rivet(c, {}, 6, brass);
}

void drawFireplace(Canvas& c) {
    const Shape breast = path("M -150 -660 H 152 L 168 -300 H -166 Z");
    c.piece(breast, sand, {.shade = rose, .lift = 9});
    for (const Rect bare : {Rect{-150, -548, 60, 40}, Rect{84, -372, 72, 44}})
        bricks(c, torn(box(bare, 14), 5), brick, biscuit, {.pitch = 16, .lift = 0});
    bricks(c, box(-176, -300, 352, 296), 0x9a4038, cocoa, {.pitch = 24, .lift = 8});
    // Eleven stones, 18 degrees apart, from -90 at the left to 90 at the right, with number 5
    // upright at the top. They turn about 0, -122, the centre of the opening's round top. If the
    // opening moves, this point has to move with it.
    for (int k = 0; k <= 10; ++k) {
        c.at({0, -122}, k * 18 - 90, 1, [&] {
            c.piece(rounded({{-15, -96}, {15, -96}, {20, -130}, {-20, -130}}, 4), k % 2 == 0 ? rose : mauve);
        });
    }
    // The opening has a radius of 98 and the stones begin at 96, so painting it after them trims
    // their inner ends to a clean curve.
    c.flat(archway({-98, -220, 196, 216}), ink);
    c.piece(box(-196, -10, 392, 18, 6), ash, {.lift = 3});
    wood(c, box(-200, -318, 400, 26, 7), walnut, {.lift = 7});
    hangPicture(c, {0, -430}, 3, {206, 150, brass, ice}, drawSquirrelHunt);
    // The top of the mantel is at -318. What stands on it is placed at that height.
    put(c, drawAntlers, {6, -566});
    put(c, drawCandle, {-160, -318});
    put(c, drawTrophy, {160, -318}, 0, .9);
    c.stroke(sagging({-170, -292}, {170, -292}, 10), cream, 1.5);
    // The first pair is spelled out with -150. so that the list has one type, a double and a
    // colour, to which the rest convert. Each sock leans by its distance from the middle, from
    // -3.75 degrees to 3.55.
    for (const auto& [x, wool] : {std::pair{-150., teal}, {-108, mustard}, {100, denim}, {142, olive}})
        c.at({x, -288}, x / 40, 1, [&, colour = wool] { drawSock(c, colour); });
}

void drawFire(Canvas& c) {
    // The clip matches the opening in drawFireplace but ends at -10, where the hearth slab begins,
    // so the glow stays off the bricks.
    c.within(archway({-98, -220, 196, 210}), [&] { c.glow({0, -50}, 140, 170, rust, .9); });
    const Shape flame = path(
        "M -50 0 C -76 -30 -52 -56 -54 -84 C -40 -76 -34 -64 -28 -58 C -34 -96 -2 -112 -4 -146 "
        "C 24 -122 26 -92 24 -70 C 34 -76 42 -88 42 -102 C 70 -66 74 -28 50 0 Z");
    // The flames shrink from 1 through .78 and .56 to .34, and the two middle ones are mirrored so
    // that the edges do not run parallel. Each is scaled before it is moved, which keeps all of
    // them on the same base line.
    double size = 1;
    for (const Colour colour : {red, orange, gold, butter}) {
        c.cut((size < .8 && size > .5 ? flame.mirrored() : flame).scaled(size).moved({0, -28}), colour, 1);
        size -= .22;
    }
    // The logs cross in front of the flames, so they are painted after them.
    for (const double side : {-1, 1}) wood(c, strip(polyline({{64 * side, -20}, {-36 * side, -36}}), 20, 17), cocoa);
    for (const Point spark : Dice(4).scatter({-50, -200, 100, 60}, 7)) c.flat(circle(spark, 1.8), gold);
    c.glow({0, 22}, 220, 26, gold, .5);
}

void drawThrowAndCushion(Canvas& c) {
    const Shape rug =
        path("M 6 -330 C 30 -334 62 -322 80 -304 C 84 -270 70 -236 72 -204 L 12 -214 C 16 -256 14 -296 6 -330 Z");
    // The fringe goes first, and the throw then covers the upper ends of its threads.
    c.dashes(polyline({{14, -210}, {72, -200}}), gold, 3, 1, 5);
    c.piece(rug, mustard, {.lift = 3});
    plaid(c, rug, rust, {.pitch = 18, .turn = 8});
    c.at({-26, -152}, -12, 1, [&] {
        c.piece(path("M -42 -36 Q 0 -28 42 -38 Q 34 0 42 36 Q 0 30 -42 36 Q -34 0 -42 -36 Z"), teal, {.lift = 4});
        c.flat(lettering("NO DOGS\nON THE\nCHAIR", {0, -16}, {.size = 12.5, .face = Face::Black}), cream);
    });
}

void drawSleeve(Canvas& c, const char* title, Colour colour) {
    // The record reaches x 54 and the sleeve only 42, so a rim of 12 peeps out at the right.
    c.piece(circle({16, 0}, 38), soot, {.lift = 3});
    c.piece(box(-42, -42, 84, 84, 2), colour, {.strength = .35, .lift = 4});
    c.flat(circle({0, 12}, 22), cream, .85);
    c.flat(motif::pawPrint(26).moved({0, 12}), colour);
    c.flat(lettering(title, {0, -26}, {.size = 14, .face = Face::Poster, .fit = 72}), cream);
}

void drawLampStand(Canvas& c) {
    c.shadow({8, 0}, 60, 9);
    // The pole ends at -350, and drawSittingRoomLamps hangs the shade from -340, over its tip.
    wood(c, strip(path("M 0 -8 C -6 -120 8 -240 2 -350"), 11, 7), cocoa, {.turn = 90});
    for (const Point knob : {Point{-1, -40}, {1, -176}, {3, -312}}) c.piece(oval(knob, 11, 14), brass);
    c.piece(path("M -42 0 Q -36 -16 0 -22 Q 36 -16 42 0 Z"), bronze);
}

}  // namespace

void paperSittingRoom(Canvas& c) {
    hangWallpaper(c, 1300, 2545, 0xc4606a, 84, [&] {
        c.flat(motif::bone(30).rotated(90), peach, .6);
        c.bothSides(0, [&] {
            c.flat(strip(path("M 4 24 Q 24 14 20 -10"), 1, 1, 6), wine, .35);
            c.flat(circle({14, -20}, 2.5), butter, .6);
        });
    });
}

void furnishSittingRoom(Canvas& c) {
    put(c, drawFireplace, hearth);
    drawRug(c, {2010, 745}, 360, 27, {navy, denim, mustard, cobalt});
    c.at({1902, 722}, 0, 1, [&] {
        drawArmchair(c, denim);
        // Shares the armchair's frame, so throw and cushion stay on the chair when it is moved.
        drawThrowAndCushion(c);
    });
    hangPicture(c, {1836, 276}, -6, {104, 128, brass, mint, true}, [](Canvas& picture) {
        picture.at({}, 0, .62, [&] {
            drawRelative(picture, plum, .5, [](Canvas& head) {
                head.piece(scalloped(oval({0, -6}, 28, 14), 5, 11), lilac);
            });
        });
    });
    hangPicture(c, {1966, 262}, 5, {100, 84, cocoa, navy}, [](Canvas& picture) { motif::drawBall(picture, 20); });
    drawShelf(c, {2070, 228}, 330);
    // The sleeve is 42 high from its middle to its edge, so 186 sets it on the shelf at 228.
    c.at({2124, 186}, -3, 1, [&] { drawSleeve(c, "BACH", denim); });
    c.at({2228, 186}, 2, 1, [&] { drawSleeve(c, "BARK", pine); });
    c.at({2332, 186}, -1, 1, [&] { drawSleeve(c, "HOWL", mustard); });
    put(c, drawLampStand, standardLamp);
    // This one leans on the floor instead, with its lower edge at about 718.
    c.at({2350, 680}, 7, .9, [&] { drawSleeve(c, "WOOF", velvet); });
}

void drawSittingRoomLamps(Canvas& c) {
    put(c, drawFire, hearth);
    c.at(standardLamp + Point{2, -340}, -3, 1.45, [&] { drawLampshade(c, velvet); });
}

}  // namespace art::indoors
