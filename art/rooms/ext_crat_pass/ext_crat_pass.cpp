/*
 * Bakes the pass where the crat receives his guests, as a sky and a ground that are painted on
 * separate canvases and saved in columns. drawGround starts with the canyon from canyon.cpp, hangs
 * the signs and the lantern on it, then adds the queue, the carpet and the party sign, and ends
 * with the near rocks. Each prop is drawn about its own origin and put in place by its caller.
 * bakeRoom lays the two canvases over each other again only for the proof.
 */
#include "rooms/ext_crat_pass/ext_crat_pass.hpp"

#include "cast/disguise.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_crat_pass/canyon.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

using namespace palette;

namespace {

const std::string folder = "images/rooms/ext_crat_pass/";

constexpr Rect room{1500, 768};

void drawPassSky(Canvas& c) {
    drawSky(c, room, {.horizon = 500, .low = 0x7c4478, .afterglow = peach, .seed = 7});
    c.glow({1120, 480}, 760, 480, coral, .8);
    c.glow({1120, 500}, 560, 300, gold, .8);
    // Two beams from the same point behind the arch, turned to either side. Each is a triangle
    // that widens from nothing to 100 at a height of 560.
    for (const double turn : {-24, 14})
        c.at({1250, 460}, turn, 1, [&] { c.haze(polygon({{0, 0}, {-50, -560}, {50, -560}}), butter, 7, .22); });
    drawMilkyWay(c, curve({{60, 200}, {420, 90}, {900, -40}}), 130);
    drawEarth(c, {246, 300}, 34);
}

/// Deep enough for the crat to sit on it wherever he has moved to.
void drawCarpet(Canvas& c) {
    // The carpet runs on to x = 1520, past the room's 1500, so its right end is never seen. The
    // gold line is left open on that side for the same reason.
    const Shape carpet = path("M 776 634 Q 1100 626 1520 630 L 1520 756 Q 1100 762 716 754 Z");
    cloth(c, carpet, velvet);
    c.stroke(path("M 1520 637 Q 1100 633 784 641 L 734 746 Q 1100 754 1520 748"), gold, 2.5, .9);
    // Acorns stand 96 apart, from 820 to 1492. They are widened and flattened so that they seem to
    // lie on the floor.
    for (double x = 820; x < 1520; x += 96)
        c.at({.at = {x, 711}, .stretch = {1.3, .8}}, [&] { c.faded(.45, [&] { drawAcorn(c, coral, gold); }); });
    c.spray(carpet, wine, {0, 720}, {0, 630}, .7);
    c.shadow({1090, 672}, 290, 26, .7);
    for (const Point tassel : polyline({{776, 636}, {717, 752}}).points(7))
        c.line(polyline({tassel, tassel + Point{-13, 2}}), gold, 2.4);
}

// The origin is the foot of the post. The shaft reaches 88 up and the ball on top of it 107.
void drawStanchion(Canvas& c) {
    c.shadow({10, 2}, 28, 5);
    metal(c, box(-4, -88, 8, 86), brass, {.turn = 90});
    c.piece(path("M -20 2 C -18 -12 18 -12 20 2 Q 0 7 -20 2 Z"), brass);
    c.piece(box(-8, -88, 16, 6, 2), bronze, {.lift = 1});
    c.piece(circle({0, -97}, 10), brass, {.lift = 1});
    c.flat(circle({-3, -100}, 2.6), butter);
}

/// He came without a bow tie, some time ago.
void drawFirstInLine(Canvas& c) {
    c.shadow({6, 0}, 56, 6);
    const Shape body = path("M -56 0 Q -30 -14 14 -14 Q 24 -20 22 -46 C 22 -66 48 -66 48 -44 C 48 -20 46 0 26 0 Z");
    c.stroke(path("M 30 -56 Q 26 -72 32 -80 M 40 -56 Q 44 -70 54 -72"), sage, 3.5);
    c.piece(body, sage);
    for (const Point eye : {Point{33, -82}, {56, -73}}) {
        c.cut(circle(eye, 6), cream, .8);
        c.flat(circle(eye + Point{2, 2}, 2.2), ink);
        // The lid is the part of a circle from 170 to 370 degrees, the upper half and a little
        // more. It is drawn after the pupil to cover its top, and is wider than the eye, 6.6
        // against 6, so that no cream shows around it.
        c.flat(polygon(arc(eye, 6.6, 170, 370).contours[0]), moss);
    }
    c.line("M 36 -42 L 46 -41", spruce, 1.8);
    const Shape shell = circle({-12, -40}, 33);
    c.cut(shell, lavender);
    c.rim(shell, violet, 16, .7);
    c.line("M -8 -40 C -18 -34 -22 -50 -8 -52 C 10 -52 8 -26 -12 -24 C -40 -24 -38 -62 -12 -65", violet, 3);
    c.at({-20, -70}, -18, 1, [&] {
        const Shape hat = polygon({{-12, 0}, {0, -34}, {12, 0}});
        c.piece(hat, teal);
        stripes(c, hat, cream, {.pitch = 10, .turn = 20});
        c.cut(circle({0, -35}, 4), coral, 1);
    });
    // These threads tie him to the second post. They reach x = -84, which at the scale of .8 in
    // drawQueue is 67 to the left of his 331, and so end at the post on 264. Move either one and
    // they hang in the air.
    c.stroke(
        path("M -44 -44 L -84 -70 M -44 -36 L -84 -34 M -42 -24 L -82 -4 M -56 -52 Q -52 -44 -56 -35 Q -50 -28 -55 -18 "
             "M -70 -61 Q -63 -48 -70 -35 Q -62 -24 -69 -11"),
        lilac, .9, .8);
}

void drawQueue(Canvas& c) {
    constexpr Point posts[] = {{130, 688}, {264, 684}, {402, 684}, {570, 686}};
    // Between the two places where Pindrel stops, so that its eyes do not sprout from his head.
    c.tinted(mauve, .22, [&] { c.at({331, 652}, 0, .8, [&] { drawFirstInLine(c); }); });
    // Starts at 1 because each rope joins a post to the one before it: four posts, three ropes.
    for (std::size_t k = 1; k < std::size(posts); ++k) {
        // Ropes are tied 80 above the foot, just below the top of the shaft. If drawStanchion
        // changes height, this has to follow.
        const Shape rope = sagging(posts[k - 1] - Point{0, 80}, posts[k] - Point{0, 80}, 38);
        c.piece(strip(rope, 7, 7, 4), velvet, {.lift = 2.5});
        c.line(rope.part(.08, .92).moved({0, -2.5}), coral, 1.6, .7);
    }
    // The posts come after the ropes to cover their ends. The lean is taken from x, so it is
    // uneven but the same at every bake: 264 gives 4 - 2 = 2 degrees, and 402 gives 0.
    for (const Point post : posts) c.at(post, std::fmod(post.x, 5) - 2, 1, [&] { drawStanchion(c); });
}

/// The dress code above, and the six folds of the bow tie below.
void drawPartySign(Canvas& c) {
    c.glow({0, -90}, 130, 150, gold, .6);
    c.shadow({10, 0}, 62, 7, .6);
    c.bothSides(0, [&] { wood(c, polygon({{30, -40}, {39, -40}, {45, 0}, {36, 0}}), walnut); });
    const Shape board = path("M -50 -18 L -52 -146 Q -30 -148 -20 -158 Q 0 -170 20 -158 Q 30 -148 52 -146 L 50 -18 Z");
    c.piece(board, gold, {.shade = rust, .lift = 4});
    // The same board, shrunk about its middle, so that the gold beneath is left as a frame.
    c.piece(board.stretched(.88, .92, {0, -88}), cream, {.strength = .3, .lift = 0});
    c.at({0, -134}, 0, 1, [&] { drawMustache(c); });
    c.at({0, -106}, 0, .9, [&] { drawBowTie(c); });
    c.line("M -36 -87 L 36 -87", red, 2);
    // Too small to follow: they only say that there is something to come closer for.
    constexpr const char* folds[] = {"M -9 -2 H 9 V 3 H -9 Z",
                                     "M -8 -7 L -4 -8 L 8 7 L 4 8 Z M 8 -7 L 4 -8 L -8 7 L -4 8 Z",
                                     "M -8 -6 H 8 V -1 H 2 V 9 H -3 V -1 H -8 Z",
                                     "M -9 -6 L 0 -1 H 9 V 3 H 0 L -9 7 Z",
                                     "M -9 -6 L 0 -1 L 6 -3 V 9 H 2 V 2 L -9 7 Z",
                                     "M -9 -6 L 0 -2 L 9 -6 V 7 L 0 3 L -9 7 Z"};
    // Two rows of three, 27 apart across and 28 down: fold 4 is in the middle of the lower row, at
    // {0, -42}. The count has to match the number of entries in `folds`.
    for (int fold = 0; fold < 6; ++fold) {
        c.at({-27 + fold % 3 * 27, -70 + fold / 3 * 28}, 0, 1, [&] {
            c.cut(box(-11, -11, 22, 23, 3), teal, .6);
            c.flat(path(folds[fold]).exact(), snow);
        });
    }
}

void drawNoDogs(Canvas& c) {
    c.piece(circle({}, 40), blush.darker(.1), {.lift = 3});
    c.flat(path("M -16 18 L -17 -2 L -27 -15 L -12 -6 L 4 -6 L 6 -20 L 15 -21 L 29 -13 L 27 -7 L 14 -5 L 13 18 L 7 18 "
                "L 6 7 L "
                "-9 7 L -10 18 Z"),
           dusk);
    // The ring and the bar are joined into one shape before painting. As two translucent shapes
    // they would show darker where they cross.
    c.flat(ring({}, 38, 31).with(box(-34, -3, 68, 6).rotated(45)), velvet, .92);
    rivet(c, {0, -35}, 2.5, steel);
}

/// Claw marks that count the guests he has turned away.
void drawTally(Canvas& c) {
    // Three groups of four strokes and a slash, which makes fifteen guests.
    for (const Point corner : {Point{0, 0}, {52, -4}, {10, 42}}) {
        for (int k = 0; k < 4; ++k)
            c.line(polyline({corner + Point{9 * k, 0}, corner + Point{9 * k - 3, 32}}), blush, 3, .85);
        c.line(polyline({corner + Point{-8, 25}, corner + Point{34, 7}}), blush, 3, .85);
    }
}

// The two signs and the tally belong on the rock of the arch, so the canyon has to be there first.
// The carpet follows the queue, and the near rocks cover whatever reaches the bottom corners.
void drawGround(Canvas& c) {
    pass::drawCanyon(c);
    c.at({684, 318}, -7, 1, [&] { drawNoDogs(c); });
    c.at({626, 400}, -3, 1, [&] { drawTally(c); });
    drawLantern(c, {150, 250}, 70, .9);
    drawQueue(c);
    drawCarpet(c);
    c.at({646, 717}, -1, 1, [&] { drawPartySign(c); });
    pass::drawNearRocks(c);
}

void bakeRoom(Tray& tray) {
    const Canvas sky = painted(room, drawPassSky);
    const Canvas ground = painted(room, drawGround);
    saveColumns(tray, folder + "CPass_Sky#.jpg", sky);
    // The ground leaves the sky open above the rocks, and a JPEG cannot hold transparency, so a
    // mask is saved along with it.
    saveLayeredColumns(tray, folder + "CPass_Mask#.png", folder + "CPass_Foreground#.jpg", ground);
    saveProof(tray, "ext_crat_pass.png", room, [&](Canvas& c) {
        c.stamp(sky);
        c.stamp(ground);
        drawHeroForScale(c, 199);
    });
}

}  // namespace

void addExtCratPass(Cookbook& cookbook) {
    cookbook.add("rooms/ext_crat_pass", bakeRoom, 4);
}

}  // namespace art
