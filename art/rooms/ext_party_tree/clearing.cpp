/*
 * Paints the party's clearing from back to front, then, in a separate call, the litter and shaded
 * rocks of its foreground. The stands are drawn about their own foot at (0, 0), and drawClearing
 * sets them down, turns and scales them with c.at; poles, balloons and banner take points in the
 * room's coordinates instead. Later shapes cover earlier ones, so in both calls the order of the
 * lines is the depth of the scene.
 */
#include "rooms/ext_party_tree/clearing.hpp"

#include "cast/squirrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

void drawMaypole(Canvas& c, Point foot, Point top) {
    c.shadow(foot + Point{10, 0}, 26, 4);
    const Shape pole = strip(polyline({foot, top}), 10, 7);
    c.cut(pole, cream);
    stripes(c, pole, coral, {.pitch = 26, .turn = -35});
    c.rim(pole, plum, 5, .7, {1, 0});
    c.at(top - Point{0, 12}, 0, .75, [&] { drawAcorn(c, gold, bronze); });
}

/// There has never been any wind, so it is propped up.
void drawWindsock(Canvas& c) {
    // The origin lies on the pole. Two cords run from there to the sock's mouth at x -20.
    c.stroke(path("M 0 8 L -20 -8 M 0 8 L -20 24"), sand, 1.4);
    // The forked prop comes before the sock, which then hides the tips of the fork.
    c.stroke(path("M -96 216 L -88 30 L -96 16 M -88 30 L -78 18"), oak, 3.5);
    const Shape sock = path("M -20 -10 Q -56 6 -90 4 Q -112 8 -116 40 L -102 42 Q -100 24 -88 22 Q -56 34 -20 26 Z");
    c.cut(sock, cream);
    stripes(c, sock, orange, {.pitch = 32, .turn = 90});
    c.rim(sock, plum, 9, .6);
    c.cut(oval({-20, 8}, 5, 18), wine, 0);
}

void drawParkingSign(Canvas& c) {
    c.shadow({8, 0}, 22, 4);
    metal(c, box(-3, -100, 6, 100), steel);
    c.piece(box(-34, -142, 68, 52, 7), cobalt);
    c.stroke(box(-30, -138, 60, 44, 5), ice, 1.5, .8);
    c.flat(lettering("P", {-13, -116}, {.size = 34, .face = Face::Black}), ice);
    c.at({14, -116}, 0, .72, [&] { drawAcorn(c, ice, steel); });
}

/// The host, in stone.
void drawMonument(Canvas& c) {
    constexpr Colour stone = 0xb4a8cc;
    c.shadow({20, 0}, 90, 8);
    c.piece(box(-66, -18, 132, 18, 3), stone);
    c.piece(polygon({{-50, -78}, {50, -78}, {54, -18}, {-54, -18}}), stone);
    c.piece(box(-60, -90, 120, 14, 3), stone.lighter(.1));
    c.flat(lettering("ME", {0, -47}, {.size = 30, .face = Face::Black, .tracking = 4}), violet);
    // The figure is greyed first and tinted after, so its own colours give way to the stone's. It
    // stands at y -90, the top of the plinth.
    c.tinted(0xc4b0e4, .42, [&] { c.greyed([&] { c.at({10, -90}, 0, 1.25, [&] { drawVizeruvorid(c); }); }); });
}

void drawBuffet(Canvas& c) {
    c.shadow({14, 0}, 140, 8);
    c.glow({0, -80}, 190, 100, gold, .35);
    for (const double x : {-92, 92}) wood(c, box(x - 4, -30, 8, 30), walnut);
    const Shape drape = scalloped(polygon({{-112, -62}, {112, -62}, {118, -24}, {-118, -24}}), 3, 20);
    cloth(c, drape, lilac);
    checks(c, drape, coral, {.pitch = 20, .alpha = .45});

    // A pile of 4 + 3 + 2 + 1 acorns. A row starts half a space, 8, further right than the one
    // under it, so the top one is at (-70, -119).
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4 - row; ++k)
            c.at({-94 + 16 * k + 8 * row, -74 - 15 * row}, 0, .52, [&] { drawAcorn(c, ginger, walnut); });
    // The tiers are 70, 51 and 32 wide. They rise by 24 but are 25 high, so no gap shows between
    // them.
    for (int tier = 0; tier < 3; ++tier) {
        const Rect layer = Rect::around({8, -76 - 24 * tier}, 70 - 19 * tier, 25);
        c.piece(box(layer, 4), gum.darker(.1));
        c.cut(scalloped(box(layer.x + 1, layer.y, layer.width - 2, 5, 2), 3, 9), cream, 1);
    }
    c.at({8, -148}, 0, .55, [&] { drawAcorn(c, gold, bronze); });
    c.piece(path("M 58 -88 L 106 -88 C 104 -56 60 -56 58 -88 Z"), ice, {.shade = mauve});
    c.flat(oval({82, -88}, 23, 4), coral);
    c.stroke(path("M 88 -88 L 100 -112 L 106 -110"), silver, 2.5);
}

void drawBalloons(Canvas& c, Point knot) {
    for (const auto& [reach, colour] : {std::pair{Point{-26, -120}, teal}, {{24, -132}, gum}, {{-2, -164}, gold}}) {
        const Point centre = knot + reach;
        // The string runs to the balloon's centre, and the balloon then covers its upper end.
        c.stroke(curve({knot, mix(knot, centre, .5) + Point{5, 0}, centre}), lilac, 1, .8);
        c.piece(
            oval(centre, 19, 23).with(polygon({centre + Point{0, 20}, centre + Point{4, 28}, centre + Point{-4, 28}})),
            colour);
        c.line(arc(centre, 14, 195, 245), snow, 3.5, .7);
    }
}

void drawWelcomeBanner(Canvas& c, Point left, Point right) {
    constexpr double sag = 16;
    // Banner, seams and letters share this curve, so they sag alike. The cloth is 50 wide about
    // drop 34 and reaches from 9 to 59; the seams at 15 and 53 lie 6 inside its edges.
    const auto across = [&](double drop) { return sagging(left + Point{34, drop}, right + Point{-34, drop}, sag); };
    for (const double drop : {8, 52})
        c.stroke(sagging(left + Point{0, drop}, right + Point{0, drop}, sag + 3), sand, 1.6);
    cloth(c, strip(across(34), 50, 50), velvet);
    for (const double drop : {15, 53}) c.dashes(across(drop), gold, 2, 7, 5);
    c.flat(letteringAlong("WELCOME, ALMOST EVERYONE", across(34), {.size = 22, .face = Face::Black}).exact(), butter);
}

/// A striped, pointed roof with a scalloped hem, 200 wide. Its eaves are on y 0.
void drawAwning(Canvas& c, Colour colour) {
    constexpr int gores = 7;
    for (int gore = 0; gore < gores; ++gore) {
        // 200. keeps the division from dropping its fraction: gore 0 runs from -100 to about
        // -71.4. With seven gores, the even ones put the awning's own colour at both ends.
        const double left = -100 + 200. * gore / gores;
        const double right = left + 200. / gores;
        const Colour canvas = gore % 2 == 0 ? colour : parchment;
        c.piece(oval({(left + right) / 2, 2}, 100. / gores, 15), canvas.darker(.12), {.lift = 3});
        // At y -38 a straight edge would be at .55 of its full width; .42 makes the roof curve
        // inwards. The shade grows from .2 on the left gore to .68 on the right.
        c.piece(polygon({{0, -84}, {right * .42, -38}, {right, 0}, {left, 0}, {left * .42, -38}}), canvas,
                {.shade = plum, .strength = .2 + .08 * gore, .lift = 0});
    }
    c.stroke(path("M 0 -82 V -112"), brass, 3);
    c.piece(path("M 1 -112 Q 18 -112 34 -102 Q 16 -102 1 -94 Z"), gold);
}

/// Its keeper has had nothing to park yet.
void drawValetBooth(Canvas& c) {
    c.shadow({12, 0}, 74, 7);
    c.cut(box(-48, -150, 96, 100), wine);
    c.glow({0, -104}, 60, 56, gold, .9);
    SquirrelPose dozing;
    dozing.face = squirrel::serene;
    dozing.nod = 22;
    // The squirrel's origin is at y -34, below the opening's edge at -50, so only its upper part
    // shows. The boards start at -60 and overlap that edge.
    c.within(box(-48, -150, 96, 100), [&] {
        c.at({6, -34}, 0, .76, [&] { drawSquirrel(c, dozing, {.suit = red, .helmet = false}); });
    });
    for (const double x : {-52, 45}) wood(c, box(x, -152, 7, 100), oak, {.turn = 90});
    boards(c, box(-52, -60, 104, 60), teal.darker(.2), {.pitch = 17, .turn = 90});
    wood(c, box(-59, -66, 118, 9, 3), oak);
    c.flat(lettering("VALET", {0, -32}, {.size = 21, .face = Face::Black}), butter);
    // The eaves are at the awning's y 0, so this sets them on the tops of the posts. At .68 it is
    // 136 wide over a booth of 104.
    c.at({0, -152}, -2, .68, [&] { drawAwning(c, teal); });
    c.flat(lettering("z", {68, -124}, {.size = 14}).with(lettering("Z", {82, -142}, {.size = 18})), cream);
}

/// Where guests leave their helmets.
void drawCloakTent(Canvas& c) {
    c.shadow({16, 0}, 120, 8);
    const Shape wall = polygon({{-88, -112}, {88, -112}, {98, 0}, {-98, 0}});
    c.cut(wall, parchment.darker(.1));
    stripes(c, wall, coral.darker(.1), {.pitch = 50, .turn = 90});
    c.spray(wall, plum, {-60, 0}, {110, 0}, .7);
    const Shape door = path("M 0 -110 Q -14 -50 -56 -34 L -54 0 H 54 L 56 -34 Q 14 -50 0 -110 Z");
    c.flat(door, wine);
    c.within(door, [&] {
        c.glow({0, -20}, 64, 80, gold, .9);
        // Helmets in rows of three, two and one. A row is shifted by 13, half the spacing of 26,
        // to sit in the hollows of the row below.
        for (const Point helmet : {Point{-26, -13}, {0, -13}, {26, -13}, {-13, -35}, {13, -35}, {0, -57}}) {
            c.flat(circle(helmet, 12), ice, .6);
            c.stroke(circle(helmet, 12), azure, 1.6);
            c.line(arc(helmet, 8, 195, 260), snow, 2.4);
        }
    });
    c.at({0, -112}, 1, 1.04, [&] { drawAwning(c, coral); });
}

/// Jam jars along the back of the landing ground.
void drawLandingLights(Canvas& c) {
    for (double x = 196; x < 960; x += 74) {
        // The unevenness depends on x alone, so a jar keeps its height when others are added or
        // taken away.
        const Point jar{x, 634 + 4 * smoothNoise(x / 90, 1)};
        c.glow(jar, 44, 13, gold, .6);
        c.cut(box(jar.x - 5, jar.y - 13, 10, 13, 3), butter, 1);
        c.flat(box(jar.x - 5, jar.y - 15, 10, 3), bronze);
    }
}

/// Chalked rings where the capsules come down, numbered from the left.
void drawParkingBays(Canvas& c) {
    int bay = 1;
    // The numbers follow the order of this list, so it must stay sorted by x.
    for (const Point centre : {Point{169, 651},
                               {282, 732},
                               {494, 639},
                               {578, 756},
                               {781, 651},
                               {872, 732},
                               {1002, 639},
                               {1121, 756},
                               {1246, 651},
                               {1465, 732}}) {
        // Bays below y 700 are nearer and get taller rings, 17 against 11: bay 2 at (282, 732) is
        // one of them.
        c.dashes(oval(centre, 88, centre.y > 700 ? 17 : 11), cream, 3, 15, 9, .65);
        // Flattened while still at the origin and only then moved, so the squash changes the
        // number's shape and not its place.
        c.flat(lettering(std::to_string(bay++), {}, {.size = 40, .face = Face::Black}).stretched(1.2, .5).moved(centre),
               cream, .6);
    }
}

}  // namespace

void drawClearing(Canvas& c) {
    drawMoonscape(c, {-20, 540, 2090, 246}, 12);
    // The last of the canyon.
    const Shape cliff =
        torn(path("M -20 250 L 50 262 L 70 330 L 52 370 L 92 420 L 84 500 Q 100 570 170 604 L -20 616 Z"), 4, 24);
    strata(c, cliff, {0xa85c74, 0x8c4c6c, 0xbc7480}, {.pitch = 30, .turn = 4});
    c.rim(cliff, dusk, 44, .7, {1, .4});
    drawRocks(c, {130, 618}, 56);

    c.spray(box(1100, 548, 960, 230), dusk, {1100, 0}, {1700, 0}, .45);
    drawParkingBays(c);
    // Shared by the ropes and the poles, so moving a top takes the bunting, the banner and the
    // maypole with it.
    constexpr Point poleTops[] = {{250, 300}, {730, 292}};
    drawBunting(c, sagging({50, 280}, poleTops[0], 26));
    drawWelcomeBanner(c, poleTops[0], poleTops[1]);
    c.at({{846, 608}}, [&] { drawCloakTent(c); });
    drawBunting(c, sagging(poleTops[1], {1630, 440}, 56));
    // The poles come after the ropes, to cover their ends.
    drawMaypole(c, {258, 612}, poleTops[0]);
    drawMaypole(c, {722, 610}, poleTops[1]);
    // The first pole leans from x 258 to 250 and is near x 252 at this height, so the sock's
    // origin falls on it. The prop's foot, 216 lower at y 608, is then close to the ground.
    c.at({254, 392}, 0, 1, [&] { drawWindsock(c); });
    c.at({{366, 614}}, [&] { drawValetBooth(c); });
    c.at({478, 616}, 4, .74, [&] { drawParkingSign(c); });
    c.at({606, 612}, 0, .82, [&] { drawMonument(c); });
    drawBalloons(c, {1166, 600});
    c.at({1050, 622}, 0, 1, [&] { drawBuffet(c); });
    drawCraterCone(c, {1330, 604}, 30, 34);
    drawRocks(c, {1520, 626}, 64);
    // The stands have their feet at y 608 to 622 and the jars at about 634, so the jars are
    // painted after them.
    drawLandingLights(c);
    for (const double x : {900, 1200, 1480}) c.glow({x, 690}, 240, 60, gold, .3);
    c.shadow({1800, 730}, 460, 26, .7);
}

void drawLitter(Canvas& c) {
    // A fixed seed, with one run of rolls for leaves and scraps: a change to the leaves moves the
    // scraps too.
    Dice dice(6);
    for (const Point place : dice.scatter({820, 640, 1230, 126}, 46)) {
        // Right of x 1440 leaves are kept only in the strip from y 746 to 766.
        if (place.x > 1440 && place.y < 746) continue;
        const Colour colour = dice.pick({olive, mustard, rust});
        // The inner turn comes before the outer squash, so a leaf lies flat on the ground
        // whichever way it points. The other way round, it would be squashed along its own axis.
        c.at({.at = place, .stretch = {.7, .36}},
             [&] { c.at({}, dice.spread(180), 1, [&] { oak_tree::drawLeaf(c, colour); }); });
    }
    for (const Point place : dice.scatter({60, 630, 1360, 136}, 120)) {
        // Centred on the origin, so it spins about its middle before it is moved into place.
        const Shape scrap = box(-3, -1.5, 6, 3).rotated(dice.spread(40)).moved(place);
        c.flat(scrap, dice.pick({coral, teal, gold, gum, cream}), .85);
    }
    constexpr Soil inShade{slate, violet, night};
    // The rocks are placed at y 784 to 794, below the lowest litter at 766, and are painted last
    // to stand in front of it.
    drawRocks(c, {50, 794}, 110, inShade);
    drawRock(c, {1130, 784}, 84, 30, inShade);
    drawRocks(c, {2020, 794}, 100, inShade);
}

}  // namespace art
