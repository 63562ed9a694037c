/*
 * Paints the forest room and bakes it into its pictures. Sky and ground each fill a canvas as
 * large as the room, the ground being built from back to front by the drawing functions above it,
 * while foregrounds, paper and fallen capsule are saved as separate pictures cut to their own
 * areas. These room drawings share one coordinate system, so pieces meet only if their numbers
 * agree, here and in the camp and capsule files. Functions that scatter things own their Dice with
 * a fixed seed, so changing one doesn't disturb the others. addExtForest hands the work to the
 * cookbook.
 */
#include "rooms/ext_forest/ext_forest.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_forest/camp.hpp"
#include "rooms/ext_forest/tree_capsule.hpp"
#include "rooms/ext_forest/trees.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;
using namespace forest;

namespace {

const std::string folder = "images/rooms/ext_forest/";

constexpr Rect room{2048, 768};
// The halves meet at 1024. What is drawn into the right one still uses the room's coordinates, not
// the picture's.
constexpr Rect leftHalf{1024, 768};
constexpr Rect rightHalf{1024, 0, 1024, 768};

constexpr Colour mist = 0x3f8490;
constexpr Soil floorSoil{0xa8cfc6, 0x6f9fa8, 0x2b4a66};
constexpr Soil boulders{0x7d9cae, 0x4f6a88, 0x1e2c4c};

using Tree = void (*)(Canvas&, Point, double, double, const Foliage&);

void drawForestSky(Canvas& c) {
    drawSky(c, room, {.horizon = 540, .low = 0x2c5878, .afterglow = jade, .seed = 4});
    drawMilkyWay(c, curve({{300, -40}, {1000, 130}, {2100, 170}}), 150);
    drawEarth(c, {1010, 250}, 44);
}

void drawFarTrees(Canvas& c) {
    drawPeaks(c, {1300, 380, 800, 170}, 0x4f5c8c, mist, 6);
    Dice dice(9);
    // Two rows, the farther first. The nearer has less haze and a darker tint: .8 gives pure mist,
    // while .58 mixes in about .53 of navy.
    for (const auto& [foot, tallest, haze] : {std::tuple{556., 230., .8}, {574., 330., .58}}) {
        c.tinted(mix(mist, navy, (.8 - haze) * 2.4), haze, [&] {
            // The gap follows the row's height, so the far row steps by 69 to about 127 and the
            // near one by 99 to about 182.
            for (double x = dice.between(60, 120); x < 1900; x += dice.between(.3, .55) * tallest) {
                // The parasol is listed twice to make it twice as likely as either of the others.
                const Tree tree = dice.pick<Tree>({drawParasolTree, drawParasolTree, drawBubbleTree, drawFiddlehead});
                const double height = tallest * dice.between(.55, 1);
                tree(c, {x, foot}, height, dice.spread(40), {spruce, teal});
            }
        });
        // Lies over the feet of this row, and before the next, so the nearer trees stand in front
        // of the mist.
        c.haze(box(-60, foot - 36, 2200, 70), jade, 34, .36);
    }
}

/// Hides the line where the floor meets the mist.
void drawUndergrowth(Canvas& c) {
    Dice dice(3);
    // The plain begins at y 556. A bush is about 25 high before its scallops, so even with its
    // foot at the lowest, 578, it reaches above that edge. Raising the plain or lowering the feet
    // would uncover the line.
    for (double x = 160; x < 1880; x += dice.between(26, 74)) {
        const Colour leaf = mix(0x2a6878, teal, dice.between(0, .45));
        const Point foot{x, dice.between(566, 578)};
        if (dice.chance(.45)) {
            drawFronds(c, foot, dice.between(30, 56), leaf);
        } else {
            const Shape bush =
                scalloped(path("M -30 0 C -28 -34 28 -34 30 0 Z").stretched(dice.between(.9, 1.7), 1), 4, 13);
            c.piece(bush.moved(foot), leaf, {.shade = navy, .lift = 1});
        }
    }
}

void drawFloor(Canvas& c) {
    drawPlain(c, {-20, 556, 2090, 230}, floorSoil, 8);
    drawUndergrowth(c);
    c.spray(box(1800, 566, 260, 220), lavender, {1800, 0}, {2048, 0}, .6);
    // Starlight falls between the crowns in pools.
    for (const double x : {130, 830, 1560, 1900}) c.haze(oval({x + 70, 690}, 190, 44, .7), floorSoil.dark, 22, .42);
    for (const double x : {440, 1180}) c.glow({x, 706}, 280, 56, cream, .4);
    for (const Point crater : {Point{430, 660}, {960, 722}, {1760, 730}}) drawCrater(c, crater, 42, floorSoil);
    Dice dice(5);
    for (const Point patch : dice.scatter({100, 580, 1750, 110}, 22)) {
        const Shape turf = tufted(oval(patch, dice.between(30, 80), dice.between(4, 8), .5), 6, 7);
        c.piece(turf, mix(teal, floorSoil.middle, .35), {.lift = 1});
    }
}

void drawMiddleTrees(Canvas& c) {
    struct Planting {
        Tree tree;
        Point foot;
        double height;
        double lean;
        Foliage foliage;
    };
    // Painted in the order listed, so a later tree covers an earlier one. The first entry names
    // its type and the braces after it follow that type.
    for (const auto& [tree, foot, height, lean, foliage] : {
             Planting{drawFiddlehead, {270, 606}, 220, 30, {pine, teal}},
             {drawParasolTree, {790, 596}, 500, -50, {0x2c5068, teal}},
             {drawFiddlehead, {676, 600}, 170, -40, {pine, jade}},
             {drawBubbleTree, {1290, 590}, 500, 30, {0x3a4a78, 0x7c86cc}},
             {drawBubbleTree, {1860, 600}, 400, 46, {0x2c5068, jade}},
             {drawFiddlehead, {1950, 622}, 150, 50, {pine, jade}},
         }) {
        c.shadow(foot + Point{24, 8}, height * .16, 9);
        tree(c, foot, height, lean, foliage);
        // Fronds hide where the trunk meets the floor, and grow with the tree: 70 for a height of
        // 500, 42 for 150.
        drawFronds(c, foot + Point{0, 18}, 30 + height * .08, pine);
    }
    // The remainder of x varies the strings without dice: 660 gives 52 and 880 gives 84. Moving a
    // hook therefore changes its string too.
    for (const Point hook : {Point{660, 258}, {712, 270}, {880, 250}}) drawBeads(c, hook, 50 + std::fmod(hook.x, 47));
}

/// The tree whose twig holds the toilet paper.
void drawPaperTree(Canvas& c) {
    constexpr Colour bark = 0x2d5c6c;
    c.shadow({1560, 668}, 110, 12);
    // The twig that carries the paper: it runs at y 460 to 461 across `rollArea`, so it can't move
    // without the paper's areas and drawings. It comes before the trunk, which covers its thick
    // end.
    drawLimb(c, path("M 1530 500 Q 1490 462 1440 461 L 1380 460 Q 1364 458 1358 444"), 26, 9, bark.darker(.25));
    drawLimb(c, path("M 1530 330 Q 1620 310 1660 226"), 34, 14, bark);

    drawLimb(c, path("M 1540 620 C 1510 520 1556 400 1520 280 Q 1496 200 1500 110"), 86, 30, bark);
    for (const Point hook : {Point{1372, 170}, {1430, 180}, {1610, 230}, {1730, 236}})
        drawBeads(c, hook, 70 + std::fmod(hook.x, 71));
    drawParasol(c, {1664, 222}, 116, 9, jade);
    drawParasol(c, {1500, 160}, 200, -5, teal);
    drawParasol(c, {1496, 70}, 130, 4, jade);
    for (const char* root :
         {"M 1516 630 Q 1496 668 1446 676", "M 1566 630 Q 1586 664 1640 670", "M 1540 640 Q 1542 674 1560 692"})
        c.piece(strip(path(root), 40, 5, -8), bark, {.lift = 0});
    drawFronds(c, {1506, 686}, 60, teal);
    drawGlowCaps(c, {1600, 684}, 24);
    // Centred on the hanging paper, to draw the eye to it.
    c.glow({1410, 540}, 110, 170, butter, .3);
}

/// The only warm stone in the wood, and flat enough on top to stand on.
void drawMeteor(Canvas& c) {
    c.haze(path("M 640 716 L 960 672 L 980 680 L 740 744 Z"), floorSoil.dark, 7, .5);
    c.glow({670, 706}, 170, 80, orange, .5);
    c.shadow({684, 734}, 108, 11, .7);
    const Shape rock = torn(rounded({{612, 740},
                                     {586, 716},
                                     {578, 678},
                                     {600, 644},
                                     {660, 636},
                                     {730, 641},
                                     {744, 664},
                                     {764, 692},
                                     {750, 726},
                                     {722, 742}},
                                    12),
                            3.5, 20);
    c.cut(rock, 0xb8522f, 2);
    // The facets are deliberately larger than the rock, and the clip gives them its torn edge.
    c.within(rock, [&] {
        c.flat(polygon({{712, 656}, {770, 640}, {770, 750}, {700, 750}, {722, 700}}), wine, .35);
        c.flat(
            polygon({{570, 680}, {596, 630}, {740, 630}, {738, 652}, {712, 658}, {668, 655}, {640, 664}, {608, 658}}),
            0xe8924e);
        c.flat(oval({630, 650}, 9, 2.5), brick, .8);
        c.line("M 580 678 L 608 658 L 640 664 L 668 655 L 712 658 L 738 652", butter, 2, .7);
        for (const auto& [centre, size] : {std::pair{Point{620, 688}, 15.},
                                           {{684, 708}, 19.},
                                           {{728, 680}, 11.},
                                           {{660, 674}, 7.},
                                           {{630, 722}, 8.},
                                           {{732, 718}, 7.}}) {
            // The pale oval is a tenth larger and shifted down and right, so that it shows as a
            // lit lip once the dark pit covers the rest.
            c.flat(oval(centre + Point{1.5, 2.5}, size * 1.1, size * .85, .2), ginger.lighter(.2));
            c.flat(oval(centre, size, size * .78, .2), wine);
            c.glow(centre + Point{2, 3}, size, size * .7, gold, 1);
        }
        c.line("M 636 690 L 650 700 L 664 702 M 700 698 L 708 686 L 718 684 M 690 724 L 696 738", gold, 2);
    });
    c.rim(rock, 0x48203c, 30, .8);
    // Dust heaped over the rock's foot, which makes it look sunk in; it must follow the rock and
    // its rim.
    c.piece(
        torn(path("M 548 744 Q 570 716 592 716 Q 610 738 670 738 Q 730 738 756 726 L 790 742 Q 670 758 548 744 Z"), 2),
        mix(floorSoil.light, floorSoil.middle, .3), {.shade = floorSoil.dark, .strength = .4, .lift = 0});
    drawPebbles(c, {540, 734, 260, 16}, 9, floorSoil);
}

/// Two stones for steps, and the prints of somebody who has used them.
void drawWayUpTheMeteor(Canvas& c) {
    // The lower step comes second and overlaps the upper one.
    for (const Rect step : {Rect{716, 676, 66, 62}, {744, 708, 72, 36}}) {
        const Shape stone = torn(box(step, 9), 2);
        c.piece(stone, 0xb8522f, {.shade = wine, .lift = 3});
        // Centred on the top edge and wider than the stone, so the clip leaves a lit tread 17
        // deep: for the step 66 wide the oval reaches 39.6 to each side.
        c.within(stone, [&] { c.flat(oval(step.at(.5, 0), step.width * .6, 17), 0xe8924e); });
    }
    const auto print = [&](Point at, Colour colour) {
        // Turned before it is flattened, so the squeeze acts on the screen's vertical and the
        // print lies on the ground. Stretching first would make it narrow instead.
        c.flat(motif::pawPrint(23).rotated(-90).stretched(1.1, .66).moved(at), colour);
    };
    for (const Point at : {Point{944, 750}, {908, 738}, {874, 748}, {840, 734}}) print(at, rust);
    // Two on the steps and two on the top, in cream to show against the red stone; those on the
    // pale floor are rust.
    for (const Point at : {Point{786, 717}, {752, 685}, {710, 648}, {664, 646}}) print(at, cream);
    // The top is a place to stand: a dashed ring round the prints, lit from within.
    c.glow(meteorTop, 90, 22, butter, .5);
    // The pull gauge in tree_capsule.cpp ends its dashed way at this ring, using the same two
    // constants, so change the ring through them and not here.
    c.dashes(oval(meteorTop, meteorTopReach, 10), cream, 2.6, 7, 5, .9);
}

void drawStarlight(Canvas& c) {
    // Each beam is 10 wide at the top and spreads as it slants right: the first goes from 140 at y
    // 150 to between 370 and 440 at y 690.
    for (const auto& [x, width] : {std::pair{330., 70.}, {440., 34.}, {1090., 60.}, {1200., 30.}, {1740., 44.}})
        c.haze(polygon({{x - 190, 150}, {x - 180, 150}, {x + width + 40, 690}, {x + 40, 690}}), mint, 10, .13);
}

void drawFireflies(Canvas& c) {
    Dice dice(2);
    for (const Point spark : dice.scatter({200, 360, 1700, 260}, 34)) {
        c.glow(spark, 12, 12, lime, .55);
        c.flat(circle(spark, 1.7).exact(), cream);
    }
}

// Leaves the space behind the trees unpainted, so that the separate sky shows through. The
// starlight falls on the floor but behind the middle trees, and the fireflies come last to float
// before everything else.
void drawGround(Canvas& c) {
    drawFarTrees(c);
    drawFloor(c);
    drawStarlight(c);
    drawMiddleTrees(c);
    drawCamp(c);
    c.at({1700, 640}, 3, 1, [&] { drawPrivy(c); });
    drawPaperTree(c);
    // The wall that ends the wood.
    for (const auto& [foot, size] : {std::pair{Point{40, 440}, 150.},
                                     {{84, 520}, 120.},
                                     {{10, 560}, 170.},
                                     {{100, 650}, 200.},
                                     {{130, 700}, 110.}})
        drawRocks(c, foot, size, boulders);
    for (const Point foot : {Point{330, 636}, {560, 616}, {800, 664}, {1290, 668}, {1810, 672}})
        drawGlowCaps(c, foot, 26);
    drawMeteor(c);
    drawWayUpTheMeteor(c);
    drawFireflies(c);
}

void drawNearFronds(Canvas& c, Point foot, double height) {
    drawFronds(c, foot, height, 0x14303f);
}

/// The great tree on the left, all but the bough that catches the capsule.
void drawLeftForeground(Canvas& c) {
    drawLimb(c, path("M 130 400 Q 40 300 -10 170"), 70, 40, nearBark);
    // Starts at y 800, below the room's 768, so the cut end of the trunk is never seen. The fronds
    // are rooted off the picture in the same way.
    drawLimb(c, path("M 20 800 C 50 620 70 500 160 400 C 240 310 250 200 220 60"), 170, 56, nearBark);
    for (const Point hook : {Point{70, 130}, {330, 120}, {396, 110}, {452, 96}})
        drawBeads(c, hook, 70 + std::fmod(hook.x, 61));
    drawParasol(c, {-10, 200}, 150, -10, pine);
    drawParasol(c, {220, 104}, 280, -3, pine.lighter(.04));
    drawNearFronds(c, {30, 790}, 150);
    drawNearFronds(c, {900, 800}, 84);
}

void drawRightForeground(Canvas& c) {
    drawNearFronds(c, {1090, 806}, 80);
    drawNearFronds(c, {1660, 806}, 90);

    drawNearFronds(c, {2010, 800}, 110);
    for (const Point hook : {Point{1890, 50}, {1980, 70}}) drawBeads(c, hook, 90 + std::fmod(hook.x, 83));
    drawParasol(c, {2020, 60}, 210, 8, pine);
}

// The left foreground once the capsule has fallen. The bough comes first, so the trunk covers its
// thick end, and it is drawn at rest, without the capsule's weight.
void drawLeftForegroundWithBough(Canvas& c) {
    drawEmptyBough(c);
    drawLeftForeground(c);
}

void bakeRoom(Tray& tray) {
    // Kept as canvases because each is used twice, for its own files and for the proof.
    const Canvas sky = painted(room, drawForestSky);
    const Canvas ground = painted(room, drawGround);
    saveColumns(tray, folder + "Forest_Sky#.jpg", sky);
    saveLayeredColumns(tray, folder + "Forest_Mask#.png", folder + "Forest_Midground#.jpg", ground);
    // Each entry has a file, the part of the room it shows, and the drawing for it. Anything drawn
    // outside that part is lost, so an area must grow with its drawing.
    savePictures(tray, {{folder + "Forest_Foreground1a.png", leftHalf, drawLeftForeground},
                        {folder + "Forest_Foreground1b.png", leftHalf, drawLeftForegroundWithBough},
                        {folder + "Forest_Foreground2.png", rightHalf, drawRightForeground},
                        {folder + "Forest_TP1.png", hangingPaperArea, drawHangingPaper},
                        {folder + "Forest_TP2.png", tornPaperArea, drawTornPaper},
                        {folder + "Forest_TPRoll.png", rollArea, drawRoll},
                        {folder + "Forest_Capsule.png", fallenCapsuleArea, drawFallenCapsule},
                        {folder + "Forest_Parachute.png", fallenCanopyArea, drawFallenCanopy}});
    // Puts the layers together as the room looks at first: the paper before the roll that covers
    // its top, and the capsule before the trunk. drawCaughtCapsule brings its own loaded bough, so
    // the plain left foreground is used; the other would add a second bough.
    saveProof(tray, "ext_forest.png", room, [&](Canvas& c) {
        c.stamp(sky);
        c.stamp(ground);
        drawHangingPaper(c);
        drawRoll(c);
        drawCaughtCapsule(c);
        drawHeroForScale(c, 1270);
        drawLeftForeground(c);
        drawRightForeground(c);
    });
}

}  // namespace

// The capsule's animation sheets are a separate entry, but bakeRoom also uses drawings from that
// file for the fallen capsule, the canopy and the bough. A change there can affect the output of
// both.
void addExtForest(Cookbook& cookbook) {
    cookbook.add("rooms/ext_forest", bakeRoom, 6);
    cookbook.add("rooms/ext_forest/tree_capsule", bakeTreeCapsule, 2);
}

}  // namespace art
