/*
 * Sets the parts that the manual's pages are composed of: paper, headings, framed figures, steps
 * and labels. Each function draws straight onto the canvas it is given and keeps nothing, so the
 * caller chooses the order, and the blank page must come first or it hides the rest. Heights are
 * given by the caller, while margins and type sizes are fixed here.
 */
#include "closeups/manual/page.hpp"

#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "ui/cursors.hpp"

namespace art::manual {

using namespace palette;

void drawGutter(Canvas& c, Rect area, Side side) {
    const double fold = side == Side::Left ? area.right() : 0;
    const double inwards = side == Side::Left ? -1 : 1;
    // The shade spans the fold: on a left page 438 wide it runs from x 412 to 444. `area` must
    // begin at x 0, because the fold of a right page is taken to be there.
    c.spray(box(area).exact(), walnut, {fold + 26 * inwards, 0}, {fold - 6 * inwards, 0}, .6);
    c.flat(box(fold - 1, 0, 2, area.height).exact(), cocoa, .6);
}

void drawBlankPage(Canvas& c, Side side) {
    // Draws a right page with its spine at x 0, and for a left one mirrors that and moves it over
    // by a page's width. The three sheets end at 438, 436 and 433.5, which leaves thin edges of
    // the leaves below in view. They start left of 0 so that their rounded spine corners fall off
    // the page.
    c.at({.at = {side == Side::Left ? pageArea.width : 0, 0}, .mirror = side == Side::Left}, [&] {
        c.flat(box(-20, 0, pageArea.width + 20, pageArea.height, 9).exact(), biscuit);
        c.flat(box(-20, 0, pageArea.width + 18, pageArea.height - 1.5, 9).exact(), parchment);
        const Shape leaf = box(-60, 0, pageArea.width + 55.5, pageArea.height - 3.5, 9).exact();
        c.stroke(leaf, biscuit, 1.6);
        c.flat(leaf, cream);
        c.rim(leaf, sand, 16, .55, {});
    });
    drawGutter(c, pageArea, side);
}

void drawHeading(Canvas& c, const std::string& kicker, const std::string& title) {
    const Shape small = lettering(kicker, {pageMiddle, 34}, {.size = 18, .tracking = 3}).exact();
    c.flat(small, pine);
    c.bothSides(pageMiddle, [&] {
        // Measures the kicker first, so crest and rule adapt to it. If its left edge is at 150,
        // the crest sits at 130 and the rule runs from 26 to 116. An edge left of 60 would leave
        // no room for the rule.
        const double end = small.bounds().x - 20;
        c.line(polyline({{26, 34}, {end - 14, 34}}), pine, 2.6);
        c.at({end, 34}, 0, .9, [&] { drawAcornCrest(c, rust); });
    });
    drawWords(c, title, {pageMiddle, 71}, {.size = 38, .face = Face::Black, .fit = figureWidth}, velvet);
}

void drawFigure(Canvas& c, double top, double height, Colour backdrop, const Canvas::Steps& scene) {
    c.at({.at = {pageMiddle, top + height}}, [&] {
        const Shape frame = box(-figureWidth / 2, -height, figureWidth, height, 16);
        c.cut(frame, backdrop, 1.5);
        c.within(frame, scene);
        // Comes after the scene, which would otherwise cover the inner half of the line.
        c.stroke(frame, spruce, 3);
    });
}

void drawStep(Canvas& c, int number, const std::string& words, double y) {
    const Point badge{48, y};
    c.piece(scalloped(circle(badge, 21), 2.4, 11).exact(), velvet, {.strength = .3, .lift = 1});
    drawWords(c, std::to_string(number), badge, {.size = 29, .face = Face::Black}, snow);
    // The first line sits 14 above `y` and the second about 28 below that, 24 times 1.18, so a
    // pair is centred on the badge. The words may reach x 414.
    drawWords(c, words, {82, y - 14}, {.size = 24, .align = Align::Left, .fit = 332, .leading = 1.18}, ink);
}

void drawRemark(Canvas& c, const std::string& words, double y) {
    drawWords(c, words, {pageMiddle, y}, {.size = 23, .face = Face::MediumItalic, .fit = figureWidth}, peat);
}

void drawSlip(Canvas& c, const std::string& words, Point centre, double turn) {
    const Shape letters = lettering(words, {}, {.size = 21, .face = Face::Black}).exact();
    c.at(centre, turn, 1, [&] {
        c.cut(box(letters.bounds().grown(8), 4), snow, 2);
        c.flat(letters, ink);
    });
}

void drawStamp(Canvas& c, const std::string& words, Point centre, double turn) {
    const Shape letters = lettering(words, {}, {.size = 28, .face = Face::Black, .tracking = 1, .jitter = .25});
    c.at(centre, turn, 1, [&] {
        c.faded(.9, [&] {
            c.flat(letters, red);
            c.stroke(box(letters.bounds().grown(10), 6), red, 4);
        });
    });
}

void drawDrag(Canvas& c, const Shape& line, double width) {
    drawArrow(c, line, width);
    c.at(line.pointAt(0), 0, 1.2, [&] { drawHoverCursor(c); });
}

}  // namespace art::manual
