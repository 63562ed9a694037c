/*
 * Paints the scenery behind a cavern's ledges as a stage set, with cloths, hung clouds and rows of
 * mushrooms. The sky cloths are drawings of their own, while the backdrop has two holes through
 * which they can be seen. Within the backdrop everything goes from back to front, and each bank or
 * ridge hides the feet of the mushrooms painted before it. The holes are cut early, so that what
 * is painted later can stand or hang in front of them.
 */
#include "rooms/int_1902_cavern/backdrop.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/int_1902_cavern/ledges.hpp"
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
    // Eighteen rays over the upper half circle, each 5 degrees wide with a gap of 5. The glow
    // comes last and softens the point where they meet.
    for (int angle = 180; angle < 360; angle += 10)
        c.flat(polygon({centre, centre + polar(reach, angle), centre + polar(reach, angle + 5)}), white, .28);
    c.glow(centre, reach * .5, reach * .36, white, .9);
}

/// Home, rising, with its lines of latitude painted on.
void drawGlobe(Canvas& c, Point centre, double radius) {
    // Drawn at a radius of 100 and scaled, so 84 gives a factor of .84. The sizes and line widths
    // inside are in those units.
    c.at(centre, 16, radius / 100, [&] {
        const Shape globe = circle({}, 100);
        c.cut(globe, grey(.9), 3);
        c.within(globe, [&] {
            c.cut(oval({-48, -40}, 42, 30, 1).with(oval({-30, 34}, 22, 46, .8)), grey(.62), 1);
            c.cut(oval({56, -48}, 44, 22, 1).with(oval({52, 14}, 28, 38, .8)), grey(.62), 1);
            for (const double k : {-66, -33, 0, 33, 66}) {
                c.stroke(sagging({-100, k}, {100, k}, 9), grey(.4), 1, .6);
                // Meridians as well: 33 and 66 give upright ovals 36.3 and 72.6 in half width. The
                // other values are left out, as they would give a negative or empty width.
                if (k > 0) c.stroke(oval({}, k * 1.1, 100), grey(.4), 1, .6);
            }
        });
        c.rim(globe, grey(.35), 34, .7);
    });
}

/// Rank behind rank of mushrooms, which stand on `ground` between two x.
void drawGrove(Canvas& c, double from, double to, double ground, double height, double tone, double contrast) {
    // Seeded from the place and size, so the same grove comes out at each bake, and moving it
    // reshuffles its mushrooms. Tone and contrast are not in the seed and can be changed freely.
    // The sum must not be negative, since it is turned into an unsigned number.
    Dice dice(static_cast<std::uint64_t>(from + ground + height));
    // Steps by .45 to .9 of the height, so neighbours crowd together: 67.5 to 135 for a height of
    // 150. The height must be above zero, or x would never reach `to`.
    for (double x = from; x < to; x += height * dice.between(.45, .9)) {
        const Cap cap = dice.pick({Cap::Dome, Cap::Dome, Cap::Bell, Cap::Funnel, Cap::Funnel, Cap::Morel});
        const double tall = height * dice.between(.5, 1);
        // For a `tall` of 100 a morel gets 50 and 34, a bell 100 and 50, and the others 100 and
        // 95.
        const double slim = cap == Cap::Morel ? .34 : cap == Cap::Bell ? .5 : .95;
        const double lean = dice.spread(tall * .22);
        drawToadstool(c, {{x, ground}, tall * (cap == Cap::Morel ? .5 : 1), tall * slim, lean, cap, tone, contrast});
    }
}

void drawVault(Canvas& c) {
    drawCrag(c, box(580, -20, 1070, 800), .3, 150);
    drawCrag(c, box(-20, 740, 1680, 300), .3, 120);
    c.spray(box(580, -20, 1070, 800), black, {0, 480}, {0, -20}, .75);
    c.glow({1090, 330}, 360, 240, grey(.55), .5);
    c.faded(.5, [&] {
        // The axis, 1112, is the middle of the upper background picture, which runs from x 600 to
        // 1624.
        c.bothSides(1112, [&] { c.haze(polygon({{640, 0}, {700, 0}, {1300, 470}, {960, 540}}), white, 14, .3); });
    });
    drawDripstones(c, sagging({580, 120}, {1650, 120}, -90), 240, .3);
    // Follows the dripstones, so that the rock covers the line they grow from.
    drawCrag(c, path("M 580 -20 H 1650 V 150 Q 1112 -30 580 150 Z"), .2, 90);
}

void drawMouth(Canvas& c) {
    drawCrag(c, strip(mouth(), 70, 70), .3, 56);
    drawCrag(c, strip(window(), 40, 40), .4, 36);
    // Cuts away the vault and the inner half of both rims. The dripstones and the brow have to
    // wait until after this, or the parts that hang into the mouth would be cut off with the rest.
    c.erase(mouth());
    c.erase(window());
    drawDripstones(c, path("M 770 612 C 900 540 1300 520 1480 622"), 104, .26);
    const Shape brow = path("M 730 640 C 880 530 1300 506 1510 636");
    drawCrag(c, torn(strip(brow, 40, 40, 16), 6, 26), .26, 50);
    // Those who arrive hang in the air just here, and must not seem to stand on the brow.
    c.outside(mouth(), [&] { c.haze(strip(brow.moved({0, -40}), 130, 190), grey(.1), 26, .85); });
}

/// The second backcloth, down which the road comes.
void drawVista(Canvas& c) {
    const Shape cloth = box(1640, 560, 1030, 420);
    // The clip keeps the fill and the long rays on this cloth; without it the fill would cover the
    // vault and close the holes again.
    c.within(cloth, [&] {
        c.fill(grey(.7));
        drawSunburst(c, {1990, 850}, 900);
        drawPeaks(c, {2030, 750, 640, 110}, grey(.76), grey(.97), 3);
        drawGrove(c, 2120, 2660, 858, 64, .8, .2);
    });
    drawHungCloud(c, {1950, 690}, 110, 560);
    drawHungStar(c, {2390, 700}, 17, 560);
    drawHungStar(c, {2150, 668}, 12, 560);
}

/// Mist behind all three floors, with more mushrooms in it. It is paler than any rock and darker than Pindrel, so that
/// the ledges and both his colours show against it.
void drawUndergrowth(Canvas& c) {
    drawGrove(c, 600, 900, 990, 150, .58, .24);
    drawGrove(c, 1330, 1600, 990, 110, .58, .24);
    const Shape bank = scalloped(ridge({-20, 966, 2690, 600}, {.height = 34, .width = 170, .seed = 2}), 12, 54);
    c.cut(bank, grey(.84), 1);
    c.spray(bank, grey(.68), {0, 950}, {0, 1060}, .9);
    drawGrove(c, 800, 1400, 1070, 110, .7, .08);
    const Shape nearerBank = scalloped(ridge({-20, 1056, 2690, 500}, {.height = 30, .width = 120, .seed = 7}), 12, 48);
    c.cut(nearerBank, grey(.82), 1);
    c.spray(nearerBank, grey(.68), {0, 1040}, {0, 1110}, .9);
    drawGrove(c, 0, 860, 1120, 160, .56, .16);
    drawGrove(c, 1440, 1720, 1120, 160, .56, .16);
    // From the highest floor down, each mist darker than the one before. The mushrooms stand on
    // `ground` while the mist begins around 26 above it, which buries their feet. The mist is .14
    // paler than they are, so they stand out from it.
    for (const auto& [ground, tone] : {std::pair{1140., .8}, {1316., .74}, {1490., .68}}) {
        if (ground > topLedgeY) drawGrove(c, 0, 2660, ground, 130, tone - .1, .1);
        const Shape mist =
            scalloped(ridge({-20, ground - 26, 2690, 500}, {.height = 40, .width = 150, .seed = ground}), 10, 44);
        c.cut(mist, grey(tone + .04), 1);
        c.spray(mist, grey(tone - .08), {0, ground - 50}, {0, ground + 40}, .95);
    }
}

void drawGiants(Canvas& c) {
    // Painted in the order of the list. Their tones, .36 to .5, are darker than those of the
    // groves behind, which start at .56, and this brings them forward.
    constexpr Toadstool giants[] = {
        {{560, 1080}, 230, 230, -50, Cap::Funnel, .36},  {{690, 1110}, 640, 330, 60, Cap::Dome, .42},
        {{800, 1130}, 250, 110, 26, Cap::Bell, .36},     {{1650, 1130}, 600, 170, -56, Cap::Bell, .4},
        {{1560, 1140}, 280, 210, -50, Cap::Funnel, .38}, {{60, 970}, 120, 150, 20, Cap::Dome, .5},
        {{390, 1030}, 90, 90, -10, Cap::Morel, .4}};
    for (const Toadstool& giant : giants) drawToadstool(c, giant);
}

void drawFlies(Canvas& c) {
    c.stroke(path("M 836 0 V 160"), grey(.75), 1.4);
    c.at({822, 238}, -8, .86, [&] { drawCrescent(c); });
    for (const auto& [centre, radius] : {std::pair{Point{960, 196}, 20.},
                                         {{1090, 130}, 15.},
                                         {{1250, 170}, 25.},
                                         {{1340, 380}, 18.},
                                         {{1420, 120}, 14.}})
        drawHungStar(c, centre, radius, 0);
    // The remote lands in front of this one.
    c.tinted(black, .7, [&] { drawHungCloud(c, {1376, 1036}, 130, 590); });
    drawBat(c, {1480, 730}, 12, 580);
    drawBat(c, {930, 690}, -14, 570);
}

}  // namespace

void drawSkyCloth(Canvas& c) {
    c.fill(grey(.66));
    drawSunburst(c, {1110, 960}, 900);
    drawGlobe(c, {1350, 850}, 84);
    drawHungCloud(c, {850, 810}, 170, skyArea.y);
    drawHungCloud(c, {1220, 742}, 130, skyArea.y);
    drawPeaks(c, {440, 850, 1230, 130}, grey(.6), grey(.88), 7);
    // Three ranks, at 978, 1028 and 1078, each taller and darker than the last, with tones of .72,
    // .64 and .56. The feet are 8 below the ridge that is painted over them.
    for (const int rank : {0, 1, 2}) {
        const double ground = 978 + 50 * rank;
        const double tone = .72 - .08 * rank;
        drawGrove(c, 450, 1660, ground + 8, 76 + 14 * rank, tone, .24);
        c.piece(ridge({440, ground, 1230, 140}, {.height = 20, .width = 160, .seed = ground}), grey(tone + .06));
    }
}

void drawSkyScrap(Canvas& c) {
    c.fill(grey(.62));
    // The centre lies 14 below the scrap's lower edge, so the rays enter from out of sight.
    drawSunburst(c, {170, 270}, 420);
    drawHungCloud(c, {176, 180}, 76, 0);
}

void drawBackdrop(Canvas& c) {
    drawVault(c);
    drawMouth(c);
    drawVista(c);
    // A pillar between the mouth and the second cloth. It is painted after the cloth to hide its
    // left edge at x 1640; below 960 the undergrowth takes over.
    drawCrag(c, torn(path("M 1590 540 H 1780 Q 1690 620 1700 760 L 1740 960 H 1600 Q 1630 740 1590 540 Z"), 6, 30), .32,
             70);
    drawUndergrowth(c);
    drawGiants(c);
    drawFlies(c);
}

}  // namespace art::cavern
