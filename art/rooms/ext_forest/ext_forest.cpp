#include "rooms/ext_forest/ext_forest.hpp"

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
    for (const auto& [foot, tallest, haze] : {std::tuple{556., 230., .8}, {574., 330., .58}}) {
        c.tinted(mix(mist, navy, (.8 - haze) * 2.4), haze, [&] {
            for (double x = dice.between(60, 120); x < 1900; x += dice.between(.3, .55) * tallest) {
                const Tree tree = dice.pick<Tree>({drawParasolTree, drawParasolTree, drawBubbleTree, drawFiddlehead});
                const double height = tallest * dice.between(.55, 1);
                tree(c, {x, foot}, height, dice.spread(40), {spruce, teal});
            }
        });
        c.haze(box(-60, foot - 36, 2200, 70), jade, 34, .36);
    }
}

void drawFloor(Canvas& c) {
    drawPlain(c, {-20, 556, 2090, 230}, floorSoil, 8);
    c.spray(box(1800, 566, 260, 220), lavender, {1800, 0}, {2048, 0}, .6);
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
        drawFronds(c, foot + Point{0, 18}, 30 + height * .08, pine);
    }
    for (const Point hook : {Point{660, 258}, {712, 270}, {880, 250}}) drawBeads(c, hook, 50 + std::fmod(hook.x, 47));
}

/// The tree whose twig holds the toilet paper.
void drawPaperTree(Canvas& c) {
    constexpr Colour bark = 0x2d5c6c;
    c.shadow({1560, 668}, 110, 12);
    drawLimb(c, path("M 1530 500 Q 1490 462 1440 461 L 1380 460 Q 1364 458 1358 444"), 24, 7, bark);
    drawLimb(c, path("M 1530 330 Q 1620 310 1660 226"), 34, 14, bark);
    drawLimb(c, path("M 1540 650 C 1510 520 1556 400 1520 280 Q 1496 200 1500 110"), 86, 30, bark);
    for (const Point hook : {Point{1372, 170}, {1430, 180}, {1610, 230}, {1730, 236}})
        drawBeads(c, hook, 70 + std::fmod(hook.x, 71));
    drawParasol(c, {1664, 222}, 116, 9, jade);
    drawParasol(c, {1500, 160}, 200, -5, teal);
    drawParasol(c, {1496, 70}, 130, 4, jade);
    drawFronds(c, {1506, 694}, 76, teal);
    drawFronds(c, {1580, 696}, 58, pine);
    c.glow({1410, 540}, 110, 170, butter, .3);
}

/// The only warm stone in the wood, and flat enough on top to stand on.
void drawMeteor(Canvas& c) {
    c.haze(path("M 640 716 L 960 672 L 980 680 L 740 744 Z"), floorSoil.dark, 7, .5);
    c.glow({670, 706}, 170, 80, orange, .5);
    c.shadow({684, 734}, 108, 11, .7);
    const Shape rock =
        torn(rounded({{594, 738}, {580, 694}, {596, 644}, {670, 638}, {746, 644}, {760, 690}, {748, 738}}, 16), 2);
    c.cut(rock, rust, 2);
    c.within(rock, [&] {
        c.cut(torn(oval({668, 645}, 84, 14), 2), 0xeaa062, 2);
        for (const auto& [centre, size] : {std::pair{Point{620, 688}, 15.},
                                           {{684, 708}, 19.},
                                           {{728, 680}, 11.},
                                           {{660, 674}, 7.},
                                           {{630, 722}, 8.},
                                           {{732, 718}, 7.}}) {
            c.flat(oval(centre + Point{1.5, 2.5}, size * 1.1, size * .85, .2), ginger.lighter(.2));
            c.flat(oval(centre, size, size * .78, .2), wine);
            c.glow(centre + Point{2, 3}, size, size * .7, gold, 1);
        }
        c.line("M 636 690 L 650 700 L 664 702 M 700 698 L 708 686 L 718 684 M 690 724 L 696 738", gold, 2);
    });
    c.rim(rock, wine, 24, .7);
    drawRock(c, {586, 742}, 30, 15, floorSoil);
    drawRock(c, {756, 742}, 38, 17, floorSoil);
}

void drawFireflies(Canvas& c) {
    Dice dice(2);
    for (const Point spark : dice.scatter({200, 360, 1700, 260}, 34)) {
        c.glow(spark, 12, 12, lime, .55);
        c.flat(circle(spark, 1.7).exact(), cream);
    }
}

void drawGround(Canvas& c) {
    drawFarTrees(c);
    drawFloor(c);
    drawMiddleTrees(c);
    drawCamp(c);
    c.at({1700, 640}, 3, 1, [&] { drawPrivy(c); });
    drawPaperTree(c);
    // The wall that ends the wood.
    drawRock(c, {70, 640}, 300, 310, boulders);
    drawRocks(c, {110, 690}, 150, boulders);
    for (const Point foot : {Point{330, 636}, {560, 616}, {800, 664}, {1290, 668}, {1810, 672}})
        drawGlowCaps(c, foot, 26);
    drawMeteor(c);
    drawFireflies(c);
}

void drawNearFronds(Canvas& c, Point foot, double height) {
    drawFronds(c, foot, height, 0x14303f);
}

/// The great tree on the left, all but the bough that catches the capsule.
void drawLeftForeground(Canvas& c) {
    drawLimb(c, path("M 130 400 Q 40 300 -10 170"), 70, 40, nearBark);
    drawLimb(c, path("M 20 800 C 50 620 70 500 160 400 C 240 310 250 200 220 60"), 170, 56, nearBark);
    for (const Point hook : {Point{70, 130}, {330, 120}, {396, 110}, {452, 96}})
        drawBeads(c, hook, 70 + std::fmod(hook.x, 61));
    drawParasol(c, {-10, 200}, 150, -10, pine);
    drawParasol(c, {220, 104}, 280, -3, pine.lighter(.04));
    drawNearFronds(c, {30, 790}, 150);
    drawNearFronds(c, {900, 800}, 84);
}

void drawRightForeground(Canvas& c) {
    drawNearFronds(c, {1190, 802}, 80);
    drawNearFronds(c, {1660, 806}, 90);
    drawFiddlehead(c, {2040, 790}, 190, -30, {night, 0x14303f});
    drawNearFronds(c, {2010, 800}, 110);
    for (const Point hook : {Point{1890, 50}, {1980, 70}}) drawBeads(c, hook, 90 + std::fmod(hook.x, 83));
    drawParasol(c, {2020, 60}, 210, 8, pine);
}

void drawLeftForegroundWithBough(Canvas& c) {
    drawEmptyBough(c);
    drawLeftForeground(c);
}

void bakeRoom(Tray& tray) {
    const Canvas sky = painted(room, drawForestSky);
    const Canvas ground = painted(room, drawGround);
    saveColumns(tray, folder + "Forest_Sky#.jpg", sky);
    saveLayeredColumns(tray, folder + "Forest_Mask#.png", folder + "Forest_Midground#.jpg", ground);
    savePictures(tray, {{folder + "Forest_Foreground1a.png", leftHalf, drawLeftForeground},
                        {folder + "Forest_Foreground1b.png", leftHalf, drawLeftForegroundWithBough},
                        {folder + "Forest_Foreground2.png", rightHalf, drawRightForeground},
                        {folder + "Forest_TP1.png", hangingPaperArea, drawHangingPaper},
                        {folder + "Forest_TP2.png", tornPaperArea, drawTornPaper},
                        {folder + "Forest_TPRoll.png", rollArea, drawRoll},
                        {folder + "Forest_Capsule.png", fallenCapsuleArea, drawFallenCapsule},
                        {folder + "Forest_Parachute.png", fallenCanopyArea, drawFallenCanopy}});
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

void addExtForest(Cookbook& cookbook) {
    cookbook.add("rooms/ext_forest", bakeRoom, 6);
    cookbook.add("rooms/ext_forest/tree_capsule", bakeTreeCapsule, 2);
}

}  // namespace art
