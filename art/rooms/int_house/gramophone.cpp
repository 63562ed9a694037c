/*
 * Paints a gramophone and, apart from it, the record that spins on it or is tossed and turned
 * over. Everything is placed from `spindle`, so the machine and the record stay together if that
 * point moves. One disc routine serves the resting record and both animations; the frames differ
 * only in height, tilt and turn. The machine itself has no record on it, so the record is painted
 * separately over the turntable.
 */
#include "rooms/int_house/gramophone.hpp"

#include <array>

#include "kit/paint/paint.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/int_house/furnishings.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr Point spindle{2159, 560};
constexpr double recordRadius = 54;
constexpr double lyingTilt = 11;  ///< The angle at which we look down on the turntable.

void drawHorn(Canvas& c) {
    const Shape neck = path(
        "M 72 14 C 70 -10 104 -24 100 -66 C 96 -104 50 -98 -4 -74 L 26 -246 C 50 -170 132 -150 124 -66 C 120 "
        "-18 88 -6 88 14 Z");
    c.cut(neck, amber, 6);
    c.rim(neck, rust, 14, .8, {.9, .3});
    c.line("M 66 -112 C 100 -110 114 -84 106 -48", butter, 5);
    c.cut(strip(path("M 104 -34 L 122 -28"), 8, 8), bronze);
    c.at({.at = {2, -164}, .turn = 14, .stretch = {.74, 1}}, [&] {
        c.cut(scalloped(circle({}, 96), 9, 60), gold, 6);
        for (int k = 0; k < 10; ++k) {
            const Point throat{24, 10};
            // Each petal spans 36 degrees and ends at the point where the next begins: petal 0
            // covers 0 to 36, petal 1 covers 36 to 72, and petal 9 closes the circle. An even
            // number of petals keeps the two colours alternating all the way round.
            const Shape petal =
                blob({throat, throat, polar(86, k * 36), polar(94, k * 36 + 18), polar(86, k * 36 + 36)});
            c.cut(petal, k % 2 == 0 ? butter : amber, .8);
        }
        c.glow({22, 9}, 78, 74, rust, .9);
        c.glow({24, 10}, 36, 34, peat, 1);
        c.flat(circle({25, 10}, 12), peat);
    });
}

void drawCabinet(Canvas& c) {
    c.shadow({8, 164}, 140, 11, .7);
    c.bothSides(0, [&] { c.piece(polygon({{76, 136}, {98, 136}, {102, 164}, {92, 164}}), cocoa); });
    wood(c, box(-106, 66, 212, 78, 6), walnut, {.lift = 5});
    c.flat(box(-96, 76, 192, 60, 3), peat);
    // The row's bottom, 80 + 56 = 136, is the floor of the opening above, 76 + 60, so the books
    // stand on it.
    drawBooks(c, {-92, 80, 184, 56}, 21);
    wood(c, box(-118, 60, 236, 11, 5), clay);
}

void drawCase(Canvas& c) {
    c.stroke(path("M 96 36 H 116 V 52 H 126"), silver, 4.5);
    c.piece(box(122, 46, 18, 12, 5), red);
    wood(c, box(-95, 12, 190, 44, 4), orange);
    c.piece(box(-101, 52, 202, 10, 4), amber);
    c.piece(rounded({{-90, -6}, {90, -6}, {102, 12}, {102, 18}, {-102, 18}, {-102, 12}}, 3), amber, {.strength = .3});
    c.piece(box(-50, 24, 100, 23, 11), cream, {.strength = .3, .lift = 1});
    c.flat(lettering("A", {-32, 35.5}, {.size = 16, .face = Face::Black}), red);
    c.flat(lettering("B", {32, 35.5}, {.size = 16, .face = Face::Black}), teal);
    c.stroke(path("M -15 35.5 H 15 M -10 31 L -15 35.5 L -10 40 M 10 31 L 15 35.5 L 10 40").exact(), cocoa, 2);
    c.bothSides(0, [&] { rivet(c, {74, 35}, 6, gold); });
    // The flattening matches `lyingTilt`: 58 times sin 11° is about 11. If that angle changes,
    // these ovals need to change with it, or the record will not lie flat on them.
    c.cut(oval({0, 4}, 58, 11).exact(), silver);
    c.flat(oval({0, 2}, 56, 10).exact(), pine);
    c.cut(strip(path("M 80 0 C 82 -30 52 -36 36 -24"), 8, 5), silver);
    c.stroke(polyline({{34, -20}, {30, -7}}), iron, 2);
    rivet(c, {35, -23}, 8, silver);
}

/// `tilt` is 0 edge-on and 90 face-on.
void drawDisc(Canvas& c, Point centre, double tilt, double turn) {
    // The absolute value lets the tilt run past 180 as the record turns over. The floor of .06
    // keeps an edge-on record about 3 high to each side instead of letting it vanish.
    const double squash = std::max(.06, std::abs(std::sin(radians(tilt))));
    c.flat(oval(centre + Point{0, 1.5}, recordRadius, recordRadius * squash).exact(), ink);
    c.at({.at = centre, .stretch = {1, squash}}, [&] {
        c.flat(circle({}, recordRadius).exact(), soot);
        // The reflections only sway by up to 7 degrees, since the light stays put while the record
        // turns. It is the cream spot on the label that goes all the way round and shows the spin.
        const double flicker = 7 * std::sin(radians(turn * 2));
        for (const double radius : {28, 35, 42, 49}) {
            c.stroke(circle({}, radius).exact(), iron, 1.2);
            for (const double from : {20, 200})
                c.line(arc({}, radius, from + flicker, from + flicker + 42).exact(), lavender, 3.4, .8);
        }
        c.flat(circle({}, 21).exact(), red);
        c.flat(circle(polar(12, turn), 7.5).exact(), cream);
        c.flat(circle({}, 2.5).exact(), silver);
    });
}

}  // namespace

void drawGramophone(Canvas& c) {
    // The case is painted after the horn, so that its lid covers the foot of the neck.
    for (const auto part : {drawCabinet, drawHorn, drawCase}) put(c, part, spindle);
}

void drawRecord(Canvas& c, double turn) {
    drawDisc(c, spindle, lyingTilt, turn);
}

void bakeRecordSheet(Tray& tray) {
    struct Toss {
        double rise;
        double tilt;
    };
    // One entry for each of the nine names below. The record rises to 92, is seen face-on between
    // tilts 64 and 104, and comes down at 193, which is 13 past a half turn and so nearly as flat
    // as when it lies at 11.
    static constexpr std::array<Toss, 9> toss{
        {{10, 14}, {46, 34}, {78, 64}, {92, 104}, {90, 142}, {70, 166}, {36, 180}, {2, 188}, {4, 193}}};
    // The frame must hold the highest and the lowest disc. It spans y 409.5 to 574.5; the toss
    // reaches up to about 415.6 at rise 92, and the lying record with its edge down to about
    // 571.8.
    constexpr Rect frame = Rect::around({2184.5, 492}, 201, 165);
    Sheet sheet("Record-Anim", 464, 186);
    sheet.add(frameNames("Record", "01 to 17 odd"), frame, [](Canvas& c, const FrameName& f) {
        drawDisc(c, spindle - Point{0, toss[f.index].rise}, toss[f.index].tilt, f.index * 40);
    });
    // Nine steps of 40 degrees make a full turn, so the spin loops without a jump.
    sheet.add(frameNames("Record_Spin", "01 to 09"), frame,
              [](Canvas& c, const FrameName& f) { drawRecord(c, f.index * 40); });
    sheet.bake(tray);
}

}  // namespace art::indoors
