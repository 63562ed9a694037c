/*
 * Paints the lecture hall as a stack of layers, in coordinates of 1024 by 768 that the layers
 * share. drawFirstView() shows the order in which they overlap properly, from the trunk to the
 * stalls, with the darkness last. Chance comes from Dice whose seeds are fixed or made from a
 * place or a seat number, so a layer that is painted again for another picture matches its first
 * painting. Seat numbers drive the audience: guest() turns one into looks, and listening() turns
 * one into a pose that also depends on the Occasion, the seconds and the height of the box.
 */
#include "rooms/int_party_tree/hall.hpp"

#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_party_tree/slides.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/oak.hpp"

namespace art::lecture_hall {

using namespace palette;

namespace {

// The floor of the stage lies between these two heights. The speaker at y 721 and the trap at y
// 723 are set to stand on it, so moving either edge means checking them too.
constexpr double backOfStage = 684;
constexpr double frontOfStage = 742;
// Each table is taken at its own pace, so that neighbours never match in any of them.
constexpr Colour furs[] = {0xeb9f4c, 0xb87848, 0xa89c9c, 0xd9803c, 0xe6bc84, 0x8a5a3c, 0xcbc2c6, 0xc2683a};
// guest() takes a hat's colour from this table as well, three places further on than the suit.
constexpr Colour suits[] = {jade, gum, azure, mustard, lilac, coral, teal};
constexpr Headwear hats[] = {Headwear::None,    Headwear::PartyHat, Headwear::Bowler,  Headwear::Bow,
                             Headwear::Daisies, Headwear::None,     Headwear::PartyHat};

/// How a guest in a box sits through the lecture.
struct Manner {
    // listening() copies this as it is, then replaces it for the sleeper and at the unveiling.
    Expression face;
    double side = 1;  ///< 0 has him turned to the hall.
    // This and `ears` are offsets: the nod is added to the tilt that comes from the height of the
    // box, the ears to a small random spread.
    double nod = 0;
    double ears = 0;
};
constexpr Manner manners[] = {
    {.face = {.lids = 0, .gaze = {.9, 0}, .brows = .8, .smile = .3}},                                  // Rapt.
    {.face = {.lids = .62, .gaze = {.6, .6}, .worry = .4, .smile = -.3}, .nod = 10, .ears = 26},       // Bored.
    {.face = {.lids = .1, .gaze = {-.9, .1}, .brows = .4, .smile = .9, .mouth = .45}, .side = .3},     // Gossips.
    {.face = squirrel::smug, .ears = -10},                                                             // Knew it.
    {.face = {.lids = .05, .alarm = .3, .gaze = {0, .1}, .brows = 1, .smile = .5}, .side = 0},         // Sees us.
    {.face = {.lids = .3, .gaze = {.8, -.7}, .brows = .7, .worry = .7, .smile = -.4}, .ears = 14},     // Lost.
    {.face = {.lids = .9, .joy = 1, .brows = .3, .worry = -.3, .smile = 1, .mouth = .3}, .side = .6},  // Chuckles.
};
/// How they take the unveiling.
constexpr Expression amazements[] = {
    {.lids = 0, .alarm = .8, .brows = 1.4, .worry = .5, .smile = -1, .mouth = 1},
    {.lids = .2, .joy = .6, .brows = .6, .worry = -.8, .smile = 1, .mouth = .7},
    {.lids = 0, .alarm = .3, .gaze = {.9, -.3}, .brows = 1.2, .smile = 0, .mouth = .6},
    {.lids = .5, .brows = -.4, .worry = -.6, .smile = -.5, .mouth = .2},
    {.lids = 0, .alarm = .5, .brows = 1, .smile = .9, .mouth = .4},
};

// The outline starts at the lower left, climbs over the top and comes down on the right, and Z
// closes it along the bottom. drawProscenium() counts on that order and direction. It ends at y
// 700, a little below the back of the stage, so some floor shows inside it.
Shape opening() {
    return path(
        "M 222 700 C 236 560 200 420 222 300 C 244 190 380 150 512 146 C 650 148 786 196 804 304 "
        "C 822 420 790 560 804 700 Z");
}

/// The grain of the hollow trunk, which bends in overhead like the ribs of a vault.
void drawTrunk(Canvas& c) {
    c.fill(cocoa);
    Dice dice(8);
    for (int rib = 0; rib < 30; ++rib) {
        const double x = -60 + 39 * rib + dice.spread(8);
        // The distance from the middle shrinks to .72 at the top, which bends the ribs inwards.
        // The first one, at x -60, is 572 out and so starts at about x 100 overhead.
        const double out = x - 512;
        const Shape line =
            curve({{512 + out * .72, -30}, {512 + out * .98, 190}, {x + dice.spread(14), 440}, {x + out * .04, 720}});
        const Shape stave = strip(line, 36, 52, 6);
        const Colour colour = mix(cocoa, clay, dice.between(.1, .75));
        c.cut(stave, colour, 3);
        c.rim(stave, peat, 16, .6, {1, 0});
        for (int k = 0; k < 7; ++k) {
            // At most .8, so that the streak of .2 ends within the rib.
            const double from = dice.between(0, .8);
            c.line(line.part(from, from + .2).moved({dice.spread(14), 0}), k % 3 ? peat : oak, 1.8, .5);
        }
    }
    c.spray(box(area.grown(8)), peat, {0, 220}, {0, -40}, .7);
}

void drawKnotWindow(Canvas& c, Point centre) {
    c.piece(oval(centre, 44, 38, .2), oak.darker(.15), {.lift = 4});
    const Shape pane = oval(centre, 33, 28, .2);
    c.flat(pane, night);
    c.spray(pane, violet, centre - Point{0, 10}, centre + Point{0, 30});
    // Seeded by position, so that the windows at x 306 and 722 get different stars.
    Dice dice(static_cast<std::uint64_t>(centre.x));
    for (const Point place : dice.scatter(Rect::around(centre, 44, 36), 5)) c.flat(star(place, 4, 1.3, 4), butter);
    c.stroke(path("M -33 0 H 33 M 0 -28 V 28").moved(centre), walnut, 3);
}

/// One curtain, hung from x 200 to 514, whose hem is drawn aside by `tied`, from 0 to 1.
void drawCurtain(Canvas& c, double tied) {
    constexpr int folds = 9;
    // From the middle of the stage outwards, so that each pleat overlaps its neighbour on the
    // inner side.
    for (int fold = folds - 1; fold >= 0; --fold) {
        const double x = 214 + 35 * fold;
        // Blends the straight fall of a fold with its gathered place. For fold 8, which hangs at x
        // 494, a fully tied curtain passes x 344 at y 300, x 240 at y 500 and x 264 at the hem.
        // The waist is thus at y 500, where the cord goes.
        const auto towards = [&](double gathered) { return mix(x, 208 + gathered * fold, tied); };
        const Shape line = curve({{x, 130}, {towards(17), 300}, {towards(4), 500}, {towards(7), backOfStage - 12}});
        const Shape pleat = strip(line, 42, mix(42, 24, tied));
        c.cut(pleat, mix(velvet, brick, fold % 3 * .14), 3);
        c.rim(pleat, wine.darker(.35), 20, .85, {1, 0});
        c.line(line.part(.1, .92).moved({-8, 0}), coral, 4, .35);
    }
    // A shut curtain hangs free, without cord and tassel.
    if (tied == 0) return;
    c.cut(strip(sagging({204, 486}, {258, 500}, 9), 8, 8), gold);
    c.piece(path("M 252 504 L 244 548 H 266 L 258 504 Z"), gold);
}

void drawBackcloth(Canvas& c) {
    c.fill(spruce);
    slides::drawRays(c, {512, 560}, pine, .9);
    c.glow({512, 520}, 330, 300, teal, .65);
    Dice dice(19);
    for (const Point place : dice.scatter({270, 220, 490, 420}, 26))
        c.cut(star(place, dice.between(4, 9), 2.4, 4), dice.pick({gold, mint}), 1);
    // The lettering runs along a circle of radius 304 about (512, 560), whose top is at y 256.
    // These glows sit at that height, behind the words, and have to move with the arc.
    for (const int side : {-1, 1}) c.glow({512 + side * 50, 256}, 80, 50, gold, .4);
    c.cut(letteringAlong("TA-DA!", arc({512, 560}, 304, 240, 300), {.size = 46, .face = Face::Black, .tracking = 3}),
          gold, 4);
}

void drawProscenium(Canvas& c) {
    // The first .725 of the outline covers both sides and the top, and leaves out the bottom edge
    // that Z adds. A change to opening() that alters the proportion of its sides to its width
    // needs another fraction here.
    const Shape arch = curve(opening().points(24)).part(0, .725);
    c.stroke(arch, peat, 56, .45);
    const Shape bough = strip(arch, 44, 44, -8);
    c.cut(bough, oak, 6);
    c.within(bough, [&] {
        for (int k = 0; k < 46; ++k)
            c.at(arch.pointAt(k / 45.), arch.angleAt(k / 45.), 1,
                 [&] { c.line("M -24 -24 C 0 -18 0 18 24 24", walnut, 3.4, .7); });
    });
    c.rim(bough, cocoa, 12, .75, {});
    for (int k = 0; k < 17; ++k)
        c.bothSides(512, [&] {
            // Runs from .17 to .466, just short of the crown of the arch. bothSides() repeats the
            // leaves on the other half, so going past .5 would pile them up in the middle.
            const double t = .17 + k * .0185;
            c.at(arch.pointAt(t), arch.angleAt(t) + (k % 2 ? -150 : -205), .95,
                 [&] { oak_tree::drawLeaf(c, k % 3 ? olive : mustard); });
        });
}

void drawMotto(Canvas& c) {
    // Runs midway through the ribbon painted below: at x 512 the text line is at y 135, between
    // ribbon edges at y 115 and 155. The three curves must be changed together.
    const Shape line = path("M 350 166 Q 512 104 674 166");
    c.bothSides(512, [&] { c.piece(polygon({{366, 150}, {306, 164}, {328, 178}, {320, 204}, {378, 182}}), biscuit); });
    c.piece(path("M 342 148 Q 512 82 682 148 L 670 186 Q 512 124 354 186 Z"), parchment, {.strength = .3, .lift = 4});
    c.flat(letteringAlong("CHASED NO MORE", line, {.size = 27, .face = Face::Black, .tracking = 2}), wine);
    c.piece(scalloped(circle({512, 76}, 34), 4, 14), brass, {.lift = 4});
    c.piece(circle({512, 76}, 27), wine, {.lift = 0});
    c.at({512, 77}, 0, 1.8, [&] { drawAcornCrest(c, gold); });
}

// Also called by drawApron(), which repaints a piece of this floor in front of the trap. It has to
// give the same boards each time, or the seam would show.
void drawStage(Canvas& c) {
    const Shape floor = box(-10, backOfStage, 1044, frontOfStage - backOfStage);
    boards(c, floor, oak, {.pitch = 14, .seed = 3});
    c.spray(floor, peat, {0, 712}, {0, backOfStage - 6}, .7);
    c.glow({512, 716}, 330, 30, butter, .45);
    // The front face of the stage reaches y 782, past the bottom of the picture at 768.
    boards(c, box(-10, frontOfStage, 1044, 40), peat, {.pitch = 30, .turn = 90});
    metal(c, box(-10, frontOfStage - 3, 1044, 6), brass);
}

// The middle guest of the third box on the left. Seat 7 gets neither a flag nor a tub, and its box
// is not mirrored, so the lettering above him is not mirrored with it.
constexpr int sleeper = 7;
/// From the runt of the litter to the one who blocks the view.
constexpr double sizes[] = {.74, .66, .82, .7, .78, .86, .72, .8, .68};
// Shared by drawBelongings(), which paints the flag, and listening(), which raises the paw that
// holds it.
constexpr int flagEvery = 6;

/// What a guest has brought with him, in the coordinates of his pose.
void drawBelongings(Canvas& c, int seat, const SquirrelPose& pose) {
    const Point paw = pose.farHand;
    // Of the fifteen seats, 0, 6 and 12 wave flags, and 3, 8 and 13 hold tubs. A seat that met
    // both conditions, such as 18, would get the flag.
    if (seat % flagEvery == 0) {
        c.stroke(polyline({paw, paw + Point{16, -58}}), sand, 2.4);
        c.piece(polygon({{0, 0}, {38, 18}, {-6, 24}}).moved(paw + Point{17, -60}), seat % 4 ? gum : gold);
    } else if (seat % 5 == 3) {
        // The acorns go first, so that the tub hides their lower halves.
        for (const double x : {-5, 7}) c.at(paw + Point{x, -17}, x * 4, .42, [&] { drawAcorn(c, gold, walnut); });
        const Shape tub = polygon({{-13, -12}, {15, -12}, {10, 16}, {-8, 16}}).moved(paw);
        c.piece(tub, cream);
        stripes(c, tub, red, {.pitch = 9, .turn = 90});
    }
}

// Builds a pose from the seat's manner, then small random differences, then movement. The dice are
// seeded by the seat alone, so a guest keeps his build and quirks from one moment to the next, and
// just the two swing() terms follow `seconds`. The order of the dice calls matters: a new one in
// between would change the values that come after it.
SquirrelPose listening(int seat, Occasion occasion, double seconds, double height) {
    const Manner& manner = manners[seat % std::size(manners)];
    Dice dice(static_cast<std::uint64_t>(seat) + 40);
    // Guests in high boxes look down and those in low boxes look up: a box at y 298 adds a nod of
    // 10.75, one at y 634 takes away 10.25, and at 470 the head stays level.
    SquirrelPose pose{.lean = dice.between(0, 12), .side = manner.side, .nod = (470 - height) / 16 + manner.nod};
    pose.face = manner.face;
    pose.ears = manner.ears + dice.spread(8);
    pose.crane.y = dice.spread(4);
    // The shift by seat keeps neighbours from nodding in step.
    pose.nod += 4 * (swing(seconds * .23 + seat * .37));
    pose.tail = dice.spread(10) + 7 * swing(seconds * .4 + seat * .61);
    if (seat % flagEvery == 0) pose.farHand = {40, -50};
    // Tested before the occasion, so that he sleeps through the unveiling as well.
    if (seat == sleeper) {
        pose.face = squirrel::serene;
        pose.side = 1;
        pose.nod += 30;
        pose.ears = 40;
    } else if (occasion == Occasion::Unveiling) {
        pose.face = amazements[seat % std::size(amazements)];
        // Gives -10, -1, 8 or 17. Side and nod are left as the manner set them, so the guests keep
        // their bearing and change their faces.
        pose.ears = seat % 4 * 9 - 10;
        pose.bristle = seat % 2 * .6;
    }
    return pose;
}

/// A hollow in the wall, lined with something that shows off red fur.
void drawNiche(Canvas& c, const Shape& hollow) {
    // The rim is centred on the outline, and the lining then covers its inner half.
    c.cut(strip(hollow, 12, 12), oak.darker(.12), 3);
    c.flat(hollow, pine);
    stripes(c, hollow, spruce, {.pitch = 18, .turn = 90, .alpha = .4});
    c.rim(hollow, abyss, 40, .85, {0, -1});
}

/// A bracket fungus that grows from the wall at x 0 and serves as a box, with its floor at y 0.
void drawBox(Canvas& c) {
    const Shape gills = path("M -20 0 H 196 C 170 44 60 36 -20 84 Z");
    c.piece(gills, biscuit, {.shade = cocoa, .strength = .8, .lift = 6});
    c.within(gills, [&] {
        for (int k = 0; k < 14; ++k) c.line(curve({{-20, 82}, {k * 9, 44 - k}, {k * 16, 4}}), walnut, 2, .6);
    });
    const Shape lip = path("M -20 -20 Q 90 -12 188 -22 C 214 -20 212 6 190 10 Q 90 26 -20 16 Z");
    c.piece(lip, rust, {.lift = 4});
    c.within(lip, [&] {
        c.line("M -30 12 Q 90 24 220 0", parchment, 9);
        c.line("M -30 -4 Q 90 8 220 -12", amber, 4, .8);
    });
    drawFairyLights(c, sagging({-4, 14}, {190, 8}, 24), .75);
}

}  // namespace

// Steps of 3 share no factor with the 8 furs or the 7 hats, so each entry is used before one comes
// round again. Seat 5 gets fur 7, a coral suit and a party hat in gum. The hat's colour is three
// suits ahead, so it never matches the suit. Galleries and stalls both number their seats from 0
// to 14 and so share these looks.
SquirrelLook guest(int seat) {
    return {.fur = furs[seat * 3 % std::size(furs)],
            .suit = suits[seat % std::size(suits)],
            .helmet = false,
            .hat = hats[seat * 3 % std::size(hats)],
            .hatColour = suits[(seat + 3) % std::size(suits)]};
}

void drawRoom(Canvas& c, Occasion occasion) {
    drawTrunk(c);
    drawKnotWindow(c, {306, 96});
    drawKnotWindow(c, {722, 92});
    drawNiche(c, path("M 836 700 V 630 C 836 520 1030 520 1030 630 V 700 Z"));
    drawStage(c);
    c.within(opening(), [&] {
        // Painted before the curtains, which frame it, and kept above the stage floor that is
        // already there.
        if (occasion == Occasion::Unveiling) c.within(box(0, 0, 1024, backOfStage), [&] { drawBackcloth(c); });
        c.bothSides(512, [&] { drawCurtain(c, occasion == Occasion::Unveiling ? 1 : 0); });
        c.spray(opening(), ink, {0, 290}, {0, 140}, .7);
    });
    drawProscenium(c);
    drawBunting(c, sagging({-10, 20}, {512, -14}, 22));
    drawBunting(c, sagging({512, -14}, {1034, 26}, 22));
    drawMotto(c);
    drawLantern(c, {196, -4}, 112);
    drawLantern(c, {836, -4}, 122);
    drawLantern(c, {70, -4}, 92, .7);
    drawLantern(c, {960, -4}, 88, .7);
    c.glow(speakerPlace - Point{20, 70}, 110, 110, mint, .35);
}

void drawGalleries(Canvas& c, Occasion occasion, double seconds) {
    // Three boxes on the left and two on the right, where the speaker's niche takes up the lowest
    // place. Those on the right are mirrored, as drawBox() grows its bracket from a wall at x 0.
    constexpr Placement boxes[] = {{{-4, 298}, -3},
                                   {{2, 466}, -1},
                                   {{-2, 634}, 1},
                                   {.at = {1028, 302}, .turn = 3, .mirror = true},
                                   {.at = {1024, 470}, .turn = 1, .mirror = true}};
    // Runs on through all the boxes: 0 to 8 on the left, 9 to 14 on the right. The drawing steps
    // read it by reference, so they have to be carried out before it is raised.
    int seat = 0;
    for (const Placement& place : boxes)
        c.at(place, [&] {
            drawNiche(c, path("M -30 0 V -110 C 30 -140 200 -150 192 0 Z"));
            for (const Point spot : {Point{158, -6}, {96, -2}, {34, -4}}) {
                const SquirrelPose pose = listening(seat, occasion, seconds, place.at.y);
                SquirrelLook look = guest(seat);
                if (seat == sleeper) look.hat = Headwear::Nightcap;
                c.at(spot, 0, sizes[seat % std::size(sizes)],
                     [&] { drawSquirrel(c, pose, look, [&] { drawBelongings(c, seat, pose); }); });
                if (seat == sleeper)
                    c.flat(lettering("z Z", spot + Point{6, -110}, {.size = 19, .face = Face::Black, .jitter = 1}),
                           cream);
                ++seat;
            }
            // After the guests, so that the lip of the box hides their feet.
            drawBox(c);
        });
}

void drawSpeaker(Canvas& c) {
    // Mirrored to face the screen, so the pointer's offset of +126 leads to the left in the hall.
    // It is painted before the squirrel, whose paw then covers its end.
    c.at({.at = speakerPlace, .mirror = true}, [&] {
        const SquirrelPose pose = squirrel::presenting();
        drawSquirrelShadow(c, pose);
        c.cut(strip(polyline({pose.farHand + Point{-8, 6}, pose.farHand + Point{126, -92}}), 5, 2.5), sand);
        drawVizeruvorid(c, pose);
    });
}

void drawScreen(Canvas& c) {
    c.shadow({520, 722}, 150, 9);
    for (const Point foot : {Point{410, 724}, {614, 724}, {524, 708}}) {
        metal(c, strip(polyline({{512, 654}, foot}), 9, 6), brass);
        c.piece(circle(foot, 6), peat);
    }
    metal(c, box(506, 610, 12, 56, 3), brass, {.turn = 90});
    rivet(c, {512, 656}, 9, brass);
    // Leaves a margin of 13 to 16 about `slideArea` on each side. The whole stand has to stay
    // inside `screenArea`, which is all that is saved of it.
    const Shape sheet = polygon({{266, 244}, {758, 244}, {756, 616}, {268, 616}});
    c.cut(sheet, snow, 5);
    c.rim(sheet, biscuit, 14, .5, {});
    for (const double y : {243, 618}) {
        wood(c, box(260, y - 6, 504, 12, 5), walnut);
        c.bothSides(512, [&] { c.at({259, y}, 90, .5, [&] { drawAcorn(c, gold, bronze); }); });
    }
    c.stroke(path("M 690 624 V 650"), sand, 1.6);
    c.cut(ring({690, 657}, 8, 5), brass);
}

// The dark oval is smaller and 1 lower than the brass one, which leaves a rim 5 wide at the sides,
// 3 at the back and 1 at the front. The glow is clipped to the mouth, so it does not spill on the
// boards.
void drawTrap(Canvas& c) {
    const Shape mouth = oval({512, 723}, 214, 9.5).exact();
    c.flat(mouth, brass);
    c.flat(oval({512, 724}, 209, 7.5).exact(), ink);
    c.within(mouth, [&] { c.glow({512, 736}, 190, 14, orange, .7); });
}

void drawApron(Canvas& c) {
    const Shape lip = path("M 296 723 C 300 735 724 735 728 723");
    // Clips the stage to what lies in front of the trap. The curve of the lip sinks to y 732 in
    // the middle and follows the near edge of the trap; behind it nothing is painted.
    c.within(path("M 250 723 H 296 C 300 735 724 735 728 723 H 780 V 780 H 250 Z"), [&] { drawStage(c); });
    c.stroke(lip, brass, 4);
}

void drawStalls(Canvas& c, double seconds) {
    Dice dice(5);
    for (int seat = 0; seat < 15; ++seat) {
        // The feet are below the picture, so just the upper parts show. The four on the left sit
        // highest, and the last three lowest, where the speaker stands behind them.
        const Point place{14 + 71 * seat + dice.spread(7), (seat < 4 ? 792 : seat < 12 ? 812 : 826) + dice.spread(5)};
        const double tilt = dice.spread(10) + 5 * swing(seconds * .3 + seat * .43);
        // Painted twice: first light and 1.6 higher, then dark in its proper place, so that a thin
        // bright line remains along the top.
        const auto drawGuest = [&](Point shift) {
            c.at(place + shift, 0, .78 + .16 * latticeNoise(seat, 9),
                 [&] { drawSquirrelFromBehind(c, guest(seat), tilt, -24 + 6 * swing(seconds * .5 + seat * .7)); });
        };
        // Against the light, with a bright edge.
        c.tinted(peach, .9, [&] { drawGuest({0, -1.6}); });
        c.tinted(0x2c1630, .8, [&] { drawGuest({}); });
    }
    // A loop of its own, so that the backs of the seats cover the guests on both sides of them.
    for (int seat = 0; seat < 15; ++seat) {
        const Shape back = box(-20 + 71 * seat, 756, 68, 40, 14);
        c.piece(back, wine);
        c.stroke(back, bronze, 2.5);
    }
}

void projectSlide(Canvas& c, const Drawing& slide) {
    // Slides are painted from (0, 0) at the size of `slideArea`, so they need moving but no
    // scaling.
    c.faded(.75, [&] { c.at({slideArea.topLeft()}, [&] { slide(c); }); });
}

// The lamps are placed by hand to match what is painted: the one at (190, 120) belongs to the
// lantern that hangs at (196, 108). Whoever moves a lantern, the screen or the speaker has to move
// the light here.
void dim(Canvas& c) {
    indoors::lightByLamps(c, area, 0x8a78a8,
                          {{{512, 440}, 440, 400},
                           {{512, 480}, 380, 330},
                           {{920, 650}, 190, 190},
                           {{190, 120}, 150, 130},
                           {{840, 126}, 150, 130},
                           {{110, 420}, 150, 260},
                           {{920, 330}, 140, 180}});
}

void drawFirstView(Canvas& c) {
    drawRoom(c);
    drawGalleries(c);
    drawSpeaker(c);
    drawScreen(c);
    drawStalls(c);
    projectSlide(c, slides::drawEighth);
    // Has to come last, since it darkens just what is already there.
    dim(c);
}

}  // namespace art::lecture_hall
