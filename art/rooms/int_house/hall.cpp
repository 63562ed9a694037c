/*
 * Paints the hall in passes that drawHouse calls one at a time: paper first, then the furniture,
 * then, after the light has been laid on, the lamps and at last the door. The props are drawn
 * around an origin of their own, with y 0 at the foot of those that stand on the floor, and
 * furnishHall gives them their place and tilt. The window and the doorway are holes cut through
 * the whole picture, so that a separately painted sky can show behind the house. Later paint
 * covers earlier paint, so the order of calls is part of the drawing.
 */
#include "rooms/int_house/hall.hpp"

#include "cast/disguise.hpp"
#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/shell.hpp"
#include "rooms/int_house/view.hpp"

namespace art::indoors {

using namespace palette;

namespace {

// The pane ends at 240 + 290 = 530, just above the dado at 532, so the hole stays clear of the
// wainscot.
constexpr Rect window{3912, 240, 260, 290};
// The foot comes to 226 + floorY - 222 = 704, a little below the floor line. The oak sill in
// drawDoorway spans 698 to 707 and hides that cut edge.
constexpr Rect doorway{4548, 226, 384, floorY - 222};

void drawSailorCap(Canvas& c) {
    c.piece(oval({0, -14}, 34, 11), snow);
    c.piece(box(-24, -9, 50, 11, 3), navy);
    rivet(c, {0, -26}, 6, red);
}

void drawBonnet(Canvas& c) {
    c.piece(oval({0, -2}, 46, 8).with(oval({0, -12}, 24, 17)), amber);
    for (const double x : {-16, 0, 16}) c.cut(scalloped(circle({x, -11}, 5), 2, 5), x == 0 ? snow : gum, 1);
}

void drawBowler(Canvas& c) {
    c.piece(path("M -34 0 Q -26 -2 -23 -6 C -26 -42 26 -42 23 -6 Q 26 -2 34 0 Q 0 8 -34 0 Z"), soot);
    c.flat(box(-23, -11, 46, 6), velvet);
}

/// The mustache runs in the family. The landing has knocked them all crooked.
void drawFamily(Canvas& c) {
    // One row for each portrait: a new relative needs only a new row in the list below. The last
    // three fields are what tells one sitter from another in drawRelative.
    struct Relative {
        Point at;
        double tilt;
        Frame frame;
        Colour clothes;
        double lids;
        Drawing hat;
    };
    for (const Relative& relative : {Relative{{3690, 296}, -11, {104, 126, walnut, azure}, navy, .1, drawSailorCap},
                                     Relative{{3782, 176}, 7, {96, 118, brass, blush, true}, mauve, 1, drawBonnet},
                                     Relative{{3790, 404}, 13, {100, 120, red, sand}, moss, .55, drawBowler}}) {
        // The sitter is painted on the captured `c`, not on the callback's unnamed argument, so
        // this relies on hangPicture working on the canvas it was given.
        hangPicture(c, relative.at, relative.tilt, relative.frame, [&](Canvas&) {
            c.at({0, 6}, 0, .58, [&] {
                drawRelative(c, relative.clothes, relative.lids, relative.hat);
                // Nested inside the sitter's own placing, so the mustache shrinks and shifts with
                // the face. Outside it, 32, 13 would mean another spot.
                c.at({32, 13}, -4, 1.1, [&] { drawMustache(c); });
            });
        });
    }
    hangPicture(c, {3676, 446}, -5, {66, 66, brass, cream, true}, [&](Canvas&) { c.flat(motif::pawPrint(26), denim); });
}

void drawBench(Canvas& c) {
    c.shadow({8, 0}, 170, 10, .7);
    // The legs reach up to -84 and the seat, painted later, covers -92 to -76, so their top ends
    // never show.
    c.bothSides(0, [&] { wood(c, path("M 104 -84 H 128 L 138 0 H 124 Z"), clay, {.turn = 90}); });
    for (const double x : {-84, -40, 22, 66}) {
        // The tilt grows with the distance from the middle: the boot at -84 leans -2.8 degrees and
        // the one at 66 leans 2.2, so the row fans out.
        c.at({x, -2}, x / 30, 1, [&] {
            c.piece(path("M -14 -52 H 10 L 9 -20 C 30 -18 28 -4 27 0 H -14 Z"), mustard);
            c.flat(box(-14, -5, 42, 5).with(box(-15, -52, 26, 5)), brick);
        });
    }
    wood(c, box(-146, -92, 292, 16, 5), oak);
    const Shape cushion = box(-136, -114, 272, 24, 11);
    c.piece(cushion, velvet);
    plaid(c, cushion, gold, {.pitch = 18, .alpha = .5});
}

void drawTallClock(Canvas& c) {
    c.shadow({8, 0}, 80, 10, .7);
    wood(c, path("M -56 0 L -50 -100 C -72 -170 -30 -230 -34 -370 H 38 C 32 -230 74 -170 52 -100 L 58 0 Z"), brick,
         {.turn = 90, .lift = 7});
    const Shape glass =
        path("M -18 -340 H 22 C 20 -240 46 -190 32 -144 Q 0 -112 -30 -144 C -44 -190 -16 -240 -18 -340 Z");
    c.flat(glass, peat);
    c.stroke(glass, brass, 3);
    // The rod ends at -4, -176 and the bone hangs from about there, off the middle, as if caught
    // in mid swing. Move the two together.
    c.stroke(polyline({{2, -340}, {-4, -176}}), brass, 3);
    c.at({-4, -170}, 8, 1, [&] { c.piece(motif::bone(52), gold); });
    for (const double y : {-104, -14}) wood(c, box(-62, y, 124, 14, 4), walnut);
    c.stroke(box(-34, -76, 70, 48, 8), wine, 2.5);
    wood(c, path("M -50 -366 L -58 -470 L 2 -516 L 62 -470 L 54 -366 Z"), brick, {.lift = 6});
    c.cut(strip(path("M -68 -464 L 2 -520 L 72 -464"), 13, 13), walnut, 3);
    wood(c, box(-58, -374, 120, 12, 4), walnut);
    c.at({2, -430}, 0, 1, [&] {
        c.piece(circle({}, 49), brass);
        c.piece(circle({}, 43), cream, {.strength = .3, .lift = 0});
        // Each word gets an arc of 80 degrees around the middle of its quarter. With `turn` at 0,
        // WALK runs from -130 to -50, which is the top of the dial. EAT follows at the right from
        // -40 to 40, then NAP at the bottom and EAT at the left, with 10 degrees free between
        // words.
        double turn = 0;
        for (const char* hour : {"WALK", "EAT", "NAP", "EAT"}) {
            c.flat(letteringAlong(hour, arc({}, 32, turn - 130, turn - 50), {.size = 13, .face = Face::Black}), cocoa);
            turn += 90;
        }
        c.line("M 0 6 L 1 -25", ink, 4.5);
        c.line("M -5 0 L 20 3", red, 4.5);
        rivet(c, {}, 3.5, brass);
    });
}

void drawPegs(Canvas& c) {
    wood(c, box(-66, -10, 132, 22, 8), oak, {.lift = 4});
    c.cut(strip(path("M -44 0 C -70 70 -58 140 -42 132 C -24 120 -30 50 -44 0 C -40 60 -52 120 -50 168"), 5, 5), red,
          3);
    c.stroke(circle({-50, 175}, 6), silver, 3);
    const Shape coat = path("M 14 0 C -10 10 -8 50 -20 132 Q 16 146 54 130 C 42 50 40 10 14 0 Z");
    c.piece(coat, mustard, {.lift = 4});
    for (const double y : {34, 84}) {
        // Mirrored about x 15, the middle line of the coat, so one strap gives both. The y terms
        // lean the lower pair further out, as the coat widens towards its hem.
        c.bothSides(15, [&] { c.piece(strip(sagging({30 + y / 8, y + 8}, {36 + y / 7, y + 42}, -2), 14, 15), amber); });
    }
    c.piece(path("M 14 -2 C 34 6 42 24 38 34 L 15 44 L -8 34 C -12 24 -4 6 14 -2 Z"), amber);
    c.flat(path("M 15 10 Q 30 20 28 30 L 15 37 L 2 30 Q 0 20 15 10 Z"), brick);
    c.line("M 15 44 L 12 138", bronze, 2);
    for (const double y : {56, 82, 108}) rivet(c, {16, y}, 3, cocoa);
    // Last, over the top of the lead at x -44 and of the coat at x 14, so that both seem to hang
    // from their pegs.
    for (const double x : {-44, 14}) rivet(c, {x, 1}, 6, brass);
}

void drawStickStand(Canvas& c) {
    c.shadow({6, 0}, 50, 8, .7);
    // The sticks start at -60, well below the rim at -102. The stand is painted after them and
    // hides their lower ends, so they seem to be inside it.
    for (const char* stick : {"M -8 -60 L -20 -130 L -34 -170 M -20 -130 L -10 -160", "M 2 -60 L 6 -140 L 0 -186",
                              "M 10 -60 L 24 -120 L 26 -156 M 24 -120 L 42 -138"})
        c.stroke(path(stick), biscuit, 7);
    c.cut(strip(path("M 0 -184 Q 10 -200 24 -198"), 1, 1, 11), lime);
    c.piece(path("M -30 0 L -36 -96 H 36 L 30 0 Z"), denim);
    c.piece(box(-40, -102, 80, 11, 5), ice);
    c.flat(lettering("BEST\nSTICKS", {0, -60}, {.size = 14, .face = Face::Black, .fit = 52}), ice);
}

void drawDoorway(Canvas& c) {
    // Growing the doorway by 26 also pushes its foot down to 730. The clip ends at 705 and keeps
    // the frame from running out over the floorboards.
    c.within(box(4500, 0, 520, floorY + 5), [&] {
        c.piece(archway(doorway.grown(26)), cream, {.shade = biscuit, .lift = 6});
        c.stroke(archway(doorway.grown(11)), biscuit, 2.5);
    });
    // The hole goes through wall and frame alike, so it must come after them. Only the ground is
    // put back below; the rest of the arch stays open for the sky.
    c.erase(archway(doorway));
    // The picture behind the door hangs lower than the one behind the window, so the door brings its own hills, level
    // with the window's: one horizon outside.
    c.within(archway(doorway), [&] { c.at({doorView.x, hallView.y}, 0, 1, [&] { drawMoonGround(c); }); });
    c.within(archway(doorway), [&] { c.piece(tufted(box(4500, floorY - 16, 460, 40), 9, 8), grass); });
    wood(c, box(doorway.x - 6, floorY - 2, doorway.width + 12, 9), oak);
    c.haze(polygon({{4552, 706}, {4660, 706}, {4640, 770}, {4430, 770}}), lilac, 8, .4);
    // The mat slants to the left with the patch of light above it, and its lettering is flattened
    // to .8 so that it lies on the floor with it.
    const Shape mat = polygon({{4454, 722}, {4640, 722}, {4632, 762}, {4422, 762}});
    c.piece(tufted(mat, 2, 4), biscuit);
    c.at({.at = {4537, 743}, .stretch = {1, .8}},
         [&] { c.flat(lettering("WIPE ALL FOUR", {}, {.size = 22, .face = Face::Black, .fit = 168}), cocoa); });
    c.piece(path("M 4540 708 Q 4570 690 4600 698 Q 4630 704 4660 694 V 712 Q 4600 720 4540 708 Z"), dust,
            {.shade = lavender});
    c.shadow({4800, 738}, 190, 22, .8);
}

/// He has outgrown it.
void drawDogFlap(Canvas& c) {
    // Slides each point up or down by its x: the edge at 50 rises by 6 and the edge at -50 drops
    // by 6. The flap then slopes the same way as the foot of the door, which climbs from 746 at
    // the left to 706 at the right.
    const auto receding = [](Point p) { return p - Point{0, p.x * .12}; };
    c.piece(archway({-50, -112, 100, 112}).mapped(receding), brass);
    c.piece(archway({-41, -103, 82, 97}).mapped(receding), rust, {.lift = 0});
    c.flat(motif::pawPrint(38).moved({0, -52}).mapped(receding), butter);
}

void drawCracks(Canvas& c) {
    for (const char* crack :
         {"M 4420 76 l 14 34 l -16 22 l 20 36 l -6 30 M 4418 132 l -24 14", "M 4900 80 l -18 40 l 14 20 l -20 44"})
        c.line(crack, dusk, 3, .7);
}

}  // namespace

void paperHall(Canvas& c) {
    hangWallpaper(c, 3600, 5008, 0x9fb6d2, 66, [&] {
        c.flat(motif::pawPrint(19), cream, .6);
        // The star stands 33 from the paw, half the pitch of 66. Change the pitch and this offset
        // has to follow, or the stars no longer fall midway.
        c.flat(star({33, 0}, 6, 2.5, 4).exact(), denim, .6);
    });
}

void furnishHall(Canvas& c) {
    drawCracks(c);
    drawFamily(c);
    put(c, drawDenSign, {3736, 530}, -3, 1.1);
    // The window cuts its hole first, so that the curtains can hang over its edges. The other way
    // round, the cut would go through the cloth.
    drawWindow(c, window);
    const double middle = window.centre().x;
    c.bothSides(middle, [&] { drawCurtain(c, {middle + 96, 200}, 74, {middle + 156, 450}, 590, coral); });
    // The rail covers 192 to 202 and the curtains start at 200, so painting it after them hides
    // their top edges.
    metal(c, box(middle - 190, 192, 380, 10, 5), bronze);
    c.bothSides(middle, [&] { rivet(c, {middle + 186, 197}, 9, brass); });
    drawRug(c, {3990, 746}, 340, 22, {wine, brick, biscuit, velvet});
    put(c, drawBench, {middle, 716});
    put(c, drawTallClock, {4312, 716}, 1.5);
    put(c, drawPegs, {4452, 330}, -3);
    drawDoorway(c);
    hangPicture(c, {4690, 146}, -7, {210, 62, walnut, parchment}, [](Canvas& motto) {
        motto.flat(lettering("HOME IS WHERE\nYOU LEFT IT", {0, -9}, {.size = 15, .face = Face::Black, .jitter = .4}),
                   velvet);
        motto.bothSides(0, [&] { motto.flat(motif::pawPrint(18).moved({79, 0}), teal); });
    });
    put(c, drawStickStand, {4452, 712}, 0, .9);
}

void drawHallLamps(Canvas& c) {
    put(c, drawSconce, {4452, 266});
    // Cord and shade share one tilted frame, so the shade stays at the end of the cord however far
    // the lamp leans.
    c.at({3930, 56}, 9, 1, [&] {
        c.stroke(polyline({{}, {0, 40}}), cocoa, 3);
        c.at({0, 90}, 0, .9, [&] { drawLampshade(c, denim); });
    });
}

void drawDoor(Canvas& c) {
    // In room coordinates, unlike the props. The outline has to stay inside doorArea, since that
    // is the rectangle cut out for the door's own picture.
    const Shape leaf =
        path("M 4654 746 V 400 C 4654 290 4716 226 4790 226 C 4870 226 4936 310 4936 420 V 706 Z").exact();
    c.cut(leaf, amber, 5);
    c.within(leaf, [&] {
        // The planks narrow from 62 to 46 towards the hinges, which turns the door away from the
        // viewer. They run from 4668 to 4938, just past the leaf's edge at 4936, and the clip
        // trims the excess.
        double x = 4668;
        for (const double width : {62, 58, 54, 50, 46}) {
            const Shape plank = box(x, 220, width, 530);
            c.piece(plank, gold, {.shade = orange, .strength = .5, .lift = 1});
            woodGrain(c, plank, rust, {.turn = 90, .alpha = .8});
            x += width;
        }
        c.spray(leaf, rust, {4760, 480}, {4960, 720}, .55);
        c.stroke(leaf.moved({5, 0}), butter, 9, .8);
        // The further a strap is below 430, the more it drops towards its free end: by .5 at 440
        // but by 11 at 650, in keeping with the slanting foot of the door. Each runs from right to
        // left, so pointAt(1) is the free end, where the star goes.
        for (const double y : {440, 650}) {
            const Shape strap = polyline({{4940, y}, {4856, y + (y - 430) * .05}});
            c.piece(strip(strap, 22, 9).with(star(strap.pointAt(1), 17, 9, 4)), iron);
            rivets(c, strap, 30, 2.6, silver);
        }
        for (const double claw : {4682, 4691, 4700}) c.line(sagging({claw, 610}, {claw + 4, 680}, 2), cream, 2.4, .8);
        put(c, drawDogFlap, {4784, 716});
    });
    c.piece(oval({4796, 340}, 50, 54), cream, {.shade = biscuit, .lift = 3});
    const Shape porthole = oval({4796, 340}, 39, 43);
    c.piece(porthole, dusk, {.shade = plum, .lift = 0});
    for (const Point twinkle : {Point{4780, 320}, {4814, 358}, {4778, 360}})
        c.flat(star(twinkle, 6, 2, 4).exact(), butter);
    c.stroke(path("M 4756 340 H 4836 M 4796 296 V 384"), cream, 5);
    c.piece(box(4682, 500, 26, 74, 12), bronze);
    rivet(c, {4695, 524}, 16, red);
    c.flat(circle({4695, 554}, 3.5).with(box(4693, 554, 4, 11)), ink);
    c.at({4796, 516}, 2, 1, [&] {
        metal(c, box(-52, -16, 104, 32, 5), bronze);
        c.flat(box(-42, -6, 84, 12, 3), peat);
        // The letter begins at -2, inside the dark slot, and is painted over it, so it seems to
        // stick out of the letterbox.
        c.piece(path("M -26 -2 H 24 L 27 30 Q 16 20 12 34 Q 2 24 -4 40 L -23 44 Z"), snow, {.strength = .3});
        c.flat(lettering("BILL", {-2, 12}, {.size = 12}), red);
    });
}

}  // namespace art::indoors
