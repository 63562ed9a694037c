/*
 * Paints a portrait in layers from back to front: backdrop, robes, sitter, frame. The order
 * matters, since each layer covers edges of those before it: the head hides the top of the robes,
 * and the frame hides whatever reaches the picture's border. Everything is in the units of
 * `ancestorArea` and clipped to it, so shapes may run past its edges.
 */
#include "cast/ancestor.hpp"

#include "cast/disguise.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/pindrel_head.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

void drawBackdrop(Canvas& c) {
    c.piece(box(ancestorArea), pine, {.shade = spruce, .lift = 0});
    c.glow({200, 230}, 190, 220, jade, .75);
    // Goes from the largest swag to the smallest, or the first would be covered by the rest. Fold
    // 3 has radii of 148 and 240, fold 0 of 70 and 90.
    for (int fold = 3; fold >= 0; --fold) {
        const Shape swag = oval({10, 10}, 70 + 26 * fold, 90 + 50 * fold);
        c.cut(swag, velvet, 3);
        c.rim(swag, wine, 14, .8);
    }
}

void drawRobes(Canvas& c) {
    c.piece(path("M 30 470 C 40 380 80 336 130 320 L 200 320 C 270 340 310 390 322 470 Z"), velvet, {.lift = 4});
    c.piece(path("M 122 250 L 200 250 C 206 320 232 380 220 470 H 130 Z"), cream, {.shade = biscuit});
    c.cut(strip(path("M 136 366 Q 180 400 226 452"), 26, 26), cobalt);
    // The lapels come after the sash, so they cover its ends where they meet.
    for (const char* lapel : {"M 112 326 C 76 350 104 400 128 470", "M 218 332 C 258 356 248 410 240 470"}) {
        const Shape ermine = tufted(strip(path(lapel), 44, 50), 3, 7);
        c.piece(ermine, snow, {.shade = lavender, .lift = 3});
        pattern(c, ermine, {.pitch = 26}, [&] { c.flat(path("M 0 -6 Q 5 4 0 6 Q -5 4 0 -6 Z").exact(), soot); });
    }
    c.piece(star({184, 402}, 20, 12, 8), gold);
    c.flat(motif::pawPrint(15).moved({184, 402}), velvet);
}

// Stands on y = 0 and rises to negative y. The balls sit one unit above the three points, and the
// band comes later to hide the lower edge of the gold.
void drawCrown(Canvas& c) {
    c.piece(oval({0, -20}, 21, 16), velvet);
    c.piece(path("M -22 0 L -29 -30 L -13 -15 L 0 -36 L 13 -15 L 29 -30 L 22 0 Z").exact(), gold, {.shade = bronze});
    for (const Point tip : {Point{-29, -31}, {0, -37}, {29, -31}}) c.at(tip, 0, 1, [&] { motif::drawBall(c, 4.5); });
    c.piece(box(-25, -6, 50, 10, 5).exact(), snow, {.shade = lavender});
    for (const double x : {-15, -5, 5, 15}) c.flat(oval({x, -1}, 1, 2.2).exact(), soot);
}

void drawSitter(Canvas& c) {
    PindrelPose haughty;
    haughty.face = {.lids = .5, .gaze = {-.3, .4}, .brows = 1, .worry = -.1, .smile = .25};
    // All that is worn on the head is drawn inside this placement, so it tilts and grows with it:
    // the eyeglass's radius of 15 becomes 27.75 in the picture. Move the head here and the crown,
    // glass and mustache follow.
    c.at({146, 292}, -7, 1.85, [&] {
        pindrel::drawHead(c, haughty);
        c.flat(circle({10, -44}, 15).exact(), ice, .2);
        c.stroke(circle({10, -44}, 15).exact(), gold, 2.2);
        c.dashes(path("M 0 -33 C -8 -16 -4 4 -20 18").exact(), gold, 1.3, 1, 2);
        c.at({-3, -70}, -8, 1, [&] { drawCrown(c); });
        c.at(pindrel::mustacheOnHead, [&] { drawMustache(c); });
    });
    // Outside the head's placement, with a tilt and scale of its own, so it must be moved
    // separately when the head moves.
    c.at({172, 334}, -3, 2.2, [&] { drawBowTie(c); });
}

void drawGiltFrame(Canvas& c) {
    const Rect sight = ancestorArea.grown(-36);
    // Reaches past the area, where the clip trims it, so that no gap shows at the picture's edge.
    const Shape outside = box(ancestorArea.grown(4));
    c.rim(box(sight), ink, 16, .6, {0, 0});
    // The opening is cut out of the moulding, or it would cover the sitter.
    c.piece(outside.without(box(sight, 26)), brass, {.strength = .7, .lift = 4});
    c.stroke(box(ancestorArea.grown(-2)).exact(), bronze, 6);
    c.stroke(box(ancestorArea.grown(-7)).exact(), butter, 1.6, .8);
    rivets(c, box(sight.grown(3), 28), 9, 3.6, gold);
    const Shape run = box(ancestorArea.grown(-19));
    for (int k = 0; k < 34; ++k) {
        // The half step centres each bone in its share of the outline, from .5 / 34 to 33.5 / 34,
        // so none lands on the seam where the outline closes. The 34 here and in the loop must
        // agree.
        const double along = (k + .5) / 34;
        c.at(run.pointAt(along), run.angleAt(along), 1, [&] { c.piece(motif::bone(36), gold, {.lift = 1.5}); });
    }
    // Fractions of the rectangle's width and height, not units. The bosses come after the bones
    // and cover those that meet at the corners.
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Point boss = ancestorArea.grown(-27).at(corner.x, corner.y);
        c.piece(scalloped(circle(boss, 22), 5, 15), gold, {.shade = bronze, .lift = 3});
        c.flat(motif::pawPrint(26).moved(boss), bronze);
    }
    // Centred at 84 + 192 / 2 = 180, half the picture's width, as the lettering is. The name's
    // limit of 168 leaves 12 units free on either side.
    c.piece(box(84, 440, 192, 42, 14), butter, {.shade = brass, .lift = 3});
    c.flat(lettering("PINDREL THE FIRST", {180, 454}, {.size = 16, .face = Face::Black, .fit = 168}), cocoa);
    c.flat(lettering("Never once turned away", {180, 471}, {.size = 12.5, .face = Face::MediumItalic}), cocoa);
}

}  // namespace

void drawAncestor(Canvas& c) {
    c.within(box(ancestorArea).exact(), [&] {
        drawBackdrop(c);
        drawRobes(c);
        drawSitter(c);
        drawGiltFrame(c);
    });
}

}  // namespace art
