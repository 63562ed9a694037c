/*
 * Draws pipes, fittings and roots by stacking shapes, with later ones hiding the joints and loose
 * ends of earlier ones. The gauge, the pipe collars and the lamp are laid out in a local frame
 * that is moved, and for the first two also scaled, while the wheel and cog compute canvas
 * positions directly. Nothing is kept between calls, and the root takes its randomness from its
 * own length.
 */
#include "rooms/underground/plumbing.hpp"

#include "kit/paint/paint.hpp"

namespace art::plumbing {

using namespace palette;

// Needs at least one corner, as front() on an empty vector is undefined. Each bend uses 1.3 widths
// of the straights beside it, so a straight between two bends should exceed 2.6 widths: 52 for a
// pipe 20 wide.
void drawPipe(Canvas& c, const std::vector<Point>& corners, double width, Colour colour) {
    std::vector<Point> run{corners.front()};
    for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
        const Point corner = corners[k];
        const Point in = corner + (corners[k - 1] - corner).unit() * width * 1.3;
        const Point out = corner + (corners[k + 1] - corner).unit() * width * 1.3;
        // Nested mixes trace a quadratic curve from in to out, pulled towards the corner. Both
        // ends are included, so the bend meets the straights.
        for (int step = 0; step <= 8; ++step)
            run.push_back(mix(mix(in, corner, step / 8.), mix(corner, out, step / 8.), step / 8.));
    }
    run.push_back(corners.back());
    const Shape pipe = strip(polyline(run), width, width);
    c.cut(pipe, colour, 4);
    c.rim(pipe, colour.shaded().darker(.3), width * .55, .85, {.7, .7});
    c.stroke(polyline(run).moved({-width * .2, -width * .2}), colour.lighter(.5), width * .13, .6);
    // Collars sit just past the middle of each straight, turned to follow it. They are drawn for a
    // pipe 20 wide, where their 28 overhangs by 4 on each side.
    for (std::size_t k = 1; k < corners.size(); ++k)
        c.at(mix(corners[k - 1], corners[k], .55), (corners[k] - corners[k - 1]).angle(), width / 20, [&] {
            c.piece(box(-5, -14, 10, 28, 2), colour.lighter(.08));
            for (const double y : {-9, 0, 9}) rivet(c, {0, y}, 1.8, colour);
        });
}

void drawGauge(Canvas& c, Point centre, double radius, double needle) {
    c.at(centre, 0, radius / 30, [&] {
        metal(c, circle({}, 30), brass, {.lift = 3});
        c.piece(circle({}, 24), cream, {.strength = .3, .lift = 0});
        c.stroke(arc({}, 18, -30, 40), red, 6);
        // Nine ticks 32 degrees apart run from 140 to 396, leaving a gap of 104.
        for (int tick = 0; tick < 9; ++tick)
            c.stroke(polyline({polar(15, 140 + 32 * tick), polar(21, 140 + 32 * tick)}), ink, 1.4);
        // The needle is built pointing up, so an angle of 0 leaves it upright; the rivet then
        // covers its pivot.
        c.flat(polygon({{-2.5, 4}, {0, -20}, {2.5, 4}}).rotated(needle).exact(), ink);
        rivet(c, {}, 3.5, brass);
    });
}

void drawHandWheel(Canvas& c, Point centre, double radius, Colour colour) {
    // Spokes reach .9 of the radius, past the rim's inner edge at .74, so the rim drawn next hides
    // their ends.
    for (int spoke = 0; spoke < 5; ++spoke)
        c.cut(strip(polyline({centre, centre + polar(radius * .9, 72 * spoke + 10)}), radius * .2, radius * .15),
              colour.darker(.15));
    c.piece(ring(centre, radius, radius * .74), colour);
    rivet(c, centre, radius * .22, brass);
}

void drawCog(Canvas& c, Point centre, double radius, Colour colour) {
    const int teeth = static_cast<int>(radius / 5) + 4;
    std::vector<Point> edge;
    // Each tooth is four points, given as a fraction of its pitch and a depth below the tip: up by
    // .15, flat to .45, down by .6. A radius of 50 gives 14 teeth, with roots at 39.
    for (int tooth = 0; tooth < teeth; ++tooth)
        for (const auto& [along, depth] : {std::pair{0., 11.}, {.15, 0.}, {.45, 0.}, {.6, 11.}})
            edge.push_back(centre + polar(radius - depth, 360 * (tooth + along) / teeth));
    Shape cog = polygon(edge);
    // The radius also serves as an angle here, so cogs of different sizes have their holes turned
    // differently.
    for (int hole = 0; hole < 5; ++hole)
        cog = cog.without(circle(centre + polar(radius * .46, 72 * hole + radius), radius * .17));
    metal(c, cog, colour, {.lift = 4});
    c.stroke(circle(centre, radius - 16), colour.darker(.4), 1.5, .6);
    rivet(c, centre, radius * .15, colour.lighter(.2));
}

void drawWorkLamp(Canvas& c, Point hook, double drop) {
    c.stroke(polyline({hook, hook + Point{0, drop}}), ink, 2.4);
    c.at({.at = hook + Point{0, drop}}, [&] {
        // Glow, bulb, cage and shade go from back to front; the shade comes last to cover the top
        // of the cage.
        c.glow({0, 24}, 120, 120, gold, .6);
        c.glow({0, 24}, 44, 44, butter, .9);
        c.flat(oval({0, 23}, 11, 15), snow);
        c.stroke(path("M -15 10 C -20 52 20 52 15 10 M 0 10 V 41 M -15 26 Q 0 32 15 26"), bronze, 1.6);
        c.piece(path("M -30 14 Q -24 -2 -7 -4 V -12 H 7 V -4 Q 24 -2 30 14 Z"), pine);
    });
}

void drawNotice(Canvas& c, const Placement& place, const std::string& words, Colour plate, Colour paint) {
    const Shape letters = lettering(words, {}, {.size = 14, .face = Face::Black, .leading = 1.15});
    // The words are measured first and the plate built round them: lettering 100 by 20 gets a
    // border of 116 by 36 and a plate of 124 by 44.
    const Rect inside = letters.bounds().grown(8);
    c.at(place, [&] {
        c.piece(box(inside.grown(4), 5), plate, {.strength = .35, .lift = 3});
        c.stroke(box(inside, 3), paint, 1.2, .7);
        c.flat(letters, paint);
        for (const double side : {0, 1}) rivet(c, inside.at(side, .5), 2.2, steel);
    });
}

void drawRoot(Canvas& c, const Shape& line, double width, Colour bark) {
    Dice dice(static_cast<std::uint64_t>(line.length()));
    // Rootlets are drawn before the root so that it covers where they join.
    for (double t = .25; t < .95; t += dice.between(.1, .2)) {
        const double side = dice.chance(.5) ? 1 : -1;
        const double size = dice.between(.5, 1) * (.5 + width / 70);
        c.at(line.pointAt(t), line.angleAt(t), size, [&] {
            c.piece(strip(curve({{}, {24, 24 * side}, {52, 28 * side}, {72, 48 * side}}), 10, 1), bark.darker(.12));
        });
    }
    // The width tapers evenly to 2 before noise varies it: a root 40 wide is 21 halfway along.
    const Shape root = strip(line, [&](double t) { return mix(width, 2, t) * (.85 + .3 * smoothNoise(t * 7, width)); });
    c.cut(root, bark, 5);
    c.within(root, [&] {
        for (int k = 0; k < width / 2; ++k) {
            // Starting no later than .75 keeps each streak, .2 long, within the root's line.
            const double from = dice.between(0, .75);
            const Point aside{dice.spread(width * .3), dice.spread(width * .3)};
            c.line(line.part(from, from + .2).moved(aside), k % 3 ? bark.darker(.4) : bark.lighter(.25), 2, .55);
        }
    });
    c.rim(root, bark.shaded().darker(.3), width * .4, .8, {.7, .7});
}

}  // namespace art::plumbing
