/*
 * Draws toadstools as scenery, with y growing downwards. drawToadstool works out where the head
 * sits, then paints gills, stalk and cap in that order, so that the stalk hides the middle of the
 * gills and the cap hides the end of the stalk. The parts of the head are drawn about 200 wide
 * round (0, 0) and scaled on the way out. Contrast works on shades and lifts alike, so a low one
 * flattens the whole figure.
 */
#include "rooms/int_1902_cavern/toadstools.hpp"

#include "kit/paint/paint.hpp"

namespace art::cavern {

namespace {

/// Each is 200 wide, with its hem on y 0.
Shape capOutline(Cap cap) {
    switch (cap) {
        case Cap::Dome: return path("M -100 2 C -104 -50 -50 -84 4 -82 C 60 -80 102 -44 100 2 Q 0 -24 -100 2 Z");
        case Cap::Bell: return path("M -100 2 C -64 -30 -70 -140 -4 -168 C 60 -150 62 -34 100 2 Q 0 -22 -100 2 Z");
        case Cap::Funnel:
            return path(
                "M -104 -2 Q -110 -20 -60 -26 Q -24 -30 -8 -44 Q 6 -48 20 -32 Q 112 -30 104 -2 Q 0 -22 -104 -2 Z");
        case Cap::Morel: return path("M -84 0 C -124 -90 -50 -260 6 -280 C 60 -240 122 -90 84 0 Q 0 40 -84 0 Z");
    }
    return {};
}

void drawMarkings(Canvas& c, const Toadstool& t, Rect bounds) {
    Dice dice(static_cast<std::uint64_t>(t.foot.x + t.height));
    const Colour light = grey(t.tone + .24 * t.contrast);
    const Colour dark = grey(t.tone - .2 * t.contrast);
    if (t.cap == Cap::Dome) {
        for (const Point place : dice.scatter(bounds, 30)) {
            const double size = dice.between(3, 8);
            // The spot is turned before it is moved, so it spins about its own middle and not the
            // cap's. The turn follows x: 20 degrees at 50, and -20 at -50.
            c.cut(oval({}, size * 1.4, size * .8, .5).rotated(place.x * .4).moved(place), light, 1);
        }
    } else if (t.cap == Cap::Morel) {
        for (const Point place : dice.scatter(bounds, 46)) c.flat(oval(place, 10, dice.between(12, 20), .5), dark);
    } else {
        // The outermost pleats end at x -108 and 108, past the hem, and rely on the caller's clip
        // to the cap. An odd negative pleat leaves a remainder of -1, which still counts as true,
        // so dark and light alternate on both sides.
        for (int pleat = -9; pleat <= 9; ++pleat)
            c.line(curve({{0, bounds.y}, {pleat * 7, bounds.y * .55}, {pleat * 12, 4}}), pleat % 2 ? dark : light, 3,
                   .7);
    }
}

}  // namespace

void drawGills(Canvas& c, Point centre, double rx, double ry, double tone, double contrast) {
    const Shape underside = scalloped(oval(centre, rx, ry), rx / 70, rx / 7);
    c.cut(underside, grey(tone), 2 * contrast);
    for (int angle = 0; angle < 360; angle += 6) {
        const Point out = polar(1, angle);
        c.line(polyline({centre, centre + Point{out.x * rx, out.y * ry}}), grey(tone - .36 * contrast), rx / 70, .8);
    }
    c.within(underside, [&] { c.glow(centre, rx * .7, ry * 1.1, grey(tone - .55 * contrast), .85); });
}

void drawStalk(Canvas& c, const Shape& line, double width, double tone, double contrast) {
    // For a width of 40 this gives 62 at the foot, about 36 halfway up and 32 at the top.
    const auto widthAt = [&](double t) { return width * (.8 + .75 * std::pow(1 - t, 3)); };
    const Point foot = line.pointAt(0);
    const Shape stalk = strip(line, widthAt);
    const Colour shade = grey(tone - .42 * contrast);
    c.outside(oval(foot + Point{0, width * 1.1}, width * 3, width), [&] {
        c.cut(stalk, grey(tone), 3 * contrast);
        Dice dice(static_cast<std::uint64_t>(width * 10));
        c.within(stalk, [&] {
            for (int fibre = 0; fibre < 6 + width / 2; ++fibre) {
                // Starting no later than .75 keeps the quarter-length fibre from running past the
                // end of the line.
                const double from = dice.between(0, .75);
                c.line(line.part(from, from + .25).moved({dice.spread(width * .55), 0}), shade, 1.6, .5);
            }
        });
        c.rim(stalk, shade, width * .55, .85, {1, 0});
    });
    c.at(line.pointAt(.66), line.angleAt(.66) + 90, width / 40, [&] {
        const Shape frill = path(
            "M -17 -12 H 17 Q 20 6 31 15 Q 22 24 14 18 Q 6 27 -2 19 Q -12 26 -18 17 Q -26 21 -30 13 "
            "Q -19 4 -17 -12 Z");
        c.piece(frill, grey(tone + .08 * contrast), {.shade = shade, .lift = 2 * contrast});
    });
}

void drawToadstool(Canvas& c, const Toadstool& t) {
    const Point top = t.foot + Point{t.lean, -t.height};
    // Cap outlines are 200 wide, hence the scale. A lean of 40 on a height of 200 turns the head
    // by 11 degrees; the height must not be 0.
    const Placement head{top, t.lean / t.height * 55, t.width / 200};
    const double flesh = t.tone + .2 * t.contrast;
    if (t.cap != Cap::Morel) c.at(head, [&] { drawGills(c, {0, 2}, 98, 21, flesh, t.contrast); });
    const double girth = t.width * (t.cap == Cap::Morel ? .36 : t.cap == Cap::Dome ? .19 : .12);
    drawStalk(c, curve({t.foot, t.foot + Point{t.lean * .15, -t.height * .5}, top + Point{0, girth * .3}}), girth,
              flesh, t.contrast);
    c.at(head, [&] {
        const Shape cap = capOutline(t.cap);
        c.cut(cap, grey(t.tone), 2 * t.contrast);
        c.within(cap, [&] { drawMarkings(c, t, cap.bounds()); });
        c.rim(cap, grey(t.tone - .34 * t.contrast), 36, .8, {.9, .4});
        c.rim(cap, grey(t.tone + .36 * t.contrast), 9, .8, {-.6, -.8});
    });
}

}  // namespace art::cavern
