/*
 * Draws the pointers about (0, 0) and saves each as a square picture. The walk, hover and drag
 * pointers also appear in the lessons on the info card, so a change to them alters that card too.
 */
#include "ui/cursors.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr double edge = 1.6;

void drawPaw(Canvas& c, double width, Colour colour) {
    c.piece(motif::pawPrint(width).exact(), colour, {.shade = orange, .strength = .3, .lift = 0});
}

void drawExitCursor(Canvas& c, double heading) {
    outlined(c, ink, 2, [&] {
        // The arrow is pulled back by 25 of its 52 before it is turned, so it turns about its
        // middle and fits the same square in every direction.
        c.piece(arrow(52, 23, 44).moved({-25, 0}).rotated(heading), gold, {.shade = orange, .lift = 0});
    });
    // The paw's toes point up by themselves, so a heading of 0, to the right, needs a quarter
    // turn.
    c.at({}, heading + 90, 1, [&] { c.flat(motif::pawPrint(18).exact(), cocoa); });
}

Picture cursor(const std::string& name, double size, Drawing draw) {
    // The square is centred on the origin, which puts the pointing spot in the middle of the
    // picture.
    return {"images/UI/cursors/Cursor_" + name + ".png", Rect::around({}, size, size), std::move(draw)};
}

}  // namespace

void drawWalkCursor(Canvas& c) {
    outlined(c, ink, edge, [&] { drawPaw(c, 26, snow); });
}

void drawHoverCursor(Canvas& c) {
    outlined(c, ink, edge,
             [&] { c.piece(scalloped(circle({}, 15.5), 2.2, 9).exact(), gold, {.shade = orange, .lift = 0}); });
    c.flat(circle({}, 13).exact(), red);
    drawPaw(c, 19, snow);
}

void drawDragCursor(Canvas& c, int first, int step) {
    outlined(c, ink, edge, [&] {
        // `step` must be above 0, or the loop never ends. 90 and 180 give headings of 90 and 270,
        // down and up; the defaults give all four.
        for (int heading = first; heading < 360; heading += step)
            c.flat(rounded({{11.5, -7}, {19, 0}, {11.5, 7}}, 1).rotated(heading).exact(), gold);
        c.flat(circle({}, 9).exact(), red);
        drawPaw(c, 13, snow);
    });
}

void addCursors(Cookbook& cookbook) {
    cookbook.add("ui/cursors", [](Tray& tray) {
        // The plain drag pointer needs a lambda as well, because default arguments are lost when a
        // function is passed as a value.
        savePictures(tray, {cursor("Walk", 35, drawWalkCursor), cursor("Hover", 40, drawHoverCursor),
                            cursor("Drag", 40, [](Canvas& c) { drawDragCursor(c); }),
                            cursor("DragHorizontal", 40, [](Canvas& c) { drawDragCursor(c, 0, 180); }),
                            cursor("DragVertical", 40, [](Canvas& c) { drawDragCursor(c, 90, 180); }),
                            cursor("MoveLeft", 60, [](Canvas& c) { drawExitCursor(c, 180); }),
                            cursor("MoveRight", 60, [](Canvas& c) { drawExitCursor(c, 0); }),
                            cursor("MoveUp", 60, [](Canvas& c) { drawExitCursor(c, -90); })});
    });
}

}  // namespace art
