/*
 * Builds the bone, the paw print and the squirrel as plain outlines for the caller to colour,
 * while the ball paints itself. Bone, print and ball are laid out at one fixed size and scaled to
 * the one asked for.
 */
#include "cast/dog_motifs.hpp"

#include "kit/paint/palette.hpp"

namespace art::motif {

using namespace palette;

Shape bone(double length) {
    return path(
               "M -28 -8 Q 0 -5 28 -8 C 30 -25 54 -21 50 -6 Q 49 -2 45 0 Q 49 2 50 6 C 54 21 30 25 28 8 Q 0 5 -28 8 "
               "C -30 25 -54 21 -50 6 Q -49 2 -45 0 Q -49 -2 -50 -6 C -54 -21 -30 -25 -28 -8 Z")
        .scaled(length / 100)
        .exact();
}

Shape pawPrint(double width) {
    Shape print = blob({{0, -4}, {18, 10}, {28, 32}, {14, 42}, {0, 38}, {-14, 42}, {-28, 32}, {-18, 10}});
    // A toe is stood above the pad and swung about (0, 20), so each points away from the pad; a
    // turn of 20 puts it near (16, -23).
    for (const double turn : {-58, -20, 20, 58}) print = print.with(oval({0, -26}, 11, 16).rotated(turn, {0, 20}));
    return print.scaled(width / 100).exact();
}

Shape squirrel() {
    const Shape body = path(
        "M -8 50 C -20 30 -10 2 10 -8 C 6 -16 8 -24 12 -28 L 11 -44 L 22 -31 C 34 -31 42 -22 47 -14 "
        "C 42 -7 34 -5 29 -5 L 30 4 L 42 6 L 41 13 L 31 15 C 34 28 30 38 26 43 L 40 46 L 39 50 Z");
    const Shape tail = path(
        "M -4 50 C -40 48 -42 14 -32 -6 C -28 -18 -38 -24 -48 -14 C -56 -44 -20 -60 -6 -36 "
        "C 4 -16 -20 10 -4 34 Z");
    return body.with(tail).exact();
}

void drawBall(Canvas& c, double radius) {
    // Scaling the canvas rather than the circle makes the seams thicken with the ball.
    c.at({}, 25, radius / 20, [&] {
        c.piece(circle({}, 20).exact(), lime, {.shade = moss});
        c.bothSides(0, [&] { c.line("M 13 -15 Q 1 0 13 15", snow, 3); });
    });
}

}  // namespace art::motif
