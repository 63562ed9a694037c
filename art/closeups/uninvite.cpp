/*
 * Paints the two sides of an invitation card and saves each one through saveWithBlackAndWhite.
 * drawFront and drawBack each work from back to front: the ground first, then the gilding, then
 * pictures and lettering, so a later step covers an earlier one. Both share the gilding and the
 * script lettering and end with the turned corner. The small pictures are drawn about their own
 * origin and put in place with c.at, so they can be moved or scaled without touching their shapes.
 */
#include "closeups/uninvite.hpp"

#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/house.hpp"
#include "ui/card_stock.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Colour royal = 0x432a58;

void drawOakLeaf(Canvas& c, Colour colour) {
    const Shape rib = path("M 0 0 Q 26 -5 54 0");
    // The width is 3 at both tips and swells along half a sine wave between them. The cosine
    // scales that swelling between .5 and 1 about four times along the rib (26 radians is 4.1
    // turns), which makes the lobes; at t = .5 the width is about 22.5.
    c.piece(strip(rib, [](double t) { return 3 + 20 * std::sin(radians(180 * t)) * (.75 + .25 * std::cos(t * 26)); }),
            colour, {.shade = bronze, .lift = 1});
    c.line(rib, bronze, 1.3);
}

/// A double rule of gold leaf, with a spray of oak in each corner.
void drawGilding(Canvas& c) {
    c.stroke(box(card::area.grown(-20), 6).exact(), gold, 4);
    c.stroke(box(card::area.grown(-29), 4).exact(), gold, 1.2);
    for (const double down : {0, 1}) {
        c.bothSides(card::area.centre().x, [&] {
            // With `down` at 0 the spray sits at y 44 unflipped; at 1 it sits at y 556 with a
            // vertical stretch of -1, so the lower corners mirror the upper ones.
            c.at({.at = {44, mix(44., 556., down)}, .stretch = {1, 1 - 2 * down}}, [&] {
                for (const double turn : {4, 86}) c.at(polar(10, turn), turn, 1.1, [&] { drawOakLeaf(c, gold); });
                c.at({8, 8}, -45, 1, [&] { drawAcorn(c, butter, brass); });
            });
        });
    }
}

void drawScript(Canvas& c, const std::string& words, Point anchor, double size, Colour colour) {
    c.flat(lettering(words, anchor, {.size = size, .face = Face::MediumItalic, .leading = 1.35}).exact(), colour);
}

void drawCameo(Canvas& c) {
    const Shape glass = oval({}, 128, 168);
    c.piece(scalloped(oval({}, 142, 182), 7, 24), gold, {.shade = bronze, .lift = 4});
    c.cut(glass, jade, 0);
    c.within(glass, [&] {
        // Fifteen rays, each 12 degrees wide with a gap of 12. They reach 220, past the edge of
        // the glass, and rely on the clip to end them.
        for (int ray = 0; ray < 360; ray += 24) c.flat(polygon({{}, polar(220, ray), polar(220, ray + 12)}), mint, .6);
        c.rim(glass, pine, 30, .6, {});
        SquirrelPose pose = squirrel::pompous();
        pose.face = squirrel::smug;
        // His origin at y 186 lies below the glass, so the clip cuts him off at the frame.
        c.at({8, 186}, 0, 2.25, [&] { drawVizeruvorid(c, pose); });
    });
    // Stroked outside the clip, so the line keeps its full width and covers the cut edges.
    c.stroke(glass, bronze, 3);
}

void drawFront(Canvas& c) {
    // Grown past the painted area, so that the edge of the piece stays out of the picture.
    const Shape all = box(card::area.grown(8));
    c.piece(all, royal, {.shade = night});
    pattern(c, all, {.pitch = 52}, [&] { drawAcornCrest(c, royal.lighter(.045)); });
    drawGilding(c);
    c.at({212, 300}, -2, 1, [&] { drawCameo(c); });

    constexpr double column = 564;
    drawScript(c, "Dear Pindrel,\nyou are cordially", {column, 132}, 31, cream);
    // Kept as a shape because it is laid twice: in red, moved by (4, 5), and then in butter on
    // top.
    const Shape refusal = lettering("NOT", {column, 272}, {.size = 146, .face = Face::Black});
    c.cut(refusal.moved({4, 5}), red, 3);
    c.piece(refusal, butter, {.shade = amber, .strength = .9, .lift = 0});
    c.cut(lettering("INVITED", {column, 366}, {.size = 54, .face = Face::Black, .tracking = 12}).exact(), gold, 1.5);
    drawScript(c, "to the grandest party\nthe Moon has ever seen.", {column, 430}, 27, cream);
    drawScript(c, "Details overleaf, so you know what you are missing.", {400, 540}, 18, lavender.lighter(.4));
    card::drawTurnedCorner(c, cream);
}

void drawPlace(Canvas& c, Point foot, const std::string& name, const Canvas::Steps& draw) {
    c.at({.at = foot}, draw);
    c.flat(lettering(name, foot + Point{0, 22}, {.size = 15}).exact(), cream);
}

void drawWoods(Canvas& c) {
    // The tree with x = 0 is the tallest and comes last, so it stands in front; the same test
    // gives it its own colour.
    for (const Point top : {Point{-28, -52}, {26, -46}, {0, -76}}) {
        c.line(curve({{top.x * .7, 0}, top * .6 + Point{4, 0}, top}), mint, 5);
        c.piece(path("M -28 6 C -24 -22 24 -22 28 6 Q 0 0 -28 6 Z").moved(top), top.x == 0 ? jade : teal);
    }
}

void drawVelvetRope(Canvas& c) {
    c.piece(path("M -46 0 L -42 -50 C -40 -96 40 -96 44 -50 L 48 0 L 26 0 C 30 -76 -28 -76 -24 0 Z"), rose);
    c.stroke(sagging({-22, -26}, {24, -26}, 12), red, 4.5);
    // The mirror line is x = 1, not 0, because the rope hangs from -22 to 24: the post centred on
    // -22 is repeated at 2 - (-22) = 24.
    c.bothSides(1, [&] { c.cut(box(-24, -28, 4, 28).with(circle({-22, -30}, 4.5)), gold, 1); });
}

void drawRoute(Canvas& c) {
    const Shape map = box(70, 116, 660, 196, 14);
    c.piece(map, dusk, {.shade = plum, .strength = .9});
    c.within(map, [&] {
        Dice dice(5);
        for (const Point place : dice.scatter({70, 116, 660, 110}, 36))
            c.flat(star(place, 2.6, 1, 4).exact(), butter, .8);
        c.piece(ridge({60, 256, 680, 70}, {.height = 16, .width = 150}), violet);
        // The trail goes down before the places. It passes within 4 of each one's x at y 262, just
        // above their feet at 270, so the drawings stand on top of it.
        c.dashes(curve({{150, 262}, {230, 276}, {310, 262}, {390, 276}, {470, 262}, {560, 276}, {640, 262}}), gold, 3,
                 4, 8);
        drawPlace(c, {310, 270}, "You are here", [&] { c.at({-6, 0}, 0, .135, [&] { house::drawBuilding(c); }); });
        drawPlace(c, {146, 270}, "Woods", [&] { drawWoods(c); });
        drawPlace(c, {468, 270}, "Doorman", [&] { drawVelvetRope(c); });
        drawPlace(c, {636, 270}, "You are not here", [&] { c.at({}, 0, .92, [&] { drawDistantParty(c); }); });
    });
}

void drawNoDogs(Canvas& c) {
    const Shape disc = circle({}, 62);
    c.cut(disc, snow);
    PindrelPose pose;
    pose.face = {.brows = .6, .worry = 1, .smile = -.6};
    c.within(disc, [&] { c.at({-25, 94}, 0, .68, [&] { drawPindrel(c, pose); }); });
    c.cut(ring({}, 66, 55), red, 1);
    // The bar is 58 long either side of the centre, between the ring's radii of 55 and 66, so its
    // ends finish inside the red band.
    c.flat(box(-58, -4.5, 116, 9).rotated(45), red, .9);
}

void drawBack(Canvas& c) {
    paper(c, box(card::area.grown(8)), cream);
    // Cutting out the inner box leaves a border 33 wide with the paper showing inside it. The
    // gilding's rules, at 20 and 29 from the edge, both fall on that border.
    c.flat(box(card::area.grown(8)).without(box(card::area.grown(-33), 4)), royal);
    drawGilding(c);
    c.cut(lettering("WHERE NOT TO GO", {400, 78}, {.size = 34, .face = Face::Black, .tracking = 3}).exact(), royal, 1);
    drawRoute(c);

    const std::pair<const char*, const char*> details[] = {{"WHEN", "Tonight, without you"},
                                                           {"WHO", "Everybody else"},
                                                           {"DRESS", "Formal. See the sign at the door"},
                                                           {"R.S.V.P.", "Please don't"}};
    // Rows fall at 346, 381, 416 and 451. Questions end at x 184 and answers start at 202, which
    // keeps a gutter of 18 however long the words are.
    double y = 346;
    for (const auto& [question, answer] : details) {
        c.flat(lettering(question, {184, y}, {.size = 20, .face = Face::Black, .align = Align::Right}).exact(), velvet);
        c.flat(lettering(answer, {202, y}, {.size = 22, .face = Face::MediumItalic, .align = Align::Left}).exact(),
               ink);
        y += 35;
    }
    c.at({654, 404}, 8, 1, [&] { drawNoDogs(c); });
    drawScript(c, "Never yours,", {250, 514}, 20, ink);
    // Name and flourish share one tilted frame, so they turn together.
    c.at({430, 508}, -5, 1, [&] {
        drawScript(c, "Vizeruvorid", {}, 36, royal);
        c.line("M -100 22 C -30 12 60 12 104 18 C 60 30 0 22 -40 32", royal, 2.6);
    });
    c.piece(scalloped(circle({584, 514}, 27), 3, 16), red, {.lift = 2});
    c.at({584, 514}, 10, 1.7, [&] { drawAcornCrest(c, butter); });
    card::drawTurnedCorner(c, lavender);
}

}  // namespace

void addUnInvite(Cookbook& cookbook) {
    cookbook.add(
        "closeups/uninvite",
        [](Tray& tray) {
            saveWithBlackAndWhite(tray, "images/overlays/uninvite/UnInvite_Front.jpg", painted(card::area, drawFront));
            saveWithBlackAndWhite(tray, "images/overlays/uninvite/UnInvite_Back.jpg", painted(card::area, drawBack));
        },
        2);
}

}  // namespace art
