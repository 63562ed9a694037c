#include "rooms/moon/oak.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"

namespace art::oak_tree {

using namespace palette;

namespace {

constexpr Colour bark = 0x7d4c38;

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
    for (double t = dice.between(0, .1); t < .95; t += dice.between(.02, .06)) {
        const double end = std::min(1., t + dice.between(.12, .3));
        const Shape furrow = line.part(t, end).moved({dice.spread(4), 0});
        c.line(furrow.moved({-4, -2}), oak, dice.between(3, 7), .45);
        c.line(furrow, peat, dice.between(2.5, 6), .55);
        t = end;
    }
}

void drawWood(Canvas& c) {
    Dice dice(3);
    Shape all = trunk();
    for (const auto& [spine, from, to] : boughs)
        all = all.with(strip(path(spine), [&](double t) { return mix(from, to, std::pow(t, .7)); }));
    c.cut(all, bark, 4);
    c.within(all, [&] {
        for (const auto& [spine, from, to] : boughs) {
            const Shape line = path(spine);
            for (double across = -.4; across < .45; across += .2) {
                Shape::Contour grain;
                for (double t = .1; t <= 1; t += .04)
                    grain.push_back(line.pointAt(t) +
                                    polar(across * mix(from, to, std::pow(t, .7)), line.angleAt(t) + 90));
                drawFurrow(c, curve(grain), dice);
            }
        }
        for (double across = -1; across <= 1; across += .095) {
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
    c.rim(all, peat, 60, .75, {1, .7});
    c.rim(all, ginger, 16, .55, {-1, -.3});
    c.spray(all, 0x2c2230, {0, -400}, {0, -720}, .7);
}

void drawClump(Canvas& c, Point centre, double radius, Colour leaf, Dice& dice) {
    const Shape heart = oval(centre, radius, radius * .56, .35);
    const Shape clump = scalloped(heart, 12, 34);
    c.cut(clump, leaf, 5);
    c.rim(clump, spruce.darker(.3), radius * .42, .7);
    std::vector<Point> places = heart.points(24);
    for (const Point place : dice.scatter(heart.bounds(), static_cast<int>(radius * radius / 330)))
        if (heart.contains(place)) places.push_back(place);
    for (const Point place : places) {
        const Point out = place - centre;
        const double light = std::clamp(.3 - (out.x * .25 + out.y * .6) / radius + dice.spread(.2), 0., 1.);
        const double turn = (out + Point{0, radius * .3}).angle() + dice.spread(30);
        c.at(place, turn, dice.between(.7, 1.05),
             [&] { drawLeaf(c, mix(leaf.darker(.16), mix(leaf, lime, .5), light)); });
    }
}

void drawFarLeaves(Canvas& c) {
    Dice dice(1);
    for (double angle = 184; angle < 360; angle += 11) {
        for (const double reach : {1., .62, .25}) {
            const Point spoke = polar(reach, angle);
            drawClump(c, {spoke.x * 960 - 40, spoke.y * 640 - 640}, dice.between(160, 210), 0x23443f, dice);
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
        drawClump(c, centre, dice.between(190, 230), 0x44703f, dice);
    for (const Point centre : {Point{-1100, -600}, {-690, -640}, {-400, -620}, {-960, -476}, {300, -520}, {700, -590}})
        drawClump(c, centre, dice.between(84, 124), 0x5c8442, dice);
}

void drawKnotWindow(Canvas& c, Point centre, double radius) {
    c.glow(centre, radius * 3.2, radius * 3.2, gold, .45);
    c.piece(oval(centre, radius * 1.3, radius * 1.5, .25), clay, {.lift = 3});
    const Shape glass = oval(centre, radius * .9, radius * 1.1, .12);
    c.flat(glass, butter);
    c.within(glass, [&] {
        c.spray(glass, orange, centre - Point{0, radius}, centre + Point{0, radius}, .7);
        c.at(centre + Point{2, radius * 1.15}, 0, radius / 30, [&] {
            c.flat(path("M -6 0 C -30 -8 -26 -44 -14 -42 C -6 -40 -12 -22 -4 -18 L 0 -30 L 0 -48 L 7 -40 L 20 -32 L 12 "
                        "-25 L 14 "
                        "0 Z"),
                   cocoa, .85);
        });
    });
    c.rim(glass, cocoa, 5, .7, {-.5, -1});
}

}  // namespace

void draw(Canvas& c) {
    drawFarLeaves(c);
    drawWood(c);
    drawNearLeaves(c);
}

void drawTrimmings(Canvas& c) {
    drawKnotWindow(c, {-96, -380}, 27);
    drawKnotWindow(c, {104, -330}, 22);
    drawKnotWindow(c, {52, -500}, 20);
    const Shape lowBoughs = curve({{-1120, -570},
                                   {-880, -540},
                                   {-600, -520},
                                   {-330, -460},
                                   {-180, -430},
                                   {40, -450},
                                   {220, -450},
                                   {560, -550},
                                   {960, -630}});
    for (int swag = 0; swag < 9; ++swag)
        drawFairyLights(c, sagging(lowBoughs.pointAt(swag / 9.), lowBoughs.pointAt((swag + 1) / 9.), 44));
    for (const double y : {-700, -900, -1100}) {
        const double half = 1900 + y * 1.25;
        for (const double side : {-1, 1}) drawFairyLights(c, sagging({side * half, y}, {-40, y - 50}, 70), 1.2);
    }
    Dice dice(4);
    for (const double along : {.03, .115, .2, .28, .355, .42, .66, .76, .86, .95}) {
        const double drop = dice.between(90, 190);
        drawLantern(c, lowBoughs.pointAt(along), drop, dice.between(.9, 1.3));
    }
}

void drawLeaf(Canvas& c, Colour colour) {
    static const Shape leaf =
        path("M 0 0 Q 6 -11 12 -5 Q 19 -17 25 -7 Q 34 -14 36 -5 Q 52 0 36 5 Q 34 14 25 7 Q 19 17 12 5 Q 6 11 0 0 Z");
    c.cut(leaf, colour, 1.4);
    c.flat(polygon({{0, -.8}, {38, 0}, {0, .8}}).exact(), colour.darker(.35));
}

}  // namespace art::oak_tree
