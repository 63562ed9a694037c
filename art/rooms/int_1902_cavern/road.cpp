/*
 * Paints the road in perspective from three curves that fan out from the tunnel to the brink.
 * Lanes are numbered from the left, and lane n lies between lines n and n + 1; paving and the dash
 * band are clipped to that shape. Everything goes down from back to front, with the meadow first
 * and the lines over the paving. The lane cards are a separate call because the ledge's torn edge
 * is laid between the road and them.
 */
#include "rooms/int_1902_cavern/road.hpp"

#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "rooms/int_1902_cavern/backstage.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

// The y of the road's far end; paving, verges and haze all measure distance from it.
constexpr double horizon = 834;
constexpr double brink = 1196;

/// The three painted lines, from the tunnel to the brink. They keep either side of the rider's two courses.
Shape line(int which) {
    // Any other number gives the rightmost line, so only 0 and 1 are lanes with a width.
    switch (which) {
        case 0: return curve({{1826, 840}, {1894, 880}, {1918, 960}, {1900, 1070}, {1872, brink}});
        case 1: return curve({{1866, 838}, {2060, 872}, {2160, 960}, {2212, 1070}, {2228, brink}});
        default: return curve({{1900, 834}, {2230, 858}, {2410, 950}, {2540, 1070}, {2610, brink}});
    }
}

/// A place in a lane: `across` from its left line to its right one, and `along` from the tunnel to the brink.
Point inLane(int lane, double across, double along) {
    // Starts at 840, level with the lowest of the three tops, so that no line begins below the
    // first course.
    const double y = mix(horizon + 6, brink, along);
    const auto crossing = [&](int which) {
        // Takes the first point at or below y, without interpolating, which is close enough at
        // this spacing. It relies on the lines running steadily downward; if none of the points
        // gets as far as y, the last one serves.
        Point last;
        for (const Point point : line(which).points(4))
            if (last = point; point.y >= y) break;
        return last.x;
    };
    // At the brink, lane 0 runs from 1872 to 2228, so half way across is 2050. Values outside 0 to
    // 1 carry on past the lines, as the shifted courses need.
    return {mix(crossing(lane), crossing(lane + 1), across), y};
}

Shape laneShape(int lane) {
    std::vector<Point> edge = line(lane).points(10);
    const std::vector<Point> right = line(lane + 1).points(10);
    // Down the left line and back up the right one; in the same direction the outline would cross
    // itself.
    edge.insert(edge.end(), right.rbegin(), right.rend());
    return polygon(edge);
}

/// Paves a lane in courses that grow as they come nearer, with `count` stones or planks to a course.
void pave(Canvas& c, int lane, int count, double tone) {
    constexpr int courses = 24;
    Dice dice(lane + 1);
    c.within(laneShape(lane), [&] {
        c.fill(grey(tone * .8));
        for (int course = 0; course < courses; ++course) {
            // The power makes the courses grow: of the 356 from top to bottom, the first takes
            // little more than 1 and the last about 22. Stopping at .9 of a course leaves a joint
            // in which the darker fill shows.
            const double far = std::pow(course * 1. / courses, 1.7);
            const double near = std::pow((course + .9) / courses, 1.7);
            // One slab more than `count`, because odd courses are shifted left by half a slab and
            // would leave a gap at the right. In even courses the extra one falls outside the lane
            // and is clipped away.
            for (int k = 0; k <= count; ++k) {
                const double left = (k - course % 2 * .5) / count;
                const double right = left + (count > 1 ? .94 : .995) / count;
                // Edges get rougher as they come nearer, and the farthest course is not torn at
                // all.
                const Shape slab = torn(rounded({inLane(lane, left, far), inLane(lane, right, far),
                                                 inLane(lane, right, near), inLane(lane, left, near)},
                                                count > 1 ? 9 : 1),
                                        far * 2.2);
                const Colour colour = grey(tone * dice.between(.96, 1.04));
                c.flat(slab, colour);
                if (count == 1) woodGrain(c, slab, grey(tone * .75), {.seed = course});
            }
        }
        c.spray(laneShape(lane), grey(.92), {0, 1020}, {0, horizon - 10}, .85);
    });
}

void drawVerges(Canvas& c) {
    const Shape meadow = path("M 1690 838 H 2670 V 1196 H 1700 Q 1600 1180 1610 1130 Q 1690 940 1690 838 Z");
    c.cut(tufted(meadow, 7, 10), grey(.44), 3);
    c.spray(meadow, grey(.74), {0, 1000}, {0, horizon - 10}, .85);
    Dice dice(3);
    for (const Point root : dice.scatter({1620, 856, 1040, 336}, 900)) {
        // Tufts rooted outside are dropped whole, not clipped, so blades may overhang the meadow's
        // edge. The 900 is therefore the count before this test.
        if (!meadow.contains(root)) continue;
        c.at(root, dice.spread(12), .3 + progress(root.y, horizon, brink) * .8, [&] {
            c.line("M -3 0 L -9 -12 M 0 0 L 0 -17 M 3 0 L 10 -11", grey(dice.pick({.24, .28, .62})), 2.6);
            // Leaves only this tuft's steps: about one in eleven goes on to get a flower.
            if (!dice.chance(.09)) return;
            c.cut(scalloped(circle({0, -17}, 4.5), 2, 5), grey(.9), 1);
            c.flat(circle({0, -17}, 2), grey(.3));
        });
    }
}

/// The dash succeeds if it starts while the rider's wheel is on this band. He rides through the O.
void drawDashBand(Canvas& c) {
    constexpr double far = 1044;
    constexpr double near = 1104;
    constexpr double middle = (far + near) / 2;
    // The boxes are wider than the lane, and the clip gives them its slanting ends.
    c.within(laneShape(0), [&] {
        c.flat(box(1860, far, 400, near - far), grey(.1));
        for (const double edge : {far, near}) c.flat(box(1860, edge - 2.5, 400, 5), white);
    });
    c.flat(
        lettering("NOW", {}, {.size = 58, .face = Face::Black, .tracking = 4}).stretched(1.3, 1).moved({2067, middle}),
        white);
    // The arrow lies in the next lane, whose lines are near 2212 and 2540 at this height, so it is
    // outside the clip above.
    const Shape arrow = arrowAlong(polyline({{2236, middle}, {2470, middle}}), 24);
    c.stroke(arrow, grey(.1), 7);
    c.flat(arrow, white);
}

/// Where the remote comes to rest, and shows up best.
void drawPothole(Canvas& c) {
    const Shape hole = oval({1938, 1170}, 50, 20, .3);
    c.cut(strip(hole, 6, 6), grey(.8), 1);
    c.flat(hole, grey(.03));
}

/// Hides the join between the meadow and the forest.
void drawBank(Canvas& c) {
    const Shape bank = path(
        "M 1700 830 L 1716 880 L 1690 930 L 1700 990 L 1668 1040 L 1672 1090 L 1640 1128 L 1556 1132 "
        "L 1580 1070 L 1610 1040 L 1604 970 L 1640 920 L 1650 840 Z");
    drawCrag(c, torn(bank, 5, 18), .18, 46);
    drawFern(c, {1700, 930}, 40, .5);
    drawFern(c, {1668, 1046}, 54, .4);
    drawFern(c, {1600, 1134}, 64, .26);
}

void drawTunnel(Canvas& c) {
    drawToadstool(c, {{1790, 720}, 46, 74, -8, Cap::Dome, .42});
    drawCrag(c, torn(path("M 1670 852 L 1680 720 Q 1760 670 1850 704 Q 1900 730 1906 838 Z"), 5, 22), .3, 44);
    // The same curve as the tunnel's mouth but left open, so that the stones follow the arch and
    // not the ground. Change both together.
    const Shape arch = path("M 1812 840 V 796 C 1812 738 1892 738 1892 796 V 838");
    c.flat(tunnelMouth(), grey(.04));
    // There is light at the end of it, against which the rider first shows.
    c.within(tunnelMouth(), [&] {
        // From large and dim to small and bright, each over the last, which leaves rings of
        // growing light. They shrink toward a point on the ground, so the light stands on the
        // road.
        for (const auto& [size, tone] : {std::pair{.88, .4}, {.76, .72}, {.62, .97}})
            c.flat(tunnelMouth().scaled(size, {1848, 842}), grey(tone));
    });
    // The thirteenth stone sits at .966 of the arch, which leaves nearly the same gap at both
    // feet.
    for (int stone = 0; stone < 13; ++stone)
        c.at(arch.pointAt(.03 + stone * .078), arch.angleAt(.03 + stone * .078), 1,
             [&] { c.piece(box(-7.5, -14, 15, 14, 2), grey(.88), {.shade = grey(.4)}); });
}

void drawRoadSign(Canvas& c) {
    c.shadow({6, 0}, 20, 4);
    const Shape post = box(-4, -130, 8, 130);
    c.cut(post, white);
    stripes(c, post, grey(.1), {.pitch = 30});
    const Shape plate = rounded({{0, -206}, {50, -120}, {-50, -120}}, 9);
    c.cut(plate, grey(.08), 3);
    // The point is the middle of the triangle's three corners, so the black border comes out even
    // on all sides.
    c.flat(plate.scaled(.78, {0, -149}), white);
    c.stroke(circle({-7, -144}, 12).with(circle({15, -136}, 4.5)).exact(), black, 2.2);
    c.stroke(path("M -7 -144 L -5 -162 h 5 M -5 -159 Q 12 -158 15 -136"), black, 2.2);
}

}  // namespace

Shape tunnelMouth() {
    return path("M 1812 840 V 796 C 1812 738 1892 738 1892 796 V 838 Z");
}

void drawRoad(Canvas& c) {
    drawVerges(c);
    pave(c, 0, 8, .72);
    pave(c, 1, 1, .58);
    drawDashBand(c);
    drawPothole(c);
    // After the paving and the band, whose cut edges these cover, and before the tunnel, which
    // covers their tops. The white is narrower than the grey and leaves it as an edge on both
    // sides.
    for (const int which : {0, 1, 2}) {
        c.flat(strip(line(which), 3, 17), grey(.46));
        c.flat(strip(line(which), 2, 12), white);
    }
    drawTunnel(c);
    drawBank(c);
    drawToadstool(c, {{2590, 990}, 220, 230, -30, Cap::Dome, .4});
    c.at({2606, 1090}, 0, .9, [&] { drawLampCaps(c); });
    drawToadstool(c, {{2450, 900}, 60, 50, -8, Cap::Bell, .45});
    c.at({1756, 930}, -3, .62, [&] { drawRoadSign(c); });
}

// The cards count the verge as a way down: LEFT stands below the grass, MIDDLE below lane 0 and
// RIGHT below lane 1.
void drawLaneCards(Canvas& c) {
    drawTitleCard(c, {{1780, 1218}, -2, .85}, "LEFT");
    drawTitleCard(c, {{2060, 1220}, 1, .85}, "MIDDLE");
    drawTitleCard(c, {{2350, 1218}, -1, .85}, "RIGHT");
}

}  // namespace art::cavern
