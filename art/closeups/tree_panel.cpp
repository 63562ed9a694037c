/*
 * Paints the layers of a machine behind a cover: the scenery with its housing, two frames of a
 * belt, two gears, the cover, a latch and a button in two states. Scenery, belt and cover are
 * drawn in screen coordinates and cropped to their rectangles, while gears, latch and button are
 * drawn about (0, 0). The axles and the cover's rectangle tie the layers together: housing, belt,
 * flag and the big gear's outline are all derived from them. Whatever moves or disappears has to
 * stay out of the scenery.
 */
#include "closeups/tree_panel.hpp"

#include "cast/dog_tag.hpp"
#include "cast/squirrel_head.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/gear_mesh.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_party_tree/lift.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect screen{1024, 768};
constexpr Point middle = screen.centre();
constexpr Rect cover = Rect::around(middle, 358, 638);
// Both lie 219 from the middle, one above and one below, and on the cover's axis. The leaves
// beside them are mirrored about that axis, so a latch off it would lose its symmetry.
constexpr Point latches[] = {{512, 165}, {512, 603}};
constexpr Point bigAxle{512, 357};
constexpr Point smallAxle{512, 594.5};
constexpr Colour bark = 0x7d4c38;

void drawTrunk(Canvas& c) {
    const Shape trunk = torn(path("M 96 -10 C 136 150 132 420 96 600 Q 76 700 20 780 L 1040 780 L 1040 -10 Z"), 3, 40);
    c.cut(trunk, mix(bark, peat, .6), 4);
    c.within(trunk, [&] {
        // A fixed seed gives the same bark at every bake.
        Dice dice(5);
        for (double x = 80; x < 860; x += 38) {
            // The grain wanders, and spreads towards the roots.
            const auto grainAt = [x](double y) {
                // The last term pushes grain away from x 400, and more so lower down. At y 768 the
                // column at 80 moves about 79 to the left, and the one at 400 stays, apart from
                // the noise.
                return Point{x + 40 * smoothNoise(x / 200, y / 150) - y * y * (400 - x) / 2.4e6, y};
            };
            // Each column starts at a different height above the top, so the joints between plates
            // don't line up. The step is at the end of the body, because it depends on the length
            // just drawn.
            for (double y = dice.between(-200, -20); y < 780;) {
                const double length = dice.between(110, 240);
                const Shape spine = curve({grainAt(y), grainAt(y + length / 2), grainAt(y + length)});
                const Shape plate = torn(strip(spine, 16, 12, 20), 2, 22);
                c.piece(plate, mix(bark, oak, dice.between(0, .6)), {.shade = cocoa, .lift = 3});
                c.line(spine.part(.15, .7).moved({-8, 0}), ginger, 3, .5);
                c.line(spine.part(.35, .9).moved({4, 0}), peat, 2.4, .5);
                y += length + 2;
            }
        }
        c.rim(trunk, peat, 50, .6, {-1, 0});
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
        // Cuts off the top of the eye like a heavy lid. The pupils sit 4 to the right of centre,
        // which turns the gaze towards the machine.
        c.flat(box(x - 12, -14, 24, 10), ink);
    }
}

void drawLiftSide(Canvas& c) {
    const Shape door = box(880, -10, 160, 790);
    metal(c, door, amber, {.turn = 90});
    c.within(door, [&] {
        // Nine spokes of a wheel whose centre, at x 1160, is off the screen. Only the part on the
        // door is kept.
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
    // A solid dark mass beneath the leaves, so that gaps between them don't let light through at
    // this corner.
    c.piece(oval({1000, 40}, 170, 150, .3), spruce, {.lift = 8});
    for (const Point stalk : dice.scatter({840, -40, 200, 210}, 44))
        c.at(stalk, dice.between(70, 160), 1.9, [&] {
            oak_tree::drawLeaf(c, dice.pick({pine, spruce, pine.darker(.2)}));
        });
    for (const Point stalk : dice.scatter({-20, -50, 290, 80}, 26))
        c.at(stalk, dice.between(30, 130), 1.9, [&] { oak_tree::drawLeaf(c, dice.pick({pine, moss, olive})); });
}

/// The squirrels' stores, tucked in beside the small gear, so that they come and go with the machine.
void drawPantry(Canvas& c) {
    for (const auto& [place, turn] : {std::pair{Point{376, 600}, -60}, {{404, 606}, 30}, {{382, 574}, 10}})
        c.at(place, turn, 1, [&] { drawAcorn(c, ginger, walnut); });
}

void drawHousing(Canvas& c) {
    // Builds the frame from nested boxes, largest first, each covering the middle of the one
    // before. Sizes are relative to the cover: bronze reaches 13 beyond it and stays visible when
    // it is shut, while the cavity is 7 smaller all round, so the closed cover overlaps the
    // opening. The rivets at 31 run along the middle of the velvet left between 13 and 48.
    const Shape frame = box(cover.grown(48), 44);
    c.glow(middle, 440, 520, gold, .45);
    cloth(c, frame, velvet, {.lift = 8});
    c.rim(frame, wine, 18, .8, {});
    rivets(c, box(cover.grown(31), 32), 44, 5.5, gold);
    metal(c, box(cover.grown(13), 20), bronze, {.turn = 90, .lift = 3});
    c.stroke(box(cover.grown(1), 14).exact(), peat, 5);
    const Shape cavity = box(cover.grown(-7), 10);
    boards(c, cavity, mix(peat, cocoa, .6), {.pitch = 58, .turn = 90, .lift = 0});
    c.rim(cavity, ink, 34, .9, {-.6, -.8});
    c.glow(bigAxle + Point{0, 120}, 220, 300, clay, .5);
    c.piece(circle(bigAxle, 156), soot, {.shade = ink});
    c.piece(circle(smallAxle, 22), iron);
}

/// The mark that the gear's hand starts from and must come back to.
void drawFlag(Canvas& c) {
    const Shape flag = polygon({{-24, -20}, {24, -20}, {24, 0}, {0, 20}, {-24, 0}}).exact();
    c.cut(flag, snow, 2);
    checks(c, flag, ink, {.pitch = 12});
    c.stroke(flag, red, 3);
}

/// Pinned to the bark beside the machine rather than inside it: whatever the cover hides shows through it while the
/// panel fades, and this is the one thing that must be readable at every moment. Its foot says that the lift brings up
/// the chief before the gift, so that a player whose first turn brought the chief winds again.
void drawNotice(Canvas& c) {
    const Shape paper = box(-75, -138, 150, 276, 6);
    c.piece(paper, cream, {.strength = .3, .lift = 3});
    c.rim(paper, biscuit, 10, .5);
    // A small gear with its hand at the flag, and the way round.
    constexpr Point hub{0, -66};
    c.piece(circle(hub, 30).exact(), gold, {.shade = bronze, .lift = 1});
    c.flat(circle(hub, 7).exact(), iron);
    c.flat(path("M -3 -2 L -4 -20 L -10 -18 L 0 -34 L 10 -18 L 4 -20 L 3 -2 Z").moved(hub).exact(), red);
    // Starts 22 degrees past the top and goes clockwise to 600, which is 240, or 30 short of the
    // top. The gap leaves the flag free, and the arrow shows nearly a whole turn.
    c.flat(arrowAlong(arc(hub, 42, 292, 600), 7), velvet);
    c.at({0, -116}, 0, .5, [&] { drawFlag(c); });
    c.piece(circle({-50, -120}, 6).exact(), red, {.shade = wine, .lift = 2});
    drawWords(c, "KEEP\nWINDING", {0, -8}, {.size = 25, .face = Face::Black}, velvet);
    drawWords(c, "till the hand is\nback at the flag", {0, 48}, {.size = 16, .fit = 136}, ink);
    c.at({-40, 102}, 0, .62, [&] { squirrel::drawTopHat(c); });
    drawArrow(c, polyline({{-14, 100}, {12, 100}}), 7);
    // The inner shift brings the gift's centre to (0, 0) before it is halved, so that it lands on
    // (38, 100).
    c.at({38, 100}, 0, .5, [&] { c.at(-lift::giftArea.centre(), 0, 1, [&] { lift::drawGift(c); }); });
    for (const auto& [label, x] : {std::pair{"CHIEF", -40.}, {"GIFT", 38.}})
        drawWords(c, label, {x, 124}, {.size = 11, .face = Face::Black}, cocoa);
}

void drawSurroundings(Canvas& c) {
    // Only 200 wide, as the trunk covers everything further right.
    drawSky(c, {-8, -8, 200, 790}, {.horizon = 640});
    drawPeaks(c, {-60, 520, 260, 150}, violet, mauve, 2);
    drawPlain(c, {-8, 650, 200, 130});
    drawTrunk(c);
    c.at({196, 528}, -5, 1, [&] { drawKnothole(c); });
    c.tinted(cocoa, .3, [&] { drawLiftSide(c); });
    c.at({208, 316}, -4, 1, [&] { drawNotice(c); });
    drawHousing(c);
    // The cover hides it, though it shows through the cover faintly while the panel fades.
    c.at(bigAxle - Point{0, 179}, 0, 1, [&] { drawFlag(c); });
    drawLantern(c, {128, -10}, 190, 1.7);
    drawOverhangingLeaves(c);
}

constexpr Rect bigGearPicture = Rect::around({}, 296, 294);
constexpr Rect smallGearPicture = Rect::around({}, 184, 185);

/// An outline that reaches as far as `reach` says along each line from its centre.
Shape radialOutline(const std::function<double(double)>& reach) {
    Shape::Contour edge;
    // Points and step must add up to one full turn, or the polygon would close with a straight
    // cut.
    for (int k = 0; k < gears::outlinePoints; ++k) {
        const double degrees = k * gears::outlineStep;
        edge.push_back(polar(reach(degrees), degrees));
    }
    return polygon(edge).exact();
}

void drawGear(Canvas& c, const Shape& outline, double body, Colour colour) {
    c.flat(outline, colour);
    c.within(outline, [&] {
        c.glow({}, body * 1.2, body * 1.2, colour.lighter(.6), .8);
        c.rim(outline, colour.shaded(), 8, .8, {});
        c.stroke(outline, colour.lighter(.55), 3);
    });
    const Shape web = circle({}, body * .68).exact();
    c.flat(web, colour.shaded());
    c.rim(web, peat, body * .12, .8, {});
    // Five spokes, drawn for a body of 100 and scaled to the real one. They reach 70 where the web
    // ends at 68, so they meet the rim, and the line and hub drawn afterwards tidy both ends.
    for (int turn = 0; turn < 360; turn += 72) {
        c.at({}, turn, body / 100, [&] {
            c.cut(path("M 0 -9 Q 36 -18 70 -2 L 68 18 Q 38 2 0 9 Z").exact(), colour, 1);
            c.line("M 24 -8 Q 44 -9 64 0", colour.lighter(.6), 2.6);
        });
    }
    c.stroke(web, colour.lighter(.4), 3);
    c.piece(circle({}, body * .25).exact(), silver, {.shade = iron});
    c.at({}, 0, body / 70, [&] { drawAcornCrest(c, iron); });
}

void drawBigGear(Canvas& c) {
    // The outline depends on where the other axle lies, here 237.5 straight below. Moving either
    // axle changes the shape of this gear, so its picture has to be baked again along with the
    // housing.
    const gears::Reaches reaches = gears::bigGearReaches(smallAxle - bigAxle);
    const Shape outline = radialOutline([&](double degrees) { return gears::reachAt(reaches, degrees); });
    drawGear(c, outline, gears::bigRim, gold);
    // The arrows cover -60 to 16, 50 to 126 and 160 to 236. That leaves the widest gap at the top,
    // around 270, where the hand points.
    for (const double from : {-60, 50, 160}) c.flat(arrowAlong(arc({}, 107, from, from + 76), 9), velvet);
    const Shape hand = path("M -7 -30 L -9 -92 L -24 -88 L 0 -142 L 24 -88 L 9 -92 L 7 -30 Z").exact();
    c.stroke(hand, snow, 6);
    c.flat(hand, red);
}

void drawSmallGear(Canvas& c) {
    drawGear(c, radialOutline([](double degrees) { return gears::smallGearReach(degrees); }), gears::hub, ginger);
}

/// Round the drum behind the big gear and the small gear's axle. `shift` moves its ribs along by that much of one.
void drawBelt(Canvas& c, double shift) {
    // The angle at which a straight belt touches both circles. Its sine is the difference of the
    // radii over the distance between the axles: (156 - 23) / 237.5 = .56, which gives 34 degrees.
    // A change to a radius or an axle needs a new value, or the belt gets kinks where it leaves
    // the wheels.
    constexpr double tangent = 34;
    Shape::Contour course = arc(bigAxle, 156, 180 - tangent, 360 + tangent).points(2);
    const Shape::Contour pulley = arc(smallAxle, 23, tangent, 180 - tangent).points(2);
    course.insert(course.end(), pulley.begin(), pulley.end());
    const Shape belt = polygon(course).exact();
    c.stroke(belt, pine, 13);
    c.stroke(belt, teal, 9);
    constexpr int ribs = 52;
    for (int rib = 0; rib < ribs; ++rib) {
        // A shift of .5 puts every rib midway between two of the other frame, so that swapping the
        // frames makes the belt seem to run. With shifts from 0 to 1 this stays within the
        // outline.
        const double along = (rib + shift) / ribs;
        c.at(belt.pointAt(along), belt.angleAt(along), 1, [&] { c.flat(box(-2.5, -5, 5, 10, 2).exact(), mint); });
    }
    drawPantry(c);
}

void drawLatchHint(Canvas& c) {
    c.piece(box(-146, -38, 292, 76, 8), cream, {.strength = .3, .lift = 1.5});
    c.at({-108, -8}, 0, .36, [&] { drawDogTag(c); });
    c.cut(box(-136, 4, 56, 24, 4), silver, 1);
    c.flat(box(-129, 4, 42, 6, 2), ink);
    drawWords(c, "Turn both screws\nwith a coin or tag.", {34, -13}, {.size = 20, .fit = 208}, cocoa);
}

void drawCover(Canvas& c) {
    const Shape plate = box(cover.grown(-2), 14).exact();
    metal(c, plate, gold, {.turn = 75, .lift = 1});
    c.rim(plate, bronze, 16, .7);
    const Shape field = box(cover.grown(-18), 8).exact();
    c.within(field, [&] { drawRays(c, middle, 420, butter, .4); });
    c.rim(field, bronze, 22, .55, {-.6, -.8});
    c.stroke(field.moved({1, 1.4}), butter, 2.4);
    c.stroke(field, bronze, 2.6);
    c.dashes(box(cover.grown(-10), 10).exact(), butter, 4, .1, 10);
    c.piece(scalloped(circle(middle, 92), 7, 24), velvet, {.lift = 2});
    c.dashes(circle(middle, 88).exact(), gold, 4, .1, 12);
    for (const Point latch : latches) {
        // The latch has a picture of its own so that it can turn. This dark socket is 4 wider all
        // round than its head of 34.
        c.flat(circle(latch, 38).exact(), cocoa);
        // Falls from 40 to -50, so it climbs the right-hand side: the screws turn anticlockwise.
        engrave(c, arrowAlong(arc(latch, 52, 40, -50), 5), gold);
        c.bothSides(middle.x, [&] {
            for (const double turn : {-24, 22})
                c.at(latch + Point{84, 0}, turn, 1.35, [&] { oak_tree::drawLeaf(c, turn < 0 ? teal : pine); });
            c.at(latch + Point{86, 0}, 70, .7, [&] { drawAcorn(c, ginger, walnut); });
        });
    }
    engrave(c, lettering("RING FOR THE CHIEF", {512, 250}, {.size = 26, .face = Face::Black, .fit = 296}), gold);
    c.at({512, 523}, 0, .9, [&] { drawLatchHint(c); });
}

void drawLatch(Canvas& c) {
    const Shape head = circle({}, 34).exact();
    metal(c, head, silver, {.lift = 0});
    c.rim(head, iron, 7, .7, {});
    // A light slot 1 lower than the dark one leaves a bright lip along the lower edge.
    c.flat(box(-29, -4, 58, 10, 3).exact(), snow);
    c.flat(box(-29, -5, 58, 9, 3).exact(), ink);
}

void drawCallButton(Canvas& c, bool pressed) {
    c.piece(circle({}, 78).exact(), cream, {.shade = biscuit, .lift = 0});
    drawDome(c, 62, red, pressed, [&] { c.at({0, 26}, -8, 1.45, [&] { squirrel::drawTopHat(c); }); });
}

void bakeTreePanel(Tray& tray) {
    const std::string stem = "images/overlays/party_tree_panel/Panel_";
    // Just holds the belt with its dark edge of 6.5: from 349.5 to 674.5 across and from 194.5 to
    // 624 down. The crop is in screen coordinates, so it must follow the axles.
    constexpr Rect belt{346, 194, 330, 431};
    constexpr Rect button = Rect::around({}, 158, 158);
    // Both belts share a rectangle, and so do both buttons, so one can replace the other without a
    // jump. The scenery fills the screen and can be a JPEG, while the layers over it need
    // transparent surroundings.
    savePictures(tray, {{stem + "BG.jpg", screen, drawSurroundings},
                        {stem + "Belt01.png", belt, [](Canvas& c) { drawBelt(c, 0); }},
                        {stem + "Belt02.png", belt, [](Canvas& c) { drawBelt(c, .5); }},
                        {stem + "Gear1.png", bigGearPicture, drawBigGear},
                        {stem + "Gear2.png", smallGearPicture, drawSmallGear},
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
