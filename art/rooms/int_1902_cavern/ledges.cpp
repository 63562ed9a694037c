#include "rooms/int_1902_cavern/ledges.hpp"

#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_1902_cavern/road.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

constexpr double inShadow = .1;

/// The way the machine rolls off, up to the left.
Shape topPath() {
    return curve({{-40, 950},
                  {225, 996},
                  {540, 1068},
                  {855, 1134},
                  {1050, topLedgeY},
                  {1400, topLedgeY},
                  {1600, 1148},
                  {1760, 1172},
                  {2000, 1176},
                  {2690, 1176}});
}

/// The way the dial rolls, and the hero follows.
Shape middlePath() {
    return curve({{-40, 1226},
                  {250, 1246},
                  {416, 1265},
                  {630, 1297},
                  {850, 1313},
                  {1100, 1324},
                  {1400, middleLedgeY},
                  {2000, middleLedgeY},
                  {2690, middleLedgeY}});
}

/// The band from `above` a line to `below` it, whose lower edge wanders by `rough`.
Shape band(const Shape& line, double above, double below, double rough) {
    std::vector<Point> edge;
    const std::vector<Point> points = line.points(16);
    for (const Point p : points) edge.push_back(p - Point{0, above + 5 * smoothNoise(p.x / 70, 3)});
    for (auto p = points.rbegin(); p != points.rend(); ++p)
        edge.push_back(*p + Point{0, below + rough * smoothNoise(p->x / 60, p->y / 90)});
    return polygon(edge);
}

void drawLedge(Canvas& c, const Shape& path, int seed) {
    c.haze(band(path, -30, 80, 30), black, 16, .6);
    drawDripstones(c, path.moved({0, 44}), 62, .3);
    drawCrag(c, band(path, 0, 40, 26), .3, 46);
    const Shape top = band(path, 18, 13, 10);
    c.cut(top.moved({0, 3.5}), grey(.9), 4);
    c.flat(top, grey(.56));
    c.rim(top, grey(.24), 22, .8, {0, -1});
    Dice dice(seed);
    c.within(top, [&] {
        for (int mark = 0; mark < 170; ++mark) {
            const Point place = path.pointAt(dice.between(0, 1)) + Point{0, dice.spread(17)};
            if (mark % 4 == 0)
                c.piece(oval(place, dice.between(3, 7), 2.6, .3), grey(.7), {.lift = 1});
            else
                c.line(polyline({place, place + Point{dice.between(14, 44), dice.spread(1.5)}}), grey(.3), 1.8, .6);
        }
    });
}

void drawPillar(Canvas& c, Point foot, double height, double width) {
    const Shape pillar = path("M -.8 0 C -.2 -.25 -.2 -.7 -.9 -1 H .9 C .3 -.7 .25 -.3 .8 0 Z");
    drawCrag(c, torn(pillar.stretched(width, height).moved(foot), 4, 20), .3, 46);
}

/// Where the rock gives out, the carpenter takes over.
void drawProp(Canvas& c, Point foot, double height) {
    c.at({foot}, [&] {
        for (const Shape& beam : {polyline({{-44, 0}, {44, -height}}), polyline({{44, 0}, {-44, -height}}),
                                  polyline({{-48, 0}, {-48, -height}}), polyline({{48, 0}, {48, -height}})})
            wood(c, strip(beam, 11, 11), grey(.42), {.turn = 90});
        rivet(c, {0, -height / 2}, 3.5, grey(.7));
    });
}

void drawStageFloor(Canvas& c) {
    const Shape floor = box(-20, groundY - 28, 2690, 70);
    boards(c, floor, grey(.52), {.pitch = 14, .seed = 2});
    c.spray(floor, grey(.12), {0, groundY}, {0, groundY - 34}, .8);
    c.cut(tufted(box(-20, groundY - 32, 2690, 5), 7, 9), grey(.2));
    for (double x = 110; x < 2640; x += 196) drawFootlight(c, {x, 1541});
}

/// A bed of earth with a gardener's label, where a mushroom will come up.
void drawSeedbed(Canvas& c, Point centre, double radius) {
    c.piece(tufted(oval(centre, radius, 7), 3, 8), grey(.16));
    c.at(centre + Point{radius * .9, 0}, 10, 1, [&] {
        c.cut(box(-2, -30, 4, 30), grey(.7));
        c.piece(box(-15, -52, 30, 26, 3), grey(.8));
        c.flat(path("M -10 -38 C -10 -52 10 -52 10 -38 H 3 V -30 H -3 V -38 Z"), grey(.12));
    });
}

void drawWayUp(Canvas& c) {
    c.glow({1270, 1450}, 190, 100, grey(.7), .55);
    c.at({{1092, 1492}}, [&] {
        wood(c, box(-3, -70, 6, 70), grey(.5));
        drawTitleCard(c, {{0, -84}, -5, .72}, "UPPER\nCIRCLE");
        c.at({-24, -50}, -12, 1, [&] { c.cut(arrow(54, 8, 20), grey(.92)); });
    });
}

}  // namespace

void drawLedges(Canvas& c) {
    drawPillar(c, {150, 1240}, 240, 100);
    drawPillar(c, {720, 1300}, 180, 64);
    drawPillar(c, {1930, 1316}, 120, 60);
    drawPillar(c, {2560, 1316}, 120, 70);
    drawProp(c, {2220, 1314}, 110);
    drawSandbag(c, {930, 1256}, 1160);
    for (const Point root : {Point{300, 1000}, {880, 1126}, {1330, 1130}, {1600, 1134}}) drawFern(c, root, 70, .36);
    drawLedge(c, topPath(), 1);
    drawRoad(c);
    c.cut(torn(box(1636, 1192, 1040, 6), 2), grey(.9), 3);
    drawLaneCards(c);

    drawPillar(c, {330, 1490}, 220, 110);
    drawPillar(c, {1560, 1490}, 140, 70);
    drawPillar(c, {2330, 1490}, 140, 64);
    drawProp(c, {760, 1490}, 150);
    // What stops the dial.
    drawCrag(c, torn(path("M 170 1250 Q 180 1130 250 1126 Q 296 1150 292 1200 L 330 1258 Z"), 4, 20), .45, 50);
    for (const Point root : {Point{800, 1298}, {1840, 1312}, {2090, 1312}}) drawFern(c, root, 60, .38);
    drawLedge(c, middlePath(), 2);
    drawSeedbed(c, {1250, 1330}, 26);
    drawSeedbed(c, {1646, 1334}, 52);

    for (const Point root : {Point{600, 1484}, {900, 1484}, {1930, 1484}, {2260, 1484}}) drawFern(c, root, 64, .36);
    c.glow({2100, 1440}, 230, 110, grey(.85), .7);
    drawStageFloor(c);
    drawWayUp(c);
}

void drawValance(Canvas& c) {
    c.bothSides(1112, [&] { c.at({{600, -10}}, [&] { drawDrape(c, 170, 344); }); });
    for (int swag = 0; swag < 6; ++swag) {
        const Point left{596 + 172 * swag, -4};
        const Point right = left + Point{172, 0};
        c.dashes(sagging(left, right, 78), grey(.85), 13, 2.5, 3);
        for (const double sag : {74, 54, 32})
            c.piece(sagging(left, right, sag), grey(.26), {.shade = black, .lift = 3});
    }
    for (const double x : {1392, 1488}) c.stroke(polyline({{x, 60}, {x, 240}}), grey(.8), 1.6);
    drawTitleCard(c, {{1440, 268}, 3, 1.9}, "1902");
}

void drawLeftClump(Canvas& c) {
    c.shadow({290, 1506}, 230, 9, .8);
    drawToadstool(c, {{170, 1500}, 190, 220, -8, Cap::Dome, inShadow, .7});
    drawToadstool(c, {{300, 1504}, 90, 100, 20, Cap::Bell, inShadow, .7});
    drawToadstool(c, {{396, 1506}, 50, 90, 10, Cap::Funnel, inShadow, .7});
    for (const Point root : {Point{110, 1512}, {240, 1514}, {350, 1514}}) drawFern(c, root, 74, inShadow);
}

void drawMiddleClump(Canvas& c) {
    drawToadstool(c, {{1520, 1546}, 70, 70, 12, Cap::Morel, inShadow, .7});
    drawFern(c, {1480, 1544}, 84, inShadow);
}

void drawRightClump(Canvas& c) {
    drawToadstool(c, {{1740, 1546}, 120, 170, 14, Cap::Funnel, inShadow, .7});
    drawToadstool(c, {{1816, 1546}, 50, 56, 12, Cap::Bell, inShadow, .7});
    drawFern(c, {1710, 1544}, 80, inShadow);
}

void drawWing(Canvas& c) {
    drawDripstones(c, polyline({{1800, 570}, {2660, 570}}), 130, .16);
    drawDripstone(c, {2630, 570}, 330, 130, .14);
    // Vizeruvorid falls out of sight behind these.
    drawDripstone(c, {2600, 1550}, -330, 220, .17);
    drawDripstone(c, {2484, 1640}, -470, 400, .14);
    drawDripstone(c, {2370, 1550}, -150, 110, .12);
}

}  // namespace art::cavern
