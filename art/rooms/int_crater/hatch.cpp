#include "rooms/int_crater/hatch.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/underground/plumbing.hpp"

namespace art::crater_hatch {

using namespace palette;
using namespace plumbing;

namespace {

constexpr Point middle{884, 1313};
constexpr Point hinge{880, 1194};
/// Where the tube ends, seen through its mouth, and how small it looks from there.
constexpr Point farEnd{16, 6};
constexpr double farScale = .2;
constexpr int ribs = 7;

/// About (0, 0), and the same size as the lid.
Shape mouth() {
    return path(
        "M 0 -115 C 22 -115 29 -70 29 0 C 29 70 24 115 0 115 C -24 115 -29 70 -29 0 C -29 -70 -22 -115 0 -115 Z");
}

void drawLid(Canvas& c) {
    metal(c, mouth(), silver, {.turn = 90, .lift = 0});
    const Shape face = mouth().scaled(.94).moved({-2, 0});
    c.piece(face, gold, {.shade = rust, .lift = 0});
    rivets(c, mouth().stretched(.74, .86).moved({-2, 0}), 24, 2.4, bronze);
    c.cut(box(-12, -5, 18, 10, 3), iron);
    c.at({.at = {-13, 0}, .stretch = {.42, 1}}, [&] { drawHandWheel(c, {}, 50, red); });
    c.piece(oval({-3, -74}, 5, 8), red, {.lift = 1});
}

/// What the open mouth shows, about (0, 0): the far side of the tube running off to the right, rib after rib, into the
/// dark, and the party's light at the end of it. The near side of the tube hides the rest.
void drawDepths(Canvas& c) {
    // Rib k stands k spacings in; perspective crowds them together towards the far end.
    const double narrowing = (1 / farScale - 1) / (ribs + 1);
    const auto scaleAt = [&](double spacings) { return 1 / (1 + narrowing * spacings); };
    const auto ringAt = [&](double spacings) {
        const double scale = scaleAt(spacings);
        return mouth().scaled(scale).moved(farEnd * ((1 - scale) / (1 - farScale)));
    };
    const Shape inside = mouth();
    c.flat(inside, mix(iron, navy, .3));
    c.within(inside, [&] {
        c.spray(inside, steel, {0, 0}, {-28, 0}, .45);
        c.spray(inside, navy, {-20, 0}, {20, 0}, .8);
        c.haze(ringAt(2), abyss, 12, .95);
        for (int rib = ribs; rib >= 1; --rib) {
            const double fade = 1 - scaleAt(rib);
            c.stroke(ringAt(rib), mix(iron, abyss, fade), 4 * scaleAt(rib) + 1);
            c.stroke(ringAt(rib).moved({-1.2, -.6}), mix(silver, navy, fade), 2 * scaleAt(rib) + .5, .8);
        }
        const Shape doorway = ringAt(ribs + 1);
        c.glow(farEnd, 30, 90, amber, .35);
        c.flat(doorway, gold);
        c.glow(farEnd, 14, 40, butter, .9);
        c.rim(doorway, orange, 4, .6, {});
    });
    c.rim(inside, ink, 8, .8, {1, 0});
    c.stroke(inside, silver, 2.5, .8);
}

}  // namespace

Shape approach() {
    return mouth().moved(middle).with(box(700, 1100, middle.x - 700, 440));
}

void drawTube(Canvas& c) {
    c.shadow({930, 1432}, 130, 14, .8);
    const Shape tube = box(884, 1192, 160, 242);
    metal(c, tube, steel, {.lift = 6});
    c.haze(box(884, 1226, 160, 26), enamel, 12, .6);
    c.spray(tube, abyss, {0, 1290}, {0, 1440}, .85);
    for (const double x : {950, 1006}) {
        const Shape hoop = path("M 0 -122 C 24 -122 31 -70 31 0 C 31 70 26 122 0 122").moved({x - 14, middle.y});
        c.cut(strip(hoop, 13, 13), iron, 3);
        rivets(c, hoop, 24, 2.8, silver);
    }
    const Shape flange = mouth().stretched(1.45, 1.1).moved(middle + Point{5, 0});
    metal(c, flange, gold.darker(.1), {.lift = 5});
    stripes(c, flange, ink, {.pitch = 34, .turn = 30, .alpha = .85});

    c.at({middle}, [&] { drawDepths(c); });
    c.piece(box(Rect::around(hinge, 30, 14), 5), iron);

    drawPipe(c, {{990, 1190}, {990, 1050}, {1040, 1050}}, 18, iron);
    drawGauge(c, {990, 1146}, 19, -30);
    drawNotice(c, {{968, 1290}, -5, .8}, "STAFF\nONLY", cream, velvet);
    c.stroke(path("M 960 1090 H 902 M 944 1090 L 962 1110"), iron, 5);
    drawWorkLamp(c, {912, 1090}, 22);
}

void drawClosed(Canvas& c) {
    c.at({middle}, [&] { drawLid(c); });
}

void drawOpen(Canvas& c) {
    // What little of the party's light comes all that way falls just outside the mouth.
    c.haze(oval(middle + Point{-34, 108}, 42, 7), amber, 8, .22);
    c.cut(strip(polyline({{864, 1226}, {820, 1160}}), 6, 4), silver);
    c.at({.at = mix(hinge, {738, 1088}, .5) + Point{0, 1}, .turn = 127, .stretch = {.95, .76}}, [&] { drawLid(c); });
    rivet(c, hinge, 7, brass);
}

}  // namespace art::crater_hatch
