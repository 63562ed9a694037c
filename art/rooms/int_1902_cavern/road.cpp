#include "rooms/int_1902_cavern/road.hpp"

#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

constexpr double horizon = 834;
constexpr double brink = 1196;

/// The three painted lines, from the tunnel to the brink. They keep either side of the rider's two courses.
Shape line(int which) {
    switch (which) {
        case 0: return curve({{1826, 840}, {1894, 880}, {1918, 960}, {1900, 1070}, {1872, brink}});
        case 1: return curve({{1866, 838}, {2060, 872}, {2160, 960}, {2212, 1070}, {2228, brink}});
        default: return curve({{1900, 834}, {2230, 858}, {2410, 950}, {2540, 1070}, {2610, brink}});
    }
}

/// A place in a lane: `across` from its left line to its right one, and `along` from the tunnel to the brink.
Point inLane(int lane, double across, double along) {
    const double y = mix(horizon + 6, brink, along);
    const auto crossing = [&](int which) {
        Point last;
        for (const Point point : line(which).points(4))
            if (last = point; point.y >= y) break;
        return last.x;
    };
    return {mix(crossing(lane), crossing(lane + 1), across), y};
}

Shape laneShape(int lane) {
    std::vector<Point> edge = line(lane).points(10);
    const std::vector<Point> right = line(lane + 1).points(10);
    edge.insert(edge.end(), right.rbegin(), right.rend());
    return polygon(edge);
}

/// Paves a lane in courses that grow as they come nearer, with `count` stones or planks to a course.
void pave(Canvas& c, int lane, int count, double tone) {
    constexpr int courses = 24;
    Dice dice(lane + 1);
    c.within(laneShape(lane), [&] {
        c.fill(grey(tone * .55));
        for (int course = 0; course < courses; ++course) {
            const double far = std::pow(course * 1. / courses, 1.7);
            const double near = std::pow((course + .9) / courses, 1.7);
            for (int k = 0; k <= count; ++k) {
                const double left = (k - course % 2 * .5) / count;
                const double right = left + (count > 1 ? .94 : .995) / count;
                const Shape slab = rounded({inLane(lane, left, far), inLane(lane, right, far),
                                            inLane(lane, right, near), inLane(lane, left, near)},
                                           count > 1 ? 12 : 1);
                const Colour colour = grey(tone * dice.between(.88, 1.12));
                c.cut(slab, colour, 1);
                if (count == 1) woodGrain(c, slab, grey(tone * .5), {.seed = course});
            }
        }
        c.spray(laneShape(lane), grey(.88), {0, 980}, {0, horizon - 20}, .8);
    });
}

void drawVerges(Canvas& c) {
    const Shape meadow = path("M 1690 838 H 2670 V 1196 H 1640 Q 1600 1130 1650 1040 Q 1690 940 1690 838 Z");
    c.cut(tufted(meadow, 7, 10), grey(.22), 3);
    c.spray(meadow, grey(.72), {0, 990}, {0, horizon - 10}, .85);
    Dice dice(3);
    for (const Point root : dice.scatter({1660, 856, 1000, 336}, 620)) {
        const double nearness = progress(root.y, horizon, brink);
        c.at(root, dice.spread(12), .3 + nearness * .8, [&] {
            c.line("M -3 0 L -9 -12 M 0 0 L 0 -17 M 3 0 L 10 -11", grey(dice.pick({.1, .42, .5})), 2.6);
        });
    }
}

void drawTunnel(Canvas& c) {
    drawToadstool(c, {{1790, 720}, 46, 74, -8, Cap::Dome, .42});
    drawCrag(c, torn(path("M 1670 852 L 1680 720 Q 1760 670 1850 704 Q 1916 740 1926 838 Z"), 5, 22), .42, 44);
    const Shape arch = path("M 1812 840 V 796 C 1812 738 1892 738 1892 796 V 838");
    c.flat(tunnelMouth(), grey(.04));
    c.within(tunnelMouth(), [&] { c.glow({1856, 836}, 50, 56, grey(.7), .8); });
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
    pave(c, 0, 7, .52);
    pave(c, 1, 1, .34);
    c.cut(strip(line(0), 2, 12), white, 1);
    c.cut(strip(line(2), 2, 12), white, 1);
    c.cut(strip(line(1), 2, 12), white, 1);
    drawTunnel(c);
    drawToadstool(c, {{2600, 960}, 230, 250, -40, Cap::Dome, .4});
    drawToadstool(c, {{2500, 906}, 90, 60, -10, Cap::Bell, .45});
    c.at({1736, 944}, -3, .62, [&] { drawRoadSign(c); });
}

void drawLaneCards(Canvas& c) {
    drawTitleCard(c, {{1780, 1218}, -2, .85}, "LEFT");
    drawTitleCard(c, {{2060, 1220}, 1, .85}, "MIDDLE");
    drawTitleCard(c, {{2350, 1218}, -1, .85}, "RIGHT");
}

}  // namespace art::cavern
