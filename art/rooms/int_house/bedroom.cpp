/*
 * Paints the bedroom, from x 2545 to 3600 in the house's coordinates, in three passes:
 * paperBedroom for the wall and its mural, furnishBedroom for the furniture, and drawBedroomLamps
 * for the lights. The constants pendant and nightLight tie the passes together. The pool of light
 * on the paper spreads from the same point where the shade is hung later, and the night light's
 * stand belongs to the second pass but its shade to the third, so the passes have to run in that
 * order.
 */
#include "rooms/int_house/bedroom.hpp"

#include <array>

#include "cast/dog_motifs.hpp"
#include "cast/pindrel_places.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/shell.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr Rect window{2700, 250, 250, 300};
constexpr Point pendant{3250, 222};
// The foot of the hydrant lamp. Its y is the top of the nightstand, which stands at 718 and is 122
// high, so the two must change together.
constexpr Point nightLight{3500, 596};

// Called twice by paperBedroom, first for the bare wall and then faintly over the light, so the
// pattern must fall in the same places both times.
void hangStarryPaper(Canvas& c) {
    hangWallpaper(c, 2545, 3600, 0xee9a66, 62, [&] {
        c.flat(star({}, 9, 4.2).exact(), snow, .8);
        c.flat(circle({31, 0}, 2.4), velvet, .5);
    });
}

void drawPaintedTree(Canvas& c) {
    c.flat(path("M -15 0 Q -5 -30 -8 -76 H 8 L 8 -58 L 40 -68 L 41 -62 L 8 -48 Q 7 -20 17 0 Z"), oak);
    // The highest clump, at y -116, is painted last and is the one that passes the test for sage;
    // the other two are grass.
    for (const Point clump : {Point{-30, -88}, {24, -98}, {-4, -116}})
        c.flat(scalloped(oval(clump, 33, 23), 4, 15), clump.y < -100 ? sage : grass);
    c.flat(motif::squirrel().scaled(.26).moved({46, -77}), rust);
}

void drawPaintedPup(Canvas& c) {
    // The legs and tail come first, so that the body covers the ends where they join it.
    c.line("M -16 -14 L -34 -4 M -13 -13 L -22 0 M 12 -14 L 32 -8 M 10 -13 L 22 -1 M -20 -22 Q -32 -26 -31 -38", snow,
           6);
    c.flat(oval({0, -19}, 23, 9).with(circle({21, -33}, 10)).with(oval({32, -32}, 11, 5.5)), snow);
    c.flat(oval({-6, -23}, 10, 5), rust);
    c.flat(oval({9, -38}, 11, 4.5), cocoa);
    c.flat(circle({43, -34}, 3).with(circle({25, -36}, 1.6)).exact(), cocoa);
}

/// His life's work, painted round the foot of the wall. Only the faint rainbow is where the menu is written, on either
/// shape of screen.
void drawMural(Canvas& c) {
    double radius = 218;
    for (const Colour band : {coral, gold, grass, azure}) {
        // The bands are 19 wide and their radii 20 apart, 218, 198, 178 and 158, so a sliver of
        // wall stays between them. The arcs end at y 510, where the hills painted next cover their
        // feet.
        c.flat(strip(arc({pendant.x, 510}, radius, 180, 360), 19, 19), band, .2);
        radius -= 20;
    }
    c.flat(path("M 2950 540 V 500 Q 3090 452 3230 500 Q 3400 430 3600 486 V 540 Z"), mint, .8);
    c.flat(path("M 2950 540 V 498 Q 3060 482 3190 504 Q 3330 522 3600 496 V 540 Z"), sage);
    put(c, drawPaintedTree, {3040, 520}, 0, .68);
    c.at({.at = {3104, 522}, .turn = 8, .scale = .7, .mirror = true}, [&] { drawPaintedPup(c); });
    c.dashes(path("M 3134 514 Q 3180 492 3220 518 Q 3266 492 3310 518 Q 3356 492 3400 518"), clay, 2, 5, 6);
    for (const Point cloud : {Point{3428, 456}, {3500, 358}}) c.flat(scalloped(oval(cloud, 27, 8), 5, 17), white);
    Dice dice(5);
    for (const Point daisy : dice.scatter({2990, 510, 560, 10}, 22))
        c.flat(scalloped(circle(daisy, 3), 1.5, 4), dice.pick({snow, coral}));
}

void drawCanopiedWindow(Canvas& c) {
    const double middle = window.centre().x;

    // A soft shadow on the wall, wider than the window and laid before it, so that it shows round
    // the curtains.
    c.haze(polygon({{middle, 100}, {middle + 150, 180}, {middle + 170, 700}, {middle - 206, 700}, {middle - 180, 180}}),
           wine, 14, .3);
    drawWindow(c, window);
    c.bothSides(middle, [&] { drawCurtain(c, {middle + 62, 176}, 76, {middle + 166, 500}, 704, red); });
    c.at({middle, 0}, 0, 1, [&] {
        const Shape roof = path("M 0 96 C 20 140 110 140 152 184 L -152 184 C -110 140 -20 140 0 96 Z");
        c.piece(roof, red, {.lift = 5});
        c.within(roof, [&] {
            for (const double x : {-114, -38, 38, 114})
                c.flat(path("M 0 90 C 3 140 14 146 19 186 L -19 186 C -14 146 -3 140 0 90 Z").mapped([&](Point p) {
                    // Spreads one stripe into a fan. At y 90 the shift is nothing, so the stripes
                    // meet at the peak; at y 186 it is the full x. Halfway, at 138, it is .5 to
                    // the power 1.5, about .35, so the outer stripe has moved 40 of its 114, which
                    // follows the hollow curve of the roof. No point may be above y 90: a negative
                    // number to the power 1.5 is not a number.
                    return p + Point{x * std::pow((p.y - 90) / 96, 1.5), 0};
                }),
                       cream, .9);
        });
        for (int k = 0; k < 8; ++k) {
            // Eight tabs, each 38 wide and centred from -133 to 133, run from -152 to 152, exactly
            // the width of the roof's lower edge. A change to one of these numbers needs the
            // others to follow.
            const Point tab{-133 + 38 * k, 184};
            c.piece(path("M -19 0 H 19 V 18 C 19 42 -19 42 -19 18 Z").moved(tab), k % 2 == 0 ? cream : red,
                    {.strength = .35, .lift = 4});
            rivet(c, tab + Point{0, 41}, 5, gold);
        }
        // Painted after the roof and the tabs, to cover the seam between them at y 184.
        metal(c, box(-158, 178, 316, 11, 5), gold);
        c.at({0, 94}, -8, 1, [&] { c.piece(motif::bone(58), gold); });
    });
}

void drawQuilt(Canvas& c, const Shape& quilt) {
    c.cut(quilt, denim, 3);
    c.within(quilt, [&] {
        Dice dice(12);
        const Rect all = quilt.bounds();
        // The patches start outside the quilt's bounds and run past them, and the clip trims them
        // to its edge. The 10 to the left also makes room for the slant below.
        for (double x = all.x - 10; x < all.right(); x += 36) {
            for (double y = all.y - 4; y < all.bottom(); y += 24) {
                // Each row is 24 lower and so 4.8 further right, which makes the seams lean. In
                // the third row, 44 below the top, the shift is 8.8, still within the 10 of slack
                // at the left; a much taller quilt would show a bare wedge there.
                const Shape patch = box(x + (y - all.y) * .2, y, 36, 24);
                c.cut(patch, dice.pick({denim, cobalt, periwinkle, azure, plum, cobalt}), .6);
                c.dashes(patch, ice, .9, 3, 3, .6);
                if (dice.chance(.45)) c.flat(star(patch.bounds().centre(), 6, 2.8).exact(), butter);
            }
        }
    });
    // Comes after the patches, which would otherwise hide the shading at the edge.
    c.rim(quilt, navy, 12, .6);
}

// The origin is the bottom middle of pindrel::bed, so the bed follows that place. It is built from
// the back: headboard, padding, pillow, quilt, and then the basket, which covers the quilt's lower
// edge.
void drawBed(Canvas& c) {
    c.at(pindrel::bed.at(.5, 1), 0, 1, [&] {
        c.shadow({8, -2}, 190, 16, .8);
        const Shape back =
            path("M -148 -40 C -166 -110 -120 -128 -84 -128 C -50 -166 50 -166 84 -128 C 120 -128 166 -110 148 -40 Z");
        c.cut(back, oak, 6);
        const Shape padding = back.scaled(.9, {0, -50});
        c.piece(padding, cobalt, {.shade = navy, .lift = 0});
        c.within(padding, [&] {
            // The lines fan out from 14 apart at the bottom to 42 apart at the top. They run
            // beyond the padding at both ends and rely on the clip to stop them.
            for (int k = -4; k <= 4; ++k) c.line(polyline({{k * 14, -30}, {k * 42, -170}}), navy, 3, .7);
        });
        c.rim(padding, periwinkle, 12, .6, {0, -1});
        // At .95 the rivets sit in the middle of the wooden border, between the edge of the back
        // at 1 and the padding at .9, scaled about the same point.
        rivets(c, back.scaled(.95, {0, -50}), 15, 2.6, gold);
        c.at({-96, -72}, -14, 1, [&] {
            const Shape pillow = path("M -42 -26 Q 0 -34 44 -27 Q 36 0 44 24 Q 0 30 -44 24 Q -35 0 -42 -26 Z");
            c.piece(pillow, gold, {.lift = 3});
            stripes(c, pillow, coral, {.pitch = 15, .turn = 90, .alpha = .7});
        });
        drawQuilt(c,
                  blob({{-146, -48}, {-90, -62}, {0, -60}, {100, -62}, {148, -46}, {146, -18}, {0, -12}, {-146, -18}}));
        const Shape wicker = path("M -154 -34 Q 0 -14 154 -34 Q 154 -6 132 -2 Q 0 4 -132 -2 Q -154 -6 -154 -34 Z");
        c.piece(wicker, ginger);
        checks(c, wicker, clay, {.pitch = 7, .alpha = .55});
        const Shape lip = path("M -154 -34 Q 0 -12 154 -34");
        // Small ovals, 9 apart and each tilted about its own centre, look like a twisted rim and
        // cover the upper edge of the basket.
        for (const Point twist : lip.points(9)) c.piece(oval(twist, 7.5, 4).rotated(-30, twist), amber, {.lift = 1});
        c.piece(box(-42, -20, 84, 19, 8), cream, {.strength = .3});
        c.flat(lettering("PINDREL", {0, -10.5}, {.size = 13, .face = Face::Black, .fit = 70}), velvet);
    });
}

void drawSlipper(Canvas& c) {
    c.shadow({2, 0}, 24, 4);
    c.piece(box(-20, -7, 42, 7, 3), sand);
    c.piece(path("M -5 -4 C -6 -22 22 -18 23 -4 Z"), red);
    c.cut(scalloped(circle({8, -17}, 4), 1.5, 4), snow, 1);
}

void drawToySquirrel(Canvas& c) {
    c.shadow({0, 2}, 44, 6);
    c.at({0, -36}, -6, .78, [&] {
        c.piece(motif::squirrel(), amber, {.shade = rust, .lift = 4});
        c.dashes(path("M -14 40 C -38 20 -10 -14 -26 -36"), cream, 2, 5, 4);
        c.cut(box(2, 18, 18, 17).rotated(10), denim, 1);
        rivet(c, {27, -20}, 4.5, navy);
        c.flat(circle({46, -14}, 3).exact(), peat);
        c.cut(scalloped(oval({-2, -2}, 9, 7), 3, 6), snow);
    });
}

// A stand without its shade. The brass stem ends at y -94, and drawBedroomLamps sets the shade at
// -92.
void drawHydrantLamp(Canvas& c) {
    c.piece(box(-25, -46, 50, 13, 4), velvet);
    c.piece(path("M -15 0 V -58 C -15 -80 15 -80 15 -58 V 0 Z"), red);
    for (const double y : {-62, -7}) c.piece(box(-20, y, 40, 7, 3), coral);
    rivet(c, {0, -39}, 7, gold);
    c.flat(box(-2, -94, 4, 20), brass);
}

void drawAlarmClock(Canvas& c) {
    // The feet and bells are mirrored and painted first, so that the round case covers where they
    // are fixed on.
    c.bothSides(0, [&] {
        c.stroke(polyline({{8, -8}, {14, 0}}), bronze, 3);
        c.piece(oval({0, -45}, 9, 6).rotated(32, {0, -22}), gold);
    });
    c.piece(circle({0, -22}, 19), coral);
    c.flat(circle({0, -22}, 14), snow);
    c.stroke(path("M -5 -29 L 0 -22 L 9 -28").exact(), ink, 1.8);
}

void drawNightstand(Canvas& c) {
    c.shadow({8, 0}, 96, 10, .7);
    c.bothSides(0, [&] {
        wood(c, path("M 46 -80 L 66 -80 C 76 -50 54 -30 66 0 L 56 0 C 44 -30 58 -56 46 -80 Z"), clay, {.turn = 90});
    });
    wood(c, box(-54, -34, 108, 7), clay);
    // The pile stands on the lower board, whose top is at y -34. It is painted before the front of
    // the drawer so that a tall pile would go behind it.
    c.at({0, -34}, 0, .82, [&] { drawBookPile(c, {"LET THEM LIE", "TALL TAILS"}); });  // under the top
    wood(c, path("M -68 -114 H 68 L 66 -76 Q 30 -82 0 -72 Q -30 -82 -66 -76 Z"), oak);
    c.stroke(box(-48, -106, 96, 22, 4), walnut, 1.6);
    rivet(c, {0, -95}, 4.5, bronze);
    wood(c, box(-80, -122, 160, 11, 5), ginger);
    put(c, drawAlarmClock, {-44, -122}, -3);
}

void drawSampler(Canvas& c) {
    c.flat(lettering("SIT\nSTAY\nSLEEP", {0, -24}, {.size = 15, .face = Face::Black, .jitter = .5}), velvet);
    c.flat(motif::bone(26).moved({0, 32}), teal);
}

void drawMobile(Canvas& c) {
    // The threads are drawn first and run slightly into what they carry: the right one ends at y
    // 108 and the ball's top is at 106, so no gap shows.
    c.stroke(path("M 0 0 V 70 M -58 84 V 128 M 4 70 V 150 M 58 76 V 108"), cocoa, 1.2);
    c.cut(strip(path("M -60 85 Q 0 58 60 77"), 4, 4), cocoa, 4);
    c.at({-58, 134}, 14, 1, [&] { c.piece(motif::bone(50), snow, {.lift = 5}); });
    c.piece(path("M 4 146 C -26 152 -24 194 10 192 Q 20 190 25 182 C 2 184 -6 162 4 146 Z"), gold, {.lift = 5});
    c.at({58, 120}, 0, 1, [&] { motif::drawBall(c, 14); });
}

void drawFairyLights(Canvas& c, const Shape& wire) {
    constexpr std::array glass{butter, mint, peach, ice};
    c.stroke(wire, peat, 1.6);
    std::size_t count = 0;
    // Leaves a twentieth of the wire bare at either end. The count starts again with each wire, so
    // each begins with butter and returns to it at the fifth bulb.
    for (const Point socket : wire.part(.05, .95).points(34)) {
        const Colour colour = glass[count++ % glass.size()];
        c.glow(socket + Point{0, 10}, 26, 26, colour, .55);
        c.flat(oval(socket + Point{0, 10}, 4.5, 7).exact(), colour.lighter(.5));
        c.flat(box(socket.x - 2.5, socket.y - 1, 5, 6).exact(), peat);
    }
}

void drawMoth(Canvas& c) {
    c.bothSides(0, [&] { c.cut(path("M 0 0 C 4 -12 17 -10 11 -1 C 14 7 4 9 0 0 Z").exact(), lavender, 3); });
    c.flat(oval({}, 1.8, 6).exact(), violet);
}

}  // namespace

void paperBedroom(Canvas& c) {
    hangStarryPaper(c);
    const Shape pool = path("M 3156 218 C 3060 250 2984 320 2966 540 H 3556 C 3534 320 3440 250 3344 218 Z");
    c.haze(pool.scaled(1.1, {pendant.x, 460}), butter, 50, .6);
    // Four layers of the same light, each narrower about the pendant. The outermost covers .4 of
    // the wall; where all four overlap, .6 to the fourth power, about .13 of the paper, is left,
    // so the pool brightens inwards in steps.
    for (const double spread : {1., .9, .78, .6}) c.flat(pool.stretched(spread, 1, pendant), 0xfff0c8, .4);
    // The light has nearly washed out the pattern, so the paper is hung again inside the pool,
    // very faintly, to bring the stars back.
    c.within(pool, [&] { c.faded(.13, [&] { hangStarryPaper(c); }); });
    c.faded(.8, [&] { drawMural(c); });
}

void furnishBedroom(Canvas& c) {
    drawCanopiedWindow(c);
    hangPicture(c, {2609, 300}, -4, {80, 112, oak, cream}, drawSampler);

    // The books, trophy and ivy all rest on y 226, the height of this shelf: the books' box starts
    // at 160 and is 66 high. To move the shelf, move them as well.
    drawShelf(c, {3392, 226}, 176);
    drawBooks(c, {3450, 160, 66, 66}, 8);
    put(c, drawTrophy, {3420, 226}, 0, .85);
    put(c, drawIvy, {3544, 226}, 0, .9);
    // Goes down before the bed and slippers, which stand on it.
    drawRug(c, {3010, 742}, 420, 32, {velvet, coral, mustard, plum, brick});
    drawBed(c);
    put(c, drawToySquirrel, {2618, 752});
    for (const Point place : {Point{3248, 716}, {3294, 718}, {3300, 738}}) put(c, drawSlipper, place);
    put(c, drawSlipper, {3352, 740}, -18);
    // The nightstand goes before the lamp, whose foot rests on its top.
    put(c, drawNightstand, {3470, 718});
    put(c, drawHydrantLamp, nightLight);
}

void drawBedroomLamps(Canvas& c) {
    // The first two wires stop on either side of x 2825, the peak of the window's canopy, and the
    // last two leave a gap from 3190 to 3300 for the pendant's chain at 3250.
    drawFairyLights(c, sagging({2570, 150}, {2810, 104}, 26));
    drawFairyLights(c, sagging({2840, 104}, {3190, 56}, 16));
    drawFairyLights(c, sagging({3300, 56}, {3570, 110}, 40));
    c.dashes(polyline({{pendant.x, 50}, {pendant.x, 130}}), bronze, 5, 7, 5);
    // The cap and the bulb come before the shade, which is then drawn over them. The stretch
    // widens all three by 1.2 on top of the scale, so across they are 1.92 times their drawn size
    // and 1.6 times in height.
    c.at({.at = pendant, .scale = 1.6, .stretch = {1.2, 1}}, [&] {
        c.piece(oval({0, -66}, 11, 7), brass);
        c.flat(circle({0, 4}, 13), snow);
        drawLampshade(c, red);
    });
    put(c, drawMobile, {3066, 98}, 0, .85);
    put(c, drawMoth, pendant + Point{-64, 32}, 50);
    c.at(nightLight + Point{0, -92}, 2, .85, [&] { drawLampshade(c, teal); });
}

}  // namespace art::indoors
