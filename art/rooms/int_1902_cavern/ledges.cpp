#include "rooms/int_1902_cavern/ledges.hpp"

#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_1902_cavern/backstage.hpp"
#include "rooms/int_1902_cavern/road.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

constexpr double inShadow = .1;

/// What stands at the back of a floor fades into the mist, and leaves black and white to the cast.
void inMist(Canvas& c, const Canvas::Steps& draw) {
    c.tinted(grey(.62), .5, draw);
}

/// The crew's things stand against the light.
void backlit(Canvas& c, const Canvas::Steps& draw) {
    c.tinted(black, .42, draw);
}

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

/// A floor's lip is where the cast stand, and the rock under it lies back in the mist with the pillars that hold it up.
/// The hero is as tall as one floor is above the next, so when he stands below a ledge his head is in front of that
/// rock, and must not seem to be inside it.
void drawLedge(Canvas& c, const Shape& path, int seed) {
    Dice dice(seed);
    inMist(c, [&] {
        drawCrag(c, band(path, 0, 30, 14), .13, 40);
        // Bosses of rock, each with its own beard of dripstones, break up the long edge.
        for (double along = dice.between(0, .03); along < 1; along += dice.between(.06, .11)) {
            const double half = dice.between(44, 90);
            const double depth = dice.between(30, 44);
            c.at(path.pointAt(along), path.angleAt(along), 1, [&] {
                drawDripstones(c, sagging({-half * .7, depth * .6}, {half * .7, depth * .6}, depth * .25), depth, .16);
                drawCrag(c, torn(sagging({-half * 1.2, 10}, {half * 1.2, 10}, depth), 5, 20), .16, 40);
            });
        }
    });
    // Its shadow on the rock says that the lip stands forward of it.
    c.haze(band(path, -8, 16, 6), black, 6, .35);
    const Shape top = band(path, 20, 8, 6);
    c.cut(torn(top.moved({0, 4}), 2.5, 16), grey(.97), 4);
    c.flat(top, grey(.56));
    c.rim(top, grey(.06), 11, 1, {0, -1});
    c.within(top, [&] {
        for (int mark = 0; mark < 170; ++mark) {
            const Point place = path.pointAt(dice.between(0, 1)) + Point{0, dice.spread(17)};
            if (mark % 4 == 0)
                c.piece(oval(place, dice.between(3, 7), 2.6, .3), grey(.7), {.lift = 1});
            else
                c.line(polyline({place, place + Point{dice.between(14, 44), dice.spread(1.5)}}), grey(.26), 1.8, .6);
        }
    });
}

void drawPillar(Canvas& c, Point foot, double height, double width) {
    const Shape pillar = path("M -.8 0 C -.2 -.25 -.2 -.7 -.9 -1 H .9 C .3 -.7 .25 -.3 .8 0 Z");
    inMist(c, [&] { drawCrag(c, torn(pillar.stretched(width, height).moved(foot), 4, 20), .42, 46); });
}

/// Where the rock gives out, the carpenter takes over.
void drawProp(Canvas& c, Point foot, double height) {
    c.at({foot}, [&] {
        for (const Shape& beam : {polyline({{-44, 0}, {44, -height}}), polyline({{44, 0}, {-44, -height}}),
                                  polyline({{-48, 0}, {-48, -height}}), polyline({{48, 0}, {48, -height}})})
            wood(c, strip(beam, 11, 11), grey(.54), {.turn = 90});
        rivet(c, {0, -height / 2}, 3.5, grey(.7));
    });
}

void drawStageFloor(Canvas& c) {
    const Shape floor = box(-20, groundY - 28, 2690, 70);
    boards(c, floor, grey(.3), {.pitch = 14, .seed = 2});
    c.spray(floor, grey(.12), {0, groundY}, {0, groundY - 34}, .8);
    c.cut(tufted(box(-20, groundY - 32, 2690, 5), 7, 9), grey(.1));
    for (double x = 110; x < 2640; x += 196) drawFootlight(c, {x, 1541});
}

/// A bed of earth with a gardener's label, where a mushroom will come up.
void drawSeedbed(Canvas& c, Point centre, double radius, double label) {
    c.piece(tufted(oval(centre, radius, 7), 3, 8), grey(.16));
    c.at(centre + Point{label, 0}, -8, .8, [&] {
        c.cut(box(-2, -30, 4, 30), grey(.2));
        c.piece(box(-15, -52, 30, 26, 3), grey(.96));
        c.flat(path("M -10 -38 C -10 -52 10 -52 10 -38 H 3 V -30 H -3 V -38 Z"), grey(.12));
    });
}

void drawWayUp(Canvas& c) {
    // It stands on the floor it names, not under it, where the hero's head would pass across it.
    constexpr Point signFoot{760, 1118};
    for (const double post : {-30, 30}) wood(c, box(signFoot.x + post - 2.5, signFoot.y - 34, 5, 36), grey(.25));
    drawTitleCard(c, {signFoot + Point{0, -44}, -3, .62}, "UPPER CIRCLE");
    for (const Point foot : {Point{1122, 1494}, {1502, 1316}})
        c.at({foot}, [&] {
            wood(c, box(-2.5, -46, 5, 46), grey(.25));
            c.at({-20, -34}, -30, 1, [&] { c.cut(arrow(50, 10, 24), grey(.06)); });
            rivet(c, {0, -45}, 2, grey(.8));
        });
}

/// The dial rolls off to the left end of this ledge, out of the ground's view: the teeth of its rim leave a track
/// up the slope, and a stage hand's sign on the way says where such things end up.
void drawDialsWay(Canvas& c) {
    c.dashes(path("M 1090 1331 C 900 1322 700 1290 420 1266"), grey(.22), 3, 4, 6, .75);
    constexpr Point signFoot{690, 1318};
    wood(c, box(signFoot.x - 2.5, signFoot.y - 40, 5, 42), grey(.25));
    drawTitleCard(c, {signFoot + Point{0, -58}, 2, .5}, "LOST PROPERTY");
    c.at({signFoot + Point{-30, -30}, 0, 1, true}, [&] { c.cut(arrow(40, 9, 20), grey(.06)); });
}

void drawTopLedge(Canvas& c) {
    drawPillar(c, {150, 1240}, 240, 100);
    drawPillar(c, {1010, 1310}, 150, 54);
    drawPillar(c, {1930, 1316}, 120, 60);
    drawPillar(c, {2560, 1316}, 120, 70);
    drawProp(c, {2220, 1314}, 110);
    inMist(c, [&] { drawSandbag(c, {1110, 1256}, 1160); });
    for (const Point root : {Point{300, 1000}, {870, 1126}, {1500, 1130}}) drawFern(c, root, 70, .14);
    inMist(c, [&] { c.at({{770, 1486}}, [&] { drawWaterfall(c, 290); }); });
    drawLedge(c, topPath(), 1);
    drawRoad(c);
    c.cut(torn(strip(path("M 1606 1168 Q 1640 1194 1720 1195 H 2680"), 5, 6), 2), grey(.97), 3);
    drawLaneCards(c);
}

void drawMiddleLedge(Canvas& c) {
    drawPillar(c, {330, 1490}, 220, 110);
    drawPillar(c, {1600, 1490}, 140, 70);
    drawPillar(c, {2400, 1490}, 140, 64);
    drawProp(c, {530, 1490}, 170);
    // What stops the dial.
    drawCrag(c, torn(path("M 170 1250 Q 180 1130 250 1126 Q 296 1150 292 1200 L 330 1258 Z"), 4, 20), .2, 50);
    for (const Point root : {Point{620, 1284}, {2120, 1312}}) drawFern(c, root, 60, .42);
    for (const Point root : {Point{90, 1216}, {1850, 1312}}) c.at(root, 0, .8, [&] { drawLampCaps(c); });
    drawLedge(c, middlePath(), 4);
    drawDialsWay(c);
    backlit(c, [&] { c.at({920, 1305}, 3, .8, [&] { drawSnail(c); }); });
    drawSeedbed(c, {1250, 1330}, 26, -54);
    drawSeedbed(c, {1646, 1334}, 52, 122);
}

void drawGround(Canvas& c) {
    for (const Point root : {Point{600, 1484}, {1030, 1484}}) drawFern(c, root, 64, .42);
    c.at({{2100, 1484}}, [&] { drawShellFlat(c); });
    drawStageFloor(c);
    backlit(c, [&] { c.at({672, 1496}, 0, .9, [&] { drawCamera(c); }); });
    c.at({{860, 1492}}, [&] { drawPaintPot(c); });
    c.haze(oval({2100, groundY}, 120, 14), white, 8, .5);
    backlit(c, [&] { c.at({{1900, 1494}}, [&] { drawDirectorsChair(c); }); });
    drawTitleCard(c, {{2276, 1452}, -78, .9}, "THE END");
    drawWayUp(c);
}

}  // namespace

void drawLedges(Canvas& c) {
    drawTopLedge(c);
    drawMiddleLedge(c);
    drawGround(c);
}

void drawValance(Canvas& c) {
    for (const double x : {1392, 1488}) c.stroke(polyline({{x, 0}, {x, 240}}), grey(.8), 1.6);
    c.bothSides(1112, [&] { c.at({{600, -10}}, [&] { drawDrape(c, 170, 344); }); });
    for (int swag = 0; swag < 6; ++swag) {
        const Point left{596 + 172 * swag, -4};
        const Point right = left + Point{172, 0};
        c.dashes(sagging(left, right, 78), grey(.85), 13, 2.5, 3);
        for (const double sag : {74, 54, 32})
            c.piece(sagging(left, right, sag), grey(.26), {.shade = black, .lift = 3});
    }

    drawTitleCard(c, {{1440, 268}, 3, 1.9}, "1902");
}

void drawLeftClump(Canvas& c) {
    c.shadow({290, 1506}, 230, 9, .8);
    drawToadstool(c, {{170, 1500}, 190, 220, -8, Cap::Dome, inShadow, .7});
    drawToadstool(c, {{300, 1504}, 90, 100, 20, Cap::Bell, inShadow, .7});
    drawToadstool(c, {{396, 1506}, 50, 90, 10, Cap::Funnel, inShadow, .7});
    for (const Point root : {Point{122, 1512}, {240, 1514}, {450, 1514}}) drawFern(c, root, 74, inShadow);
}

void drawMiddleClump(Canvas& c) {
    drawToadstool(c, {{1516, 1546}, 84, 90, 12, Cap::Bell, inShadow, .7});
    drawFern(c, {1496, 1544}, 80, inShadow);
}

void drawRightClump(Canvas& c) {
    drawToadstool(c, {{1740, 1546}, 120, 170, 14, Cap::Funnel, inShadow, .7});
    drawToadstool(c, {{1816, 1546}, 50, 56, 12, Cap::Bell, inShadow, .7});
    drawFern(c, {1720, 1544}, 76, inShadow);
}

void drawWing(Canvas& c) {
    drawDripstones(c, polyline({{1720, 570}, {1960, 570}}), 100, .2);
    drawDripstones(c, polyline({{1960, 570}, {2460, 570}}), 56, .2);
    drawDripstones(c, polyline({{2460, 570}, {2660, 570}}), 170, .18);
    // Vizeruvorid falls out of sight behind this.
    const Shape stack = path(
        "M 2310 1550 L 2344 1420 L 2352 1330 L 2384 1270 L 2412 1300 L 2440 1250 L 2462 1186 "
        "L 2490 1172 L 2516 1236 L 2546 1280 L 2580 1226 L 2604 1214 L 2660 1330 V 1550 Z");
    drawCrag(c, torn(stack, 5, 20), .2, 70);
    drawToadstool(c, {{2560, 1550}, 130, 170, -24, Cap::Dome, .14, .9});
    drawToadstool(c, {{2450, 1550}, 60, 70, -14, Cap::Bell, .14, .9});
    drawFern(c, {2360, 1546}, 100, inShadow);
}

}  // namespace art::cavern
