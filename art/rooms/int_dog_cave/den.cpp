/*
 * Paints the lit cave from back to front. drawDen lays the earth, the roof that closes round it
 * and the furniture, then calls lightByLamps; the lamp holder, portrait, tunnel, mirror stand and
 * card come after that call, so it leaves their colours alone. Most helpers draw about an origin
 * of their own, often the foot of the thing, and drawDen puts them in place, while the earth,
 * roof, tunnel and lamp holder are plotted straight in the cave's coordinates. The mirror stand
 * erases its glass, so it must follow whatever lies behind it and come before the card that
 * overlaps it.
 */
#include "rooms/int_dog_cave/den.hpp"

#include "cast/ancestor.hpp"
#include "cast/disguise.hpp"
#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/shell.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr double groundY = 690;
// Its bottom middle, (869.5, 299), becomes the origin of drawPortraitInState, whose canopy is 140
// wide and reaches 190 up, and so fills this box.
constexpr Rect portrait{799, 107, 141, 192};

// The path starts at the foot of the left wall and runs up and over the ceiling, and drawRoof
// counts on that direction when it takes a part of it. The right side is at x 1040, beyond the
// picture's 1024, so no wall shows where the tunnel goes out.
Shape chamber() {
    return path(
        "M 30 720 C 6 520 10 300 62 170 C 110 70 260 84 400 96 C 560 70 700 56 860 58 C 960 60 1020 130 1040 220 V 720 "
        "Z");
}

// Starts at the foot of the left side. The two curves up to the top of the arch are roughly 365 of
// the 785 all the way round, which is why part(0, .46) in drawDen puts timber on that side and the
// arch and on nothing else.
Shape tunnel() {
    return path("M 956 716 C 948 600 950 500 976 440 C 990 410 1010 400 1040 396 V 730 Z");
}

void drawEarth(Canvas& c) {
    strata(c, box(denArea.grown(8)), {clay, 0xa8663e, 0x8f4e3a, 0xb0744a}, {.pitch = 64, .turn = -4});
    for (const Point scratch : Dice(8).scatter({60, 140, 700, 480}, 13)) {
        // Three strokes, 7 apart, make one scratch of a paw.
        for (const double claw : {0, 7, 14})
            c.line(sagging(scratch + Point{claw, 0}, scratch + Point{claw - 12, 30}, 4), cocoa, 2.4, .3);
    }
    // Three faint beams from the lamp, each wider than the last. They overlap, so the light is
    // strongest in the middle: the narrowest ends between x -14 and 331, the widest between -234
    // and 617. Their ends at y 780 disappear under the floor, which is painted next.
    for (const double spread : {150, 250, 370})
        c.flat(polygon({{92, 184}, {180, 184}, {denBulb.x + spread * 1.3, 780}, {denBulb.x - spread, 780}}), butter,
               .07);
    // Starts 8 to the left of the picture and ends 8 to the right and 12 below it, so that the
    // ends of the ridge stay out of sight.
    const Shape floor = ridge({-8, groundY, 1040, 90}, {10, 180, 3});
    c.piece(floor, walnut, {.shade = peat, .from = Point{0, 740}, .to = Point{0, 670}});
    for (const Point pebble : Dice(3).scatter({0, 704, 1024, 60}, 36))
        c.piece(oval(pebble, 6, 3.4, .6), clay, {.lift = 1});
}

void drawCarrot(Canvas& c) {
    c.piece(strip(path("M 0 -30 Q 3 20 -2 62"), 26, 2), orange, {.lift = 4});
    for (const double y : {-4, 12, 28}) c.line(sagging({-8, y}, {5, y + 1}, 2), rust, 2);
}

/// The cut face of the earth, which frames the room.
void drawRoof(Canvas& c) {
    // One torn edge serves both the rim and the earth outside it. Tearing the chamber twice could
    // leave a gap between the two.
    const Shape edge = torn(chamber(), 9, 34);
    c.rim(edge, peat, 60, .75, {0, -1});
    // The carrots go in before the earth, which then covers their tops, so that they seem to grow
    // down through the ceiling.
    put(c, drawCarrot, {372, 104}, 6);
    put(c, drawCarrot, {410, 98}, -7, .85);
    put(c, drawCarrot, {640, 78}, 3, .9);
    // The chamber ends at y 720 but the picture at 768. The box adds that lower strip to the room;
    // without it the dark earth would be laid over the floor.
    c.outside(edge.with(box(-8, 716, 1040, 60)), [&] {
        strata(c, box(denArea.grown(8)), {cocoa, peat, 0x4a2a2c}, {.pitch = 30, .turn = 5});
        // The turn comes from x, to lay the bones at different angles: 27.6 degrees at x 52, and
        // at x 330 it is 389, a full turn and 29.
        for (const Point buried : {Point{52, 64}, {330, 36}, {610, 26}, {990, 40}})
            c.at(buried, buried.x * 1.3 - 40, 1, [&] { c.piece(motif::bone(58), biscuit); });
    });
    Dice dice(6);
    // Stones follow the left wall from just above its foot, the ceiling and the top of the right
    // side, and stop before the path comes back along the floor. One size sets both radii, so
    // large and small stones are equally flat.
    for (const Point at : chamber().part(.04, .56).points(38)) {
        const double size = dice.between(9, 22);
        c.piece(oval(at - Point{0, 12}, size * 1.4, size, .5), dice.pick({walnut, cocoa, mix(ash, cocoa, .5)}),
                {.lift = 4});
    }
    // Each root begins 10 outside the picture, at the top or the left, so its cut end is never
    // seen.
    for (const char* root :
         {"M 190 -10 C 170 60 250 70 232 130 S 250 180 240 206", "M 500 -10 C 540 40 470 80 508 130 S 500 170 520 200",
          "M 740 -10 C 700 30 760 70 730 140", "M -10 220 C 60 250 10 330 48 400 S 30 470 44 520"}) {
        const Shape spine = path(root);
        // The rootlets, one to either side, are painted before their root, which hides the place
        // where they join it.
        for (const double along : {.45, .65})
            c.at(spine.pointAt(along), along > .5 ? 50 : -56, 1,
                 [&] { c.piece(strip(path("M 0 0 Q -10 24 6 54"), 7, 1), oak); });
        c.piece(strip(spine, 24, 2), oak, {.lift = 6});
    }
}

/// Dug out of the wall, to show off the treats.
void drawAlcove(Canvas& c) {
    // The origin is on the floor under the middle of the arch. From where drawDen puts it, the
    // glow falls at (546, 506), close behind the middle of denTreatBox at (542, 512).
    const Shape niche = archway({-62, -300, 124, 286});
    c.piece(niche, 0x3f2a3a, {.shade = cocoa, .lift = 0});
    c.rim(niche, ink, 20, .8, {-.8, -.6});
    c.within(niche, [&] { c.glow({4, -200}, 80, 100, amber, .6); });
    Dice dice(1);
    // Laid last and along a line slightly outside the niche, so that the stones cover its bare
    // edge.
    for (const Point stone : path("M -70 -20 V -238 C -70 -332 70 -332 70 -238 V -20").points(27))
        c.piece(oval(stone, 15, 14, .45), dice.pick({clay, oak, mix(ash, oak, .5)}), {.lift = 2});
}

// The slipper, ball and cap are painted first and reach below y -64, the top of the crate. The
// boards then hide their lower parts, which puts them inside it.
void drawLostProperty(Canvas& c) {
    c.shadow({10, 0}, 84, 9, .8);
    c.at({-34, -66}, -24, 1, [&] {
        const Shape slipper = oval({0, -10}, 16, 36);
        c.piece(slipper, sand);
        const Shape toe = path("M -17 -10 C -20 -60 20 -60 17 -10 Q 0 -20 -17 -10 Z");
        c.piece(toe, velvet);
        plaid(c, toe, gold, {.pitch = 9, .alpha = .6});
    });
    c.at({6, -70}, 0, 1, [&] { motif::drawBall(c, 15); });
    c.at({42, -70}, 18, 1, [&] {
        c.piece(oval({0, -12}, 28, 12), navy);
        c.piece(box(-21, -8, 42, 12, 2), red);
        rivet(c, {0, -13}, 4, gold);
    });
    boards(c, box(-66, -64, 132, 64, 3), biscuit, {.pitch = 21, .lift = 5});
    c.flat(lettering("\"FOUND\"", {0, -32}, {.size = 22, .face = Face::Black, .fit = 108, .jitter = .6}), peat, .85);
}

void drawToadstools(Canvas& c) {
    for (const Placement& place : {Placement{{0, 0}, -8, 1}, Placement{{24, 2}, 14, .65}}) {
        c.at(place, [&] {
            c.piece(strip(path("M 0 0 Q 4 -14 0 -28"), 11, 7), sand);
            const Shape cap = path("M -22 -24 C -20 -52 20 -52 22 -24 Z");
            c.piece(cap, brick);
            polkaDots(c, cap, cream, {.pitch = 14});
        });
    }
}

// Its bottom edge at y 184 meets the top of the glass that drawBulb paints from y 185. These are
// fixed numbers: a change to denBulb moves the light but neither the holder nor the bulb.
void drawLampHolder(Canvas& c) {
    c.stroke(path("M 136 150 V 104 C 160 150 210 140 226 100"), ink, 3.5);
    c.piece(path("M 128 146 H 144 L 148 158 Q 174 164 182 184 H 90 Q 98 164 124 158 Z"), pine, {.lift = 3});
    c.cut(box(88, 180, 96, 5, 2), jade, 1);
}

/// The picture hangs low on a cord under its canopy, between long drapes, so that a wide screen, which loses the room
/// above y 192, still shows the whole of it. The canopy stays up where it fills the place to touch. The curtains' foot
/// is on (0, 0).
void drawPortraitInState(Canvas& c) {
    constexpr double scale = .25;
    constexpr double drop = 24;  // of the picture below the curtains' foot
    constexpr double drapeTop = -162;
    // Stretches the drapes and their backing down by `drop`, and leaves their tops where they were.
    const auto lengthened = [](Point p) { return p + Point{0, drop * (p.y - drapeTop) / -drapeTop}; };
    // The centre is half a picture's height above drop, so whatever the size of ancestorArea the
    // bottom comes to y 24.
    const Rect frame = Rect::around({0, drop - ancestorArea.height * scale / 2}, ancestorArea.width * scale,
                                    ancestorArea.height * scale);
    // With drop at 24 the backing is 180 high and ends at y 20, just short of the picture's foot.
    c.cut(box(-62, -160, 124, 156 + drop), wine, 6);
    c.bothSides(0, [&] {
        const Shape drape =
            path("M 20 -162 H 70 Q 74 -100 66 -62 Q 74 -30 72 2 L 52 -2 Q 58 -30 58 -62 Q 50 -130 20 -162 Z")
                .mapped(lengthened);
        c.piece(drape, red, {.shade = wine, .lift = 4});
        c.line(path("M 46 -156 Q 62 -110 62 -64 L 62 -6").mapped(lengthened), wine, 2.4);
        // The ties go through the same stretch as the drapes, or they would slip up the cloth: at
        // y -66 both move down by 24 * 96 / 162, about 14.
        c.cut(box(54, -66, 16, 6, 2).mapped(lengthened), gold, 1);
    });
    // It hangs by a cord from a nail under the canopy.
    constexpr Point nail{0, -138};
    // The cord ends a little inside the frame, where the picture painted over it hides them.
    c.line(polyline({frame.at(.2, .02), nail, frame.at(.8, .02)}), gold, 2.2);
    c.cut(box(frame.grown(-1)), bronze, 5);
    c.at(frame.topLeft(), 0, scale, [&] { drawAncestor(c); });
    c.piece(scalloped(circle(nail, 5), 1, 8), gold, {.lift = 1});
    // The canopy follows the drapes because its lower edge, at y -152, has to cover their tops at
    // -162.
    c.piece(scalloped(path("M -70 -152 Q -66 -184 0 -190 Q 66 -184 70 -152 Z"), 3, 14), red,
            {.shade = wine, .lift = 4});
    c.dashes(path("M -68 -152 H 68"), gold, 8, 2.5, 2);
    c.cut(motif::bone(40).moved({0, -172}), gold, 1);
}

void drawDartboard(Canvas& c) {
    double radius = 62;
    // The step depends on the radius: 62 drops by 6 to 56, and from there by 11, to 45, 34 and 23.
    // The test for 60 also picks out the outermost ring as the one that is raised from the wall.
    for (const Colour band : {peat, pine, parchment, brick, parchment}) {
        c.piece(circle({}, radius), band, {.strength = .3, .lift = radius > 60 ? 5. : 0.});
        radius -= radius > 60 ? 6 : 11;
    }
    c.flat(circle({}, 34), parchment);
    c.cut(motif::squirrel().scaled(.52), rust, 1);
    // The darts land about 84, 83 and 84 from the centre, clear of the board's radius of 62. Each
    // is drawn with its point on the origin, so the turn, y less 20, swings the flights and leaves
    // the point where it struck.
    for (const Point miss : {Point{-74, -40}, {70, 44}, {52, -66}}) {
        c.at(miss, miss.y - 20, 1, [&] {
            c.cut(strip(polyline({{}, {24, 0}}), 1.5, 4), silver, 4);
            c.cut(polygon({{18, 0}, {30, -8}, {37, -8}, {32, 0}, {37, 8}, {30, 8}}), red, 4);
        });
    }
}

/// The head of a vacuum cleaner.
void drawBigGame(Canvas& c) {
    wood(c, path("M -48 -54 Q -20 -46 0 -62 Q 20 -46 48 -54 C 56 10 36 44 0 64 C -36 44 -56 10 -48 -54 Z"), cocoa,
         {.turn = 90, .lift = 6});
    c.piece(circle({-4, -16}, 22), steel);
    const Shape hose = path("M -4 -16 C 20 -60 66 -44 60 -4");
    // The hose is a row of discs of radius 12 set 6 apart, so that each overlaps the one before
    // and reads as a rib. The nozzle comes next and covers the last of them.
    for (const Point rib : hose.points(6)) c.piece(circle(rib, 12), silver, {.lift = 1.2});
    c.piece(path("M 50 0 H 70 L 72 14 L 96 24 V 34 H 24 V 24 L 48 14 Z"), teal, {.lift = 4});
    c.cut(tufted(box(26, 35, 68, 3), 5, 4), ink, 1);
    c.piece(box(-28, 22, 48, 17, 3), brass);
    c.flat(lettering("AT LAST", {-4, 30.5}, {.size = 9.5, .face = Face::Black}), peat);
}

// The top is 150 above the foot. drawDen sets the foot 149 below denTreatBox, at y 711, so the top
// is at 561 and the treat box, whose bottom is at 562, stands on it.
void drawPedestalTable(Canvas& c) {
    c.shadow({8, 0}, 74, 9, .7);
    wood(c,
         path("M -8 -140 H 8 C 4 -110 24 -90 16 -66 Q 6 -50 12 -40 C 40 -36 42 -12 54 0 H 38 Q 26 -22 0 -22 Q -26 -22 "
              "-38 0 H -54 "
              "C -42 -12 -40 -36 -12 -40 Q -6 -50 -16 -66 C -24 -90 -4 -110 -8 -140 Z"),
         clay, {.turn = 90, .lift = 4});
    wood(c, box(-66, -150, 132, 13, 6), oak, {.lift = 4});
    c.piece(scalloped(path("M -50 -149 H 50 Q 30 -126 0 -124 Q -30 -126 -50 -149 Z"), 3, 10), cream, {.strength = .3});
}

void drawBoneCellar(Canvas& c) {
    c.shadow({8, 0}, 90, 9, .7);
    wood(c, box(-68, -186, 136, 186, 5), cocoa, {.turn = 90, .lift = 6});
    int shelf = 0;
    for (const char* vintage : {"LAST WEEK", "LAST YEAR", "1902"}) {
        // The bays are 42 high and start 58 apart, at y -176, -118 and -60, which leaves 16 under
        // each for its label.
        const Rect bay{-58, -176 + 58 * shelf, 116, 42};
        c.flat(box(bay, 3), ink);
        // Two bones lie below and the third is laid on them. The shelf number tilts them 3 degrees
        // more each time and mixes in more olive, 0, .3 and then .6, so the oldest vintage is the
        // greenest.
        for (const Point bone : {Point{-27, -9}, {27, -9}, {0, -24}})
            c.at(bay.at(.5, 1) + bone, bone.x / 9 + shelf * 3, 1,
                 [&] { c.piece(motif::bone(52), mix(sand, olive, shelf * .3)); });
        c.cut(box(-32, bay.bottom() + 2, 64, 12, 2), biscuit, 1);
        c.flat(lettering(vintage, {0, bay.bottom() + 8}, {.size = 9, .face = Face::Black}), peat);
        ++shelf;
    }
    wood(c, box(-76, -194, 152, 11, 4), walnut);
    const Shape decanter =
        path("M -36 -194 C -58 -214 -34 -230 -30 -240 V -254 H -18 V -240 C -14 -230 10 -214 -12 -194 Z");
    c.flat(decanter, ice, .5);
    // The drink is a plain box, and the clip gives it the shape of the glass.
    c.within(decanter, [&] { c.flat(box(-60, -218, 80, 22), azure, .8); });
    rivet(c, {-24, -260}, 7, ice);
    c.piece(path("M 10 -194 L 17 -214 H 53 L 60 -194 Z"), silver);
}

void drawTeddyRug(Canvas& c) {
    const Shape pelt = tufted(
        path("M -160 -12 L -120 -16 C -124 -42 -70 -44 -74 -18 Q -30 -22 10 -18 C 30 -44 84 -40 50 -12 Q 84 -2 54 8 "
             "C 104 34 30 42 6 16 Q -40 22 -84 16 C -96 42 -170 38 -134 12 L -160 8 Z"),
        2.5, 6);
    c.piece(pelt, mustard);
    c.dashes(polyline({{-140, 0}, {50, -2}}), bronze, 1.6, 5, 5);
    c.at({-176, -12}, -6, 1, [&] {
        // Both ears go before the head, which covers their lower halves.
        c.bothSides(0, [&] { c.piece(circle({21, -22}, 11), brass); });
        c.piece(oval({}, 30, 26), mustard);
        c.cut(oval({-3, 9}, 14, 11), sand, 1);
        c.flat(oval({-4, 4}, 5, 3.5).exact(), peat);
        c.stroke(path("M -17 -11 l 7 7 M -10 -11 l -7 7 M -9 14 Q -3 11 3 14").exact(), peat, 1.8);
        rivet(c, {10, -7}, 4, peat);
    });
}

void drawFez(Canvas& c) {
    c.piece(path("M -22 0 L -16 -32 Q 0 -36 16 -32 L 22 0 Q 0 5 -22 0 Z"), red);
    c.stroke(path("M 0 -34 Q 22 -36 25 -14"), gold, 2);
    c.cut(polygon({{25, -18}, {30, -2}, {21, -2}}), gold, 1);
}

void drawNewspaper(Canvas& c) {
    paper(c, box(-46, -36, 92, 70), parchment, {.lift = 3});
    c.flat(lettering("DAILY FETCH", {0, -24}, {.size = 13, .face = Face::Black, .fit = 80}), ink);
    c.flat(lettering("SQUIRREL STILL\nAT LARGE", {-40, -6},
                     {.size = 11, .face = Face::Poster, .align = Align::Left, .fit = 50}),
           velvet);
    c.flat(motif::squirrel().scaled(.3).moved({27, 8}), iron);
    for (const double y : {18, 23, 28}) c.stroke(polyline({{-40, y}, {6, y}}), ash, 1.4);
}

void drawWorm(Canvas& c) {
    c.flat(oval({}, 15, 11, .3), peat);
    const Shape worm = path("M 0 2 C 14 -2 6 -24 22 -30");
    c.piece(strip(worm, 12, 13), rose, {.lift = 3});
    for (const double x : {20, 27}) {
        c.flat(circle({x, -32}, 3.4).exact(), snow);
        c.flat(circle({x + .8, -31.5}, 1.5).exact(), ink);
    }
    c.cut(path("M 11 -36 L 15 -39 C 14 -54 30 -52 29 -39 L 34 -36 Z").exact(), soot, 1);
}

void drawMirrorStand(Canvas& c) {
    // 63 by 78 from the centre, 2 less each way than half of denMirror, so the picture of the
    // glass runs on a little behind the frame and no gap shows round the hole.
    const Shape glass = oval({}, denMirror.width / 2 - 2, denMirror.height / 2 - 2);
    c.shadow({8, 142}, 90, 9, .7);
    c.bothSides(0, [&] {
        wood(c, strip(path("M 75 0 C 80 70 50 96 0 104 C 30 108 50 120 58 140"), 9, 11), oak, {.lift = 4});
        rivet(c, {75, 0}, 8, brass);
    });
    c.piece(scalloped(glass.scaled(1.11), 4, 12), brass, {.lift = 4});
    c.stroke(glass.scaled(1.04), butter, 2.5);
    c.piece(motif::bone(50).moved({0, -94}), gold);
    // Cuts through the frame, the wall and anything else painted so far, which leaves the hole
    // clear for the glass and the reflection to show from behind.
    c.erase(glass);
}

/// Tucked into the mirror's frame, as cards are: the spare stays on a dog only with gum behind it.
void drawHowToWear(Canvas& c) {
    const Shape card = box(-56, -32, 112, 64, 3);
    c.piece(card, parchment, {.strength = .3, .lift = 3});
    c.flat(lettering("HOW TO WEAR", {0, -19}, {.size = 10, .face = Face::Black}), velvet);
    c.at({-36, 9}, 0, .56, [&] { drawMustache(c); });
    c.at({6, 9}, 0, .44, [&] { drawGumWad(c); });
    // The signs stand in the gaps of a sum on one line: moustache at x -36, gum at 6 and the tick
    // from 34.
    for (const auto& [sign, x] : {std::pair{"+", -13.}, {"=", 25.}})
        c.flat(lettering(sign, {x, 9}, {.size = 14, .face = Face::Black}), velvet);
    c.line("M 34 9 L 39 15 L 49 1", pine, 3.2);
}

}  // namespace

// Relies on nothing painted before it, since drawDarkness calls it as well, on a cave that has
// been darkened.
void drawWayOut(Canvas& c) {
    c.piece(tunnel(), amber,
            {.shade = clay, .strength = .9, .lift = 0, .from = Point{1024, 520}, .to = Point{940, 620}});
    c.within(tunnel(), [&] {
        // The steps go from far to near, so each lower one covers 16 of the 40 of the one above.
        // The top step, 3, is all butter, where the light enters, and step 0 all oak; the 3. keeps
        // the division from rounding to whole numbers.
        for (int step = 3; step >= 0; --step)
            c.piece(box(950 + 19 * step, 700 - 24 * step, 110, 40, 5), mix(oak, butter, step / 3.));
        c.glow({1030, 500}, 70, 130, butter, .9);
    });
    // Outside the clip, because this light spills from the tunnel's mouth over the floor, as far
    // left as x 870.
    c.haze(polygon({{956, 716}, {1040, 716}, {1040, 770}, {870, 764}}), gold, 14, .45);
    c.at({992, 486}, -8, 1, [&] {
        c.cut(polygon({{-20, -6}, {4, -6}, {4, -16}, {24, 0}, {4, 16}, {4, 6}, {-20, 6}}), cocoa, 1);
    });
}

void drawDen(Canvas& c) {
    drawEarth(c);
    put(c, drawWorm, {632, 246});
    drawRoof(c);
    wood(c, strip(tunnel().part(0, .46), 22, 18), cocoa, {.turn = 90, .lift = 5});
    put(c, drawBigGame, {304, 278}, -3);
    put(c, drawAlcove, {542, 706});
    put(c, drawDartboard, {508, 274}, 0, .92);
    put(c, drawLostProperty, {112, 712}, -2);
    put(c, drawToadstools, {26, 752});
    hangPicture(c, {704, 338}, 4, {96, 76, cocoa, parchment}, [](Canvas& diploma) {
        diploma.flat(lettering("OBEDIENCE\nSCHOOL", {0, -16}, {.size = 10, .face = Face::Black}), cocoa);
        diploma.flat(lettering("Attended", {0, 14}, {.size = 12, .face = Face::MediumItalic}), velvet);
    });
    // The fez and newspaper are placed inside the chair's own coordinates, so they move and shrink
    // with it.
    c.at({336, 706}, 0, .92, [&] {
        drawArmchair(c, 0x2f7a68);
        put(c, drawFez, {92, -300}, 16);
        put(c, drawNewspaper, {-8, -150}, -8);
    });
    put(c, drawPedestalTable, denTreatBox.at(.5, 1) + Point{0, 149});
    put(c, drawBoneCellar, {696, 706});
    drawRug(c, {680, 742}, 210, 27, {wine, mustard, velvet, navy});
    put(c, drawTeddyRug, {384, 738}, 0, .85);
    // Anything that should take the colour of the lamplight must be painted above this call. The
    // pools lie under the bulb at (196, 396), by the alcove, and between the portrait and the
    // mirror.
    lightByLamps(c, denArea, 0x66569a,
                 {{denBulb + Point{60, 190}, 440, 440}, {{560, 520}, 290, 270}, {{880, 420}, 150, 280}});

    c.glow(denBulb + Point{0, 20}, 170, 150, gold, .7);
    c.glow(denBulb, 80, 80, butter, .95);
    drawLampHolder(c);
    c.at({portrait.at(.5, 1)}, [&] { drawPortraitInState(c); });
    drawWayOut(c);
    put(c, drawMirrorStand, denMirror.centre());
    put(c, drawHowToWear, denMirror.at(.06, -.02), -8);
}

}  // namespace art::indoors
