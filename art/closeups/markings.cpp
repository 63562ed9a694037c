/*
 * Builds the signs and marks that the close-ups share, from plain shapes laid over each other.
 * arrowAlong returns only a shape, so it can be filled, engraved or, through drawArrow, given an
 * edge. The rest paint at once, and depth comes from the order of the layers and from small
 * offsets between them.
 */
#include "closeups/markings.hpp"

#include "cast/pindrel.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

// The head takes up the last 2.1 widths of the line, and the shaft widens towards it. At width 12
// the head is 25.2 long, so on a line of 252 the shaft stops at .9. The line must be longer than
// the head, or `neck` turns negative.
Shape arrowAlong(const Shape& line, double width) {
    const double headLength = width * 2.1;
    const double neck = 1 - headLength / line.length();
    const Point base = line.pointAt(neck);
    const Point tip = line.pointAt(1);
    const Point barb = (tip - base).unit().normal() * (width * 1.35);
    return strip(line.part(0, neck), width * .6, width).with(rounded({base + barb, tip, base - barb}, 2)).exact();
}

void drawArrow(Canvas& c, const Shape& line, double width) {
    const Shape arrow = arrowAlong(line, width);
    // Goes under the gold, so only the outer half of the line, 2.75, is left showing.
    c.stroke(arrow, ink, 5.5);
    c.piece(arrow, butter, {.shade = amber, .lift = 0});
}

void drawWords(Canvas& c, const std::string& words, Point anchor, const Type& type, Colour colour) {
    c.flat(lettering(words, anchor, type).exact(), colour);
}

void engrave(Canvas& c, const Shape& shape, Colour metal) {
    c.flat(shape.moved({.8, 1.3}).exact(), metal.lighter(.6));
    c.flat(shape.exact(), metal.shaded().darker(.62));
}

void drawHazardStripes(Canvas& c, const Shape& shape, double pitch) {
    c.piece(shape, gold, {.shade = orange});
    stripes(c, shape, ink, {.pitch = pitch, .turn = -45, .alpha = .92});
}

void drawRays(Canvas& c, Point centre, double reach, Colour colour, double alpha) {
    // Fifteen rays of 12 degrees with gaps of 12: the last ends at 354, and the first begins at
    // 366.
    for (int ray = 6; ray < 360; ray += 24)
        c.flat(polygon({{}, polar(reach, ray), polar(reach, ray + 12)}).moved(centre), colour, alpha);
}

void drawNoDogsSign(Canvas& c) {
    const Shape disc = circle({}, 50).exact();
    c.piece(disc, cream, {.strength = .3});
    c.tinted(ink, 1, [&] { c.at({-1, 31}, 0, .33, [&] { drawPindrel(c); }); });
    c.flat(ring({}, 50, 42).exact(), red);
    c.stroke(polyline({polar(45, 225), polar(45, 45)}).exact(), red, 7);
}

void drawDome(Canvas& c, double radius, Colour colour, bool pressed, const Canvas::Steps& legend) {
    const Shape well = circle({}, radius).exact();
    c.flat(well, ink);
    if (!pressed) c.cut(circle({}, radius * .97).exact(), colour.shaded().darker(.2), 0);
    // A raised cap moves up and left, a pressed one slightly down and right. With a radius of 100
    // that is (-2, -3.5) against (.8, 1.4). The legend is drawn in here, so it moves and shrinks
    // with the cap.
    c.at(Point{.02, .035} * (pressed ? radius * .4 : -radius), 0, pressed ? .9 : .94, [&] {
        c.flat(well, pressed ? colour.darker(.14) : colour);
        c.glow(Point{-.3, -.35} * radius, radius * .65, radius * .6, colour.lighter(.45), pressed ? .2 : .6);
        c.rim(well, colour.shaded(), radius * .3, .8);
        if (!pressed) c.line(arc({}, radius * .86, 196, 252).exact(), snow, radius * .075, .9);
        legend();
    });
    if (pressed) c.rim(well, ink, radius * .22, .8, {-.6, -.8});
}

}  // namespace art
