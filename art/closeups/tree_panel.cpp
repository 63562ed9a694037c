#include "closeups/tree_panel.hpp"

#include "cast/dog_tag.hpp"
#include "cast/squirrel_head.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_party_tree/lift.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect screen{1024, 768};
constexpr Point middle = screen.centre();
constexpr Rect cover = Rect::around(middle, 358, 638);
constexpr Point latches[] = {{512, 165}, {512, 603}};
constexpr Point bigAxle{512, 357};
constexpr Point smallAxle{512, 594.5};
constexpr Colour bark = 0x7d4c38;

void drawTrunk(Canvas& c) {
    const Shape trunk = path("M 96 -10 C 136 150 132 420 96 600 Q 76 700 20 780 L 1040 780 L 1040 -10 Z");
    c.cut(trunk, bark, 4);
    c.within(trunk, [&] {
        Dice dice(5);
        for (double x = 90; x < 860; x += 44) {
            for (double y = dice.between(-200, -20); y < 780;) {
                const double length = dice.between(150, 300);
                const auto across = [&](double at) {
                    return Point{x + 36 * smoothNoise(x / 300, at / 190) - at * at * (400 - x) / 2.4e6, at};
                };
                const Shape plate = strip(curve({across(y), across(y + length / 2), across(y + length)}), 8, 6, 30);
                c.piece(plate, mix(bark, oak, dice.between(0, .5)), {.shade = peat, .lift = 2.5});
                c.line(curve({across(y + 30), across(y + length / 2), across(y + length - 50)}), cocoa, 2, .5);
                y += length - 24;
            }
        }
        c.rim(trunk, peat, 60, .7, {-1, 0});
        c.spray(trunk, peat, {400, 420}, {420, 800}, .6);
    });
}

/// Somebody is watching from it.
void drawKnothole(Canvas& c) {
    c.piece(oval({}, 50, 66, .15), oak, {.shade = cocoa, .lift = 4});
    c.stroke(oval({}, 42, 57, .15), cocoa, 2, .6);
    c.flat(oval({1, 2}, 34, 47, .15), ink);
    for (const double x : {-12, 14}) {
        c.flat(oval({x, 0}, 10, 12), cream);
        c.flat(circle({x + 4, 2}, 4.6), ink);
        c.flat(box(x - 12, -14, 24, 10), ink);
    }
}

void drawLiftSide(Canvas& c) {
    const Shape door = box(880, -10, 160, 790);
    metal(c, door, amber, {.turn = 90});
    c.within(door, [&] {
        for (double angle = 116; angle < 250; angle += 16)
            c.line(polyline({Point{1160, 330} + polar(150, angle), Point{1160, 330} + polar(270, angle)}), bronze, 7,
                   .7);
        c.spray(door, cocoa, {1010, 0}, {880, 0}, .75);
    });
    c.haze(box(790, -10, 60, 790), peat, 14, .7);
    metal(c, box(812, -10, 92, 790), brass, {.turn = 90, .lift = 6});
    for (const double x : {834, 858, 882}) engrave(c, box(x - 3, -10, 6, 640, 3), brass);
    metal(c, box(800, 646, 116, 140, 8), gold, {.lift = 5});
    rivets(c, polyline({{822, 668}, {894, 668}}), 36, 7, brass);
}

/// Dark enough for the close icon, wherever the screen's top edge falls.
void drawOverhangingLeaves(Canvas& c) {
    Dice dice(11);
    c.piece(oval({1000, 40}, 170, 150, .3), spruce, {.lift = 8});
    for (const Point stalk : dice.scatter({840, -40, 200, 210}, 44))
        c.at(stalk, dice.between(70, 160), 1.9, [&] {
            oak_tree::drawLeaf(c, dice.pick({pine, spruce, pine.darker(.2)}));
        });
    for (const Point stalk : dice.scatter({-20, -50, 290, 80}, 26))
        c.at(stalk, dice.between(30, 130), 1.9, [&] { oak_tree::drawLeaf(c, dice.pick({pine, moss, olive})); });
}

void drawPantry(Canvas& c) {
    for (const auto& [place, turn] : {std::pair{Point{372, 668}, -60}, {{402, 672}, 30}, {{378, 640}, 10}})
        c.at(place, turn, 1, [&] { drawAcorn(c, ginger, walnut); });
    c.at({646, 688}, 0, 1, [&] {
        c.stroke(path("M 0 -34 L 0 -52 L 18 -84"), silver, 4);
        c.piece(path("M -24 0 L -20 -24 Q 0 -44 20 -24 L 24 0 Z"), red);
        drawWords(c, "OIL", {0, -13}, {.size = 14, .face = Face::Black}, cream);
    });
}

void drawHousing(Canvas& c) {
    const Shape frame = box(cover.grown(48), 44);
    c.glow(middle, 440, 520, gold, .45);
    cloth(c, frame, velvet, {.lift = 8});
    c.rim(frame, wine, 18, .8, {});
    rivets(c, box(cover.grown(31), 32), 44, 5.5, gold);
    metal(c, box(cover.grown(13), 20), brass, {.turn = 90, .lift = 3});
    const Shape cavity = box(cover.grown(-7), 10);
    boards(c, cavity, mix(peat, cocoa, .3), {.pitch = 58, .turn = 90, .lift = 0});
    c.rim(cavity, ink, 34, .9, {-.6, -.8});
    c.piece(circle(bigAxle, 156), soot, {.shade = ink});
    c.piece(circle(smallAxle, 22), iron);
    drawPantry(c);
}

void drawInstructions(Canvas& c) {
    c.at({512, 126}, -1.5, 1, [&] {
        c.piece(box(-150, -24, 300, 48, 6), cream, {.strength = .3});
        drawWords(c, "ONE FULL TURN", {24, 0}, {.size = 25, .face = Face::Black}, velvet);
        c.at(Point{-118, 0} - lift::giftArea.centre() * .7, 0, .7, [&] { lift::drawGift(c); });
    });
    drawArrow(c, arc(bigAxle, 184, 222, 322), 14);
}

void drawSurroundings(Canvas& c) {
    drawSky(c, {-8, -8, 200, 790}, {.horizon = 700});
    drawTrunk(c);
    c.at({196, 500}, -5, 1, [&] { drawKnothole(c); });
    drawLiftSide(c);
    drawHousing(c);
    drawInstructions(c);
    drawLantern(c, {128, -10}, 190, 1.7);
    drawOverhangingLeaves(c);
}

/// Both gears turn by the same angle, so only with the same number of teeth does each tooth always find a gap.
constexpr int teeth = 12;

/// `toothAt` is the direction of any one tooth, and `fullness` from -1 to 1 makes all of them wider.
Shape cog(double root, double tip, double toothAt, double fullness) {
    Shape::Contour edge;
    for (double angle = 0; angle < 360; angle += .5) {
        const double wave = std::cos(radians((angle - toothAt) * teeth)) + fullness;
        edge.push_back(polar(mix(root, tip, .5 + .5 * std::tanh(2.6 * wave)), angle));
    }
    return polygon(edge).exact();
}

void drawGear(Canvas& c, const Shape& outline, double body, Colour colour) {
    Shape gear = outline;
    for (int turn = 0; turn < 360; turn += 72) gear = gear.without(circle(polar(body * .48, turn - 90), body * .16));
    c.flat(gear.exact(), colour);
    c.within(gear.exact(), [&] {
        c.haze(ring({}, body * .68, body * .26), colour.shaded(), 3, .7);
        c.rim(gear, colour.shaded(), 7, .8, {});
        c.stroke(outline, colour.lighter(.55), 3);
        c.stroke(circle({}, body * .7).exact(), colour.lighter(.5), 2);
    });
    c.piece(star({}, body * .22, body * .19, 6).exact(), silver, {.shade = iron});
    c.at({}, 0, body / 80, [&] { drawAcornCrest(c, iron); });
}

void drawBigGear(Canvas& c) {
    // With a gap on each axis, its teeth reach into the picture's corners, and so past the small gear's.
    drawGear(c, cog(121, 149.6, 15, 0), 121, gold);
    for (const double turn : {0, 120, 240}) c.flat(arrowAlong(arc({}, 103, turn - 130, turn - 50), 9), velvet);
}

void drawSmallGear(Canvas& c) {
    drawGear(c, cog(70, 92.3, 0, .1), 70, ginger);
}

/// Round the drum behind the big gear and the small gear's axle. `shift` moves its ribs along by that much of one.
void drawBelt(Canvas& c, double shift) {
    constexpr double tangent = 34;
    Shape::Contour course = arc(bigAxle, 156, 180 - tangent, 360 + tangent).points(2);
    const Shape::Contour pulley = arc(smallAxle, 23, tangent, 180 - tangent).points(2);
    course.insert(course.end(), pulley.begin(), pulley.end());
    const Shape belt = polygon(course).exact();
    c.stroke(belt, pine, 13);
    c.stroke(belt, teal, 9);
    constexpr int ribs = 52;
    for (int rib = 0; rib < ribs; ++rib) {
        const double along = (rib + shift) / ribs;
        c.at(belt.pointAt(along), belt.angleAt(along), 1, [&] { c.flat(box(-2.5, -5, 5, 10, 2).exact(), mint); });
    }
}

void drawLatchHint(Canvas& c) {
    c.piece(box(-146, -38, 292, 76, 8), cream, {.strength = .3, .lift = 1.5});
    c.at({-108, -8}, 0, .36, [&] { drawDogTag(c); });
    c.cut(box(-136, 4, 56, 24, 4), silver, 1);
    c.flat(box(-129, 4, 42, 6, 2), ink);
    drawWords(c, "Opens with a coin,\nor any such disc.", {34, -13}, {.size = 20, .fit = 208}, cocoa);
}

void drawCover(Canvas& c) {
    const Shape plate = box(cover.grown(-2), 14).exact();
    metal(c, plate, gold, {.turn = 75, .lift = 1});
    c.rim(plate, bronze, 16, .7);
    c.stroke(box(cover.grown(-16), 8).exact(), bronze, 2.4);
    for (int angle = 0; angle < 360; angle += 15)
        c.line(polyline({middle + polar(88, angle), middle + polar(angle % 30 ? 104 : 116, angle)}), bronze, 4, .7);
    for (const Point latch : latches) {
        c.flat(circle(latch, 38).exact(), cocoa);
        engrave(c, arrowAlong(arc(latch, 52, 40, -50), 5), gold);
        c.bothSides(middle.x, [&] { c.at(latch + Point{76, 0}, -12, 1.6, [&] { oak_tree::drawLeaf(c, brass); }); });
    }
    engrave(c, lettering("RING FOR THE CHIEF", {512, 240}, {.size = 26, .face = Face::Black, .fit = 296}), gold);
    c.at({512, 520}, 0, .94, [&] { drawLatchHint(c); });
    c.flat(circle(middle, 80).exact(), bronze);
}

void drawLatch(Canvas& c) {
    const Shape head = circle({}, 34).exact();
    metal(c, head, silver, {.lift = 0});
    c.rim(head, iron, 7, .7, {});
    c.flat(box(-29, -4, 58, 10, 3).exact(), snow);
    c.flat(box(-29, -5, 58, 9, 3).exact(), ink);
}

void drawCallButton(Canvas& c, bool pressed) {
    c.piece(circle({}, 78).exact(), cream, {.shade = biscuit, .lift = 0});
    drawDome(c, 62, red, pressed, [&] { c.at({0, 26}, -8, 1.45, [&] { squirrel::drawTopHat(c); }); });
}

void bakeTreePanel(Tray& tray) {
    const std::string stem = "images/overlays/party_tree_panel/Panel_";
    constexpr Rect belt{346, 194, 330, 431};
    constexpr Rect button = Rect::around({}, 158, 158);
    savePictures(tray, {{stem + "BG.jpg", screen, drawSurroundings},
                        {stem + "Belt01.png", belt, [](Canvas& c) { drawBelt(c, 0); }},
                        {stem + "Belt02.png", belt, [](Canvas& c) { drawBelt(c, .5); }},
                        {stem + "Gear1.png", Rect::around({}, 296, 294), drawBigGear},
                        {stem + "Gear2.png", Rect::around({}, 184, 185), drawSmallGear},
                        {stem + "Cover.png", cover, drawCover},
                        {stem + "Latch.png", Rect::around({}, 70, 70), drawLatch},
                        {stem + "Button01.png", button, [](Canvas& c) { drawCallButton(c, false); }},
                        {stem + "Button02.png", button, [](Canvas& c) { drawCallButton(c, true); }}});
}

}  // namespace

void addTreePanel(Cookbook& cookbook) {
    cookbook.add("closeups/tree_panel", bakeTreePanel, 2);
}

}  // namespace art
