/*
 * Paints a sleeping street by night in layers laid from back to front, so whatever is drawn later
 * covers what came before. drawAsleep puts them together: sky and Moon, then town, neighbours,
 * road and tree, then the house, then the lamp and hedges. The layers share only the canvas and
 * the constants for the plot, the Moon and the ground, so a caller can also draw one alone in the
 * same coordinates. Much of the scenery is tinted dark blue by byMoonlight, while lit windows and
 * lamps are painted outside it to stay bright.
 */
#include "rooms/int_house/street.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/sky.hpp"

namespace art::street {

using namespace palette;

namespace {

// The street runs from -300 to 1324, which is the screen's 1024 and 300 more on either side. To
// widen it by n on both sides, take n off `left` and add 2n to `length`.
constexpr double left = -300;
constexpr double length = 1624;
constexpr double pavementY = 640;

// Lays one dark blue over whatever `draw` paints, as strongly as `depth` says. The neighbours get
// .52, the road .5, the tree .45 and the house on the plot only .2, so that house stands out.
// Anything meant to shine has to be drawn outside the callback.
void byMoonlight(Canvas& c, double depth, const Canvas::Steps& draw) {
    c.tinted(0x232a66, depth, draw);
}

void drawSteeple(Canvas& c) {
    c.cut(path("M -16 0 V -120 L 0 -190 L 16 -120 V 0 Z"), navy, 1);
    c.flat(circle({0, -108}, 8), butter);
    c.stroke(path("M 0 -114 V -108 L 4 -107").exact(), dusk, 1.4);
}

void drawTown(Canvas& c) {
    c.piece(ridge({left, 470, length, 200}, {90, 330, 2}), 0x45488c,
            {.shade = violet, .from = Point{0, 400}, .to = Point{0, 520}});
    Dice dice(11);
    for (const Point at : dice.scatter({left, 462, length, 70}, 70)) {
        c.at(at, dice.spread(3), dice.between(.7, 1.2), [&] {
            c.cut(path("M -14 20 V -10 L 0 -24 L 6 -18 V -25 H 10 V -14 L 14 -10 V 20 Z"),
                  dice.pick({dusk, navy, Colour{0x343a7a}}), 1);
            if (dice.chance(.45)) c.flat(box(-3, -9, 5, 7).exact(), gold);
        });
    }
    c.at({764, 544}, 0, 1, [&] { drawSteeple(c); });
    // Painted last to cover the feet of the small houses, which reach as far down as y 556 (532 +
    // 20 * 1.2).
    c.piece(scalloped(box(left, 548, length, 120), 16, 54), spruce);
}

void drawPane(Canvas& c, Point centre, bool awake) {
    const Rect pane = Rect::around(centre, 34, 48);
    c.cut(box(pane.grown(4), 2), lavender, 2);
    c.piece(box(pane), awake ? butter : night, {.shade = awake ? orange : cobalt, .lift = 0});
    if (awake) c.glow(centre, 60, 60, gold, .5);
    // The bars end at half the pane's 34 x 48, so they have to change with its size, as does the
    // sill: 50 is 34 with 8 over at each end.
    c.stroke(path("M -17 0 H 17 M 0 -24 V 24").moved(centre), awake ? bronze : slate, 2.5);
    c.cut(box(pane.x - 8, pane.bottom() + 3, 50, 5, 2), dust);
}

struct Neighbour {
    double x;
    double lean;
    double height;
    Colour walls;
    Colour roof;
    bool readingLate = false;
};

// Builds a house upwards from (0, 0) on its doorstep, with up negative. For a height of 226 the
// eaves are at -226 and the topmost tiles 96 higher, at -322. Walls, panes and chimney share one
// c.at, so a single lean tilts them all.
void drawNeighbour(Canvas& c, const Neighbour& home) {
    const double eaves = -home.height;
    c.at({home.x, 606}, home.lean, 1, [&] {
        byMoonlight(c, .52, [&] {
            bricks(c, box(36, eaves - 108, 32, 90), brick, cocoa, {.pitch = 10});
            c.cut(box(31, eaves - 114, 42, 10, 2), cocoa);
            boards(c, polygon({{-88, 0}, {-96, eaves}, {0, eaves - 90}, {96, eaves}, {88, 0}}), home.walls,
                   {.pitch = 17, .lift = 4});
            c.bothSides(0, [&] {
                // The edge of the roof climbs 108 in 108, hence tiles turned by 45 degrees. They
                // are laid from the eaves up, and bothSides mirrors them for the other slope.
                for (const Point tile : polyline({{108, eaves + 12}, {0, eaves - 96}}).points(17))
                    c.piece(oval(tile, 17, 12).rotated(45, tile), home.roof);
            });
            wood(c, box(14, -92, 50, 92, 10), home.roof, {.turn = 90});
            rivet(c, {54, -44}, 3, gold);
            c.piece(scalloped(box(-110, -22, 108, 44, 16), 6, 15), grass);
        });
        // The panes wait until the tint is done, or the lit one would turn blue with the walls.
        // `readingLate` lights just the upper right one.
        drawPane(c, {-42, -68}, false);
        drawPane(c, {-42, eaves + 46}, false);
        drawPane(c, {40, eaves + 46}, home.readingLate);
        c.cut(ring({0, eaves - 32}, 15, 11), lavender);
        c.flat(circle({0, eaves - 32}, 11), night);
    });
}

/// The one up which he has always chased the one squirrel.
void drawTheTree(Canvas& c) {
    byMoonlight(c, .45, [&] {
        wood(c,
             path("M -48 4 C -16 -30 -20 -140 -30 -200 L -110 -270 L -100 -282 L -14 -232 L -4 -330 H 18 L 20 -240 L "
                  "80 -300 L 90 -288 "
                  "L 26 -196 C 16 -120 20 -30 50 4 Z"),
             clay, {.turn = 90, .lift = 4});
        c.flat(oval({-2, -166}, 12, 18), ink);
        for (const double claw : {-12, -5, 2, 9}) c.line(sagging({claw, -84}, {claw - 3, -34}, 1), sand, 2.4);
        Dice dice(4);
        for (const Point clump : {Point{10, -400}, {-56, -356}, {84, -364}, {120, -300}, {-84, -304}, {14, -320}}) {
            const Shape leaves = scalloped(oval(clump, 68, 48, .2), 8, 20);
            c.cut(leaves, dice.pick({grass, teal, pine}), 4);
            c.rim(leaves, spruce, 24, .7);
            c.rim(leaves, mint, 9, .7, {-.8, -.6});
            for (const Point leaf : dice.scatter(Rect::around(clump, 90, 56), 9))
                c.line(sagging(leaf, leaf + Point{11, 0}, 4), mint, 2, .5);
        }
    });
    // The eyes sit in the dark hollow at (-2, -166) and are drawn after the tint, so they gleam.
    for (const double eye : {-7, 2}) c.flat(oval({eye, -167}, 3, 2.2).exact(), butter);
}

void drawRoad(Canvas& c) {
    byMoonlight(c, .5, [&] {
        c.piece(tufted(box(left, 600, length, 60), 6, 7), grass);
        c.piece(box(left, pavementY + 2, length, 160), iron);
        for (const Point cobble : Dice(2).scatter({left, 696, length, 80}, 330))
            c.piece(oval(cobble, 13, 5, .3), ash, {.lift = 1});
        // Each slab is 64 wide in a step of 66, which leaves a joint of 2. Its far edge is shifted
        // 12 to the right, so the paving slants. The kerbstones start 20 further on, and so their
        // joints do not line up with those of the slabs.
        for (double x = left; x < left + length; x += 66) {
            c.piece(polygon({{x + 12, pavementY}, {x + 76, pavementY}, {x + 64, 676}, {x, 676}}), dust,
                    {.strength = .35, .lift = 1});
            c.piece(box(x + 20, 674, 65, 12, 3), lavender);
        }
    });
}

void drawStreetLamp(Canvas& c) {
    // The narrow beam lies inside the wide one, so the middle gets two thin coats of light and the
    // edges one. The post comes after the light and stays black against it.
    for (const double spread : {110, 76})
        c.flat(polygon({{-12, -236}, {12, -236}, {spread, 4}, {0, 12}, {-spread, 4}}), butter, .09);
    c.glow({0, 6}, 150, 40, gold, .6);
    c.glow({0, -250}, 110, 110, gold, .7);
    c.cut(path("M -15 0 L -8 -44 L -4 -52 L -3 -226 H 3 L 4 -52 L 8 -44 L 15 0 Z").with(box(-20, -206, 40, 5, 2)), ink);
    const Shape lantern = polygon({{-11, -228}, {11, -228}, {19, -268}, {-19, -268}});
    c.piece(lantern, snow, {.shade = gold, .lift = 0});
    c.stroke(lantern, ink, 3);
    c.cut(path("M -25 -267 L -4 -284 L 0 -296 L 4 -284 L 25 -267 Z"), ink);
}

void drawCat(Canvas& c) {
    c.flat(strip(path("M 12 -4 C 34 0 20 30 34 34"), 6, 5), ink);
    c.cut(path("M -16 0 C -22 -20 -12 -30 -10 -34 C -18 -40 -16 -50 -15 -62 L -6 -54 H 4 L 13 -62 C 14 -50 16 -40 8 "
               "-34 C 14 -26 22 -16 18 0 Z"),
          ink);
    for (const double eye : {-7, 4}) c.flat(oval({eye, -45}, 3, 2).exact(), lime);
}

}  // namespace

// Everything is laid out for a disc of radius 100 and then scaled, so the craters and the glow
// keep their proportions. A radius of 58 gives a scale of .58 and a glow of 174 instead of 300.
void drawFullMoon(Canvas& c, Point centre, double radius) {
    c.at(centre, 0, radius / 100, [&] {
        c.glow({}, 300, 300, ice, .5);
        for (const double halo : {150, 122}) c.flat(circle({}, halo), butter, .08);
        c.piece(circle({}, 100), 0xfff2c4, {.shade = biscuit, .strength = .5, .lift = 0});
        for (const Rect crater : {Rect{-70, -44, 36, 32}, Rect{26, -70, 30, 22}, Rect{52, -8, 28, 34},
                                  Rect{-36, 44, 42, 28}, Rect{-12, -12, 16, 14}}) {
            const Shape bowl = oval(crater.centre(), crater.width / 2, crater.height / 2, .2);
            c.flat(bowl, sand, .7);
            c.rim(bowl, biscuit, 7, .8, {-.6, -.8});
        }
    });
}

void drawCloud(Canvas& c) {
    const Shape cloud = path(
        "M -120 0 C -126 -20 -96 -30 -80 -22 C -76 -52 -34 -58 -20 -38 C -4 -72 52 -62 54 -30 C 76 -44 102 -30 100 -16 "
        "Q 124 -16 120 0 Z");
    c.piece(cloud, periwinkle, {.shade = dusk, .strength = .8, .from = Point{0, -50}, .to = Point{0, 6}});
    c.rim(cloud, lilac, 7, .6, {0, -1});
}

void drawNight(Canvas& c, Rect area) {
    drawSky(c, area, {.horizon = 520, .low = cobalt, .afterglow = azure, .seed = 9});
    drawFullMoon(c, moonCentre, moonRadius);
    // Clouds follow the Moon so that they can drift across it: the first, at (226, 318), covers
    // part of its lower left edge.
    for (const Placement& cloud :
         {Placement{{226, 318}, 0, .6}, Placement{{660, 216}, 0, .9, true}, Placement{{110, 110}, 0, .6}})
        c.at(cloud, [&] { drawCloud(c); });
}

void drawNeighbourhood(Canvas& c) {
    drawTown(c);
    for (const Neighbour& home : {Neighbour{-170, 1, 190, mint, plum}, Neighbour{78, -1.5, 226, rose, slate, true},
                                  Neighbour{1040, 1.5, 200, sand, velvet}, Neighbour{1260, -1, 230, ice, rust}})
        drawNeighbour(c, home);
    // The cat sits on the chimney of the house at x 78. That chimney's top is 226 + 114 above the
    // ground line at 606, so near y 266. The cat has its own place in the street and must be moved
    // by hand if that house is moved or resized.
    c.at({130, 268}, 0, .7, [&] { drawCat(c); });
    // After the houses, because its grass hides their feet at y 606, and before the tree, which
    // stands on that grass.
    drawRoad(c);
    c.at({896, 626}, 0, 1, [&] { drawTheTree(c); });
}

void drawEmptyPlot(Canvas& c) {
    // `plot` turns a point of the house's coordinates into one of the street's: (120, 44) becomes
    // (432 + 60, 590 + 22), or (492, 612). Only the centre follows the plot; the radii 276 and 30
    // are street units and do not shrink with its scale.
    const Shape pit = torn(oval(plot({120, 44}), 276, 30), 5);
    c.piece(pit, peat, {.shade = ink, .lift = 0});
    c.rim(pit, walnut, 16, .8, {0, -1});
    c.at(plot({60, 50}), -12, 1, [&] { c.piece(motif::bone(44), dust); });
}

void drawMoonlitHouse(Canvas& c, house::Plot where) {
    byMoonlight(c, .2, [&] { house::drawWithGarden(c, where, 1); });
}

void drawKerbside(Canvas& c) {
    c.at({196, 668}, -1, 1, [&] { drawStreetLamp(c); });
    // The hedges leave a gap from about x 220 to 800, so the house behind them stays in view.
    for (const Point bush : {Point{-150, 770}, {10, 756}, {120, 790}, {900, 796}, {1010, 752}, {1170, 770}}) {
        const Shape leaves = scalloped(oval(bush, 100, 54, .2), 9, 22);
        c.cut(leaves, abyss, 3);
        c.rim(leaves, pine, 14, .7, {0, -1});
    }
    for (const Point firefly : Dice(7).scatter({40, 540, 960, 190}, 9)) {
        c.glow(firefly, 12, 12, lime, .6);
        c.flat(circle(firefly, 1.6).exact(), butter);
    }
}

void drawAsleep(Canvas& c) {
    drawNight(c, c.area());
    drawNeighbourhood(c);
    // drawMoonlitHouse knows nothing of the street, so the plot's placement is applied here. The
    // house has to come between the road and the kerbside.
    c.at(plot, [&] { drawMoonlitHouse(c, house::Plot::InTheStreet); });
    drawKerbside(c);
}

}  // namespace art::street
