#include "rooms/int_1902_cavern/backdrop.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

/// Wherever the camera is, the sliding sky covers x 480 to 1640 and y 545 to 955, and the window.
Shape mouth() {
    return torn(path("M 640 944 C 600 760 720 600 900 574 C 1100 546 1300 556 1440 610 C 1560 670 1600 800 1580 944 Z"),
                8, 40);
}

Shape window() {
    return torn(oval({226, 842}, 66, 48, .3), 4, 20);
}

void drawSunburst(Canvas& c, Point centre, double reach) {
    for (int angle = 180; angle < 360; angle += 10)
        c.flat(polygon({centre, centre + polar(reach, angle), centre + polar(reach, angle + 5)}), white, .28);
    c.glow(centre, reach * .5, reach * .36, white, .9);
}

/// Home, rising, with its lines of latitude painted on.
void drawGlobe(Canvas& c, Point centre, double radius) {
    c.at(centre, 16, radius / 100, [&] {
        const Shape globe = circle({}, 100);
        c.cut(globe, grey(.9), 3);
        c.within(globe, [&] {
            c.cut(oval({-48, -40}, 42, 30, 1).with(oval({-30, 34}, 22, 46, .8)), grey(.62), 1);
            c.cut(oval({56, -48}, 44, 22, 1).with(oval({52, 14}, 28, 38, .8)), grey(.62), 1);
            for (const double k : {-66, -33, 0, 33, 66}) {
                c.stroke(sagging({-100, k}, {100, k}, 9), grey(.4), 1, .6);
                if (k > 0) c.stroke(oval({}, k * 1.1, 100), grey(.4), 1, .6);
            }
        });
        c.rim(globe, grey(.35), 34, .7);
    });
}

/// Rank behind rank of mushrooms, which stand on `ground` between two x.
void drawGrove(Canvas& c, double from, double to, double ground, double height, double tone, double contrast) {
    Dice dice(static_cast<std::uint64_t>(from + ground + height));
    for (double x = from; x < to; x += height * dice.between(.45, .9)) {
        const Cap cap = dice.pick({Cap::Dome, Cap::Dome, Cap::Bell, Cap::Funnel, Cap::Funnel, Cap::Morel});
        const double tall = height * dice.between(.5, 1);
        const double slim = cap == Cap::Morel ? .34 : cap == Cap::Bell ? .5 : .95;
        const double lean = dice.spread(tall * .22);
        drawToadstool(c, {{x, ground}, tall * (cap == Cap::Morel ? .5 : 1), tall * slim, lean, cap, tone, contrast});
    }
}

void drawVault(Canvas& c) {
    drawCrag(c, box(580, -20, 1070, 800), .3, 150);
    drawCrag(c, box(-20, 740, 1680, 300), .3, 120);
    c.spray(box(580, -20, 1070, 800), black, {0, 480}, {0, -20}, .75);
    c.glow({1112, 420}, 420, 300, grey(.62), .6);
    drawDripstones(c, sagging({580, 120}, {1650, 120}, -90), 240, .3);
    drawCrag(c, path("M 580 -20 H 1650 V 150 Q 1112 -30 580 150 Z"), .2, 90);
}

void drawMouth(Canvas& c) {
    drawCrag(c, strip(mouth(), 90, 90), .42, 56);
    drawCrag(c, strip(window(), 40, 40), .4, 36);
    c.erase(mouth());
    c.erase(window());
    drawDripstones(c, path("M 770 612 C 900 540 1300 520 1480 622"), 104, .36);
    drawCrag(c, torn(strip(path("M 730 640 C 880 530 1300 506 1510 636"), 40, 40, 16), 6, 26), .42, 50);
}

/// The second backcloth, down which the road comes.
void drawVista(Canvas& c) {
    const Shape cloth = box(1640, 560, 1030, 420);
    c.within(cloth, [&] {
        c.fill(grey(.6));
        drawSunburst(c, {2130, 850}, 900);
        drawPeaks(c, {1640, 730, 1030, 130}, grey(.66), grey(.92), 3);
        drawGrove(c, 1900, 2660, 862, 96, .7, .3);
    });
    drawHungCloud(c, {2020, 700}, 130, 560);
    drawHungStar(c, {2420, 706}, 17, 560);
    drawHungStar(c, {2150, 668}, 12, 560);
}

/// The gloom under the ledges, in which more mushrooms grow.
void drawUndergrowth(Canvas& c) {
    const Shape depths = ridge({-20, 944, 1780, 620}, {.height = 22, .width = 150, .seed = 2});
    c.cut(depths.with(box(1700, 1100, 970, 460)), grey(.36), 0);
    c.spray(depths, grey(.55), {0, 1040}, {0, 920}, .8);
    drawGrove(c, 0, 1720, 1130, 230, .36, .3);
    c.spray(depths, grey(.14), {0, 960}, {0, 1150}, .75);
    drawGrove(c, 40, 1720, 1136, 120, .27, .45);
    for (const double ground : {1310, 1490}) {
        const Shape tier = box(-20, ground - 170, 2690, 220);
        c.flat(tier, grey(.1));
        c.spray(tier, grey(.4), {0, ground - 130}, {0, ground + 10}, .85);
        drawGrove(c, 0, 2660, ground, 130, .25, .26);
        drawGrove(c, 30, 2660, ground + 6, 76, .17, .36);
    }
}

void drawGiants(Canvas& c) {
    constexpr Toadstool giants[] = {
        {{560, 1100}, 250, 230, -50, Cap::Funnel, .5},   {{690, 1130}, 660, 330, 60, Cap::Dome, .56},
        {{800, 1130}, 250, 110, 26, Cap::Bell, .6},      {{1640, 1130}, 620, 200, -90, Cap::Bell, .5},
        {{1560, 1130}, 270, 210, -50, Cap::Funnel, .52}, {{60, 1010}, 150, 150, 20, Cap::Dome, .5},
        {{390, 1050}, 120, 90, -10, Cap::Morel, .5}};
    for (const Toadstool& giant : giants) {
        drawToadstool(c, giant);
        c.glow(giant.foot, 110, 170, grey(.16), .7);
    }
}

void drawFlies(Canvas& c) {
    c.stroke(path("M 836 0 V 170"), grey(.75), 1.4);
    c.at({830, 262}, -8, .86, [&] { drawCrescent(c); });
    for (const auto& [centre, radius] : {std::pair{Point{960, 196}, 20.},
                                         {{1090, 130}, 15.},
                                         {{1250, 170}, 25.},
                                         {{1340, 380}, 18.},
                                         {{1420, 120}, 14.}})
        drawHungStar(c, centre, radius, 0);
    drawBat(c, {1410, 700}, 12, 580);
    drawBat(c, {930, 690}, -14, 570);
}

}  // namespace

void drawSkyCloth(Canvas& c) {
    c.fill(grey(.56));
    drawSunburst(c, {1110, 960}, 900);
    drawGlobe(c, {1400, 850}, 84);
    drawHungCloud(c, {850, 810}, 170, skyArea.y);
    drawHungCloud(c, {1250, 742}, 130, skyArea.y);
    drawPeaks(c, {440, 850, 1230, 130}, grey(.6), grey(.88), 7);
    c.flat(box(440, 974, 1230, 140), grey(.74));
    drawGrove(c, 470, 1660, 1000, 110, .62, .3);
    drawGrove(c, 450, 1660, 1120, 150, .54, .3);
}

void drawSkyScrap(Canvas& c) {
    c.fill(grey(.62));
    drawSunburst(c, {170, 270}, 420);
    drawHungCloud(c, {176, 180}, 76, 0);
}

void drawBackdrop(Canvas& c) {
    drawVault(c);
    drawMouth(c);
    drawVista(c);
    drawCrag(c, torn(path("M 1590 540 H 1780 Q 1690 620 1700 760 L 1740 960 H 1600 Q 1630 740 1590 540 Z"), 6, 30), .32,
             70);
    drawUndergrowth(c);
    drawGiants(c);
    drawFlies(c);
}

}  // namespace art::cavern
