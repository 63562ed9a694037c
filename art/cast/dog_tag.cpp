/*
 * Paints the tag from back to front: eyelet, edge, face, shine, engraving. The lettering takes the
 * upper arc and the five stars the lower one, where it leaves room.
 */
#include "cast/dog_tag.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

void drawDogTag(Canvas& c) {
    const Shape face = circle({}, 50).exact();
    // Reaches down to y -42, so the disc, whose top is at -50, covers its foot.
    c.piece(ring({0, -55}, 13, 6).exact(), brass, {.lift = 1});
    c.cut(face.moved({2.5, 3}), bronze);
    c.piece(face, gold, {.shade = rust, .strength = .5, .lift = 0});
    c.within(face, [&] { c.haze(box(-60, -34, 120, 13).rotated(-38), snow, 5, .6); });
    c.stroke(circle({}, 45.5).exact(), bronze, 1.2, .8);
    c.line(arc({}, 48, 180, 280).exact(), snow, 2.4, .9);
    const Type engraved{.size = 13, .face = Face::Black, .tracking = 1};
    c.flat(letteringAlong("GOOD DOG", arc({}, 34, 190, 350), engraved), cocoa, .85);
    // A pale copy, slightly offset, leaves a bright edge along the red print.
    c.flat(motif::pawPrint(46).moved({.8, 8}), butter);
    c.flat(motif::pawPrint(46).moved({0, 7}), red);
    for (const double turn : {40, 65, 90, 115, 140}) c.flat(star(polar(37, turn), 4, 1.8).exact(), bronze);
}

}  // namespace art
