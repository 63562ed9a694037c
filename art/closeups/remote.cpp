/*
 * Paints a remote control held in two paws, and separately its button in two further states. All
 * of it is drawn about the middle of the button, so the small pictures fit over the large one when
 * their centres meet. The button's look is decided in one function from its state, and the
 * pictures are turned to black and white only as they are saved. Colours therefore count here for
 * how light or dark they are.
 */
#include "closeups/remote.hpp"

#include "cast/fur.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

// Everything is measured from the middle of the button.
constexpr Rect casing{-190, -212, 380, 530};
// The collar is 254 across, which leaves 2 on each side in the button's picture of 258. A larger
// collar needs a larger `buttonArea`.
constexpr double collarRadius = 127;

// The wire starts at y -206, inside the casing, whose top is at -212. The casing is drawn
// afterwards and covers that end.
void drawAerial(Canvas& c) {
    constexpr Point bulb{72, -340};
    const Shape wire = path(
        "M 72 -206 L 72 -240 C 10 -246 10 -260 72 -264 C 134 -268 134 -284 72 -288 C 20 -292 30 -304 72 -308 L 72 "
        "-330");
    c.piece(strip(wire, 15, 11), silver, {.shade = iron});
    metal(c, box(44, -232, 56, 30, 8), brass, {.turn = 90});
    c.piece(circle(bulb, 31).exact(), coral, {.shade = wine});
    c.line(arc(bulb, 20, 190, 270), white, 6);
    for (const double radius : {48, 66}) c.bothSides(bulb.x, [&] { c.line(arc(bulb, radius, -24, 24), snow, 5, .8); });
}

void drawCasing(Canvas& c) {
    const Shape shell = box(casing, 76);
    metal(c, shell, brass, {.turn = 70, .lift = 6});
    c.rim(shell, peat, 22, .7);
    const Shape face = box(casing.grown(-28), 52);
    c.stroke(face, cocoa, 5);
    c.piece(face, mint, {.shade = teal, .strength = .6, .lift = 0});
    // The rays reach 360, beyond the face, and are trimmed to it. They spread from (0, 0), so the
    // button sits at their centre.
    c.within(face, [&] { drawRays(c, {}, 360, white, .22); });
    c.rim(face, pine, 14, .5, {-.6, -.8});
    c.bothSides(0, [&] {
        for (const Point screw : {Point{128, -116}, {128, 256}}) {
            rivet(c, screw, 11, silver);
            c.line(polyline({screw - Point{7, 4}, screw + Point{7, 4}}), ink, 3);
        }
    });
    drawWords(c, "VEDAZOZERO", {0, -155}, {.size = 32, .face = Face::Black, .tracking = 1}, spruce);
    // The arc runs from 160 back to 20, by way of the bottom at 90, so the words read from left to
    // right beneath the button. Its radius of 149 keeps them 22 outside the collar.
    c.flat(letteringAlong("THERE AND BACK", arc({}, 149, 160, 20), {.size = 23, .tracking = 3}).exact(), spruce);
    for (const double y : {196, 224, 252}) engrave(c, box(-84, y, 168, 13, 6), teal);
    c.line("M -148 60 Q -153 -30 -148 -84", white, 7, .7);
    c.line(arc({-116, -138}, 62, 186, 264), snow, 6, .7);
}

void drawRightPaw(Canvas& c) {
    // Drawn about its own origin, then turned by 34 and moved to the lower right. drawHeldRemote
    // mirrors it for the other paw.
    c.at({214, 228}, 34, 1, [&] {
        const Shape leg = path(
            "M 70 -56 C 36 -80 -6 -82 -30 -72 C -62 -66 -66 -34 -54 -26 C -84 -18 -84 20 -54 26 C -66 40 -56 68 -26 72 "
            "C 6 80 40 74 70 58 Q 160 70 240 130 L 330 -30 Q 190 -70 70 -56 Z");
        const Shape shaggy =
            furred(leg, path("M 96 -54 Q 170 -60 250 -44"), {.count = 3, .length = 38, .width = 24, .angle = -24});
        c.piece(shaggy, cream, {.shade = biscuit, .lift = 6});
        // The patch is larger than the sleeve's outline allows, so it is clipped to the shaggy
        // shape, tufts included.
        c.within(shaggy, [&] { c.flat(tufted(oval({190, -34}, 64, 52, .3), 6, 20), rust); });
        c.rim(leg, oak, 26, .6);
        c.line("M -56 -26 Q -34 -30 -10 -24 M -56 26 Q -34 28 -10 22", walnut, 5);
    });
}

enum class Button { Up, Down, Lit };

void drawButton(Canvas& c, Button state) {
    const bool lit = state == Button::Lit;
    const Shape collar = circle({}, collarRadius).exact();
    c.piece(collar, snow, {.shade = lit ? snow : steel, .lift = state == Button::Up ? 4. : 0.});
    // Only Down counts as pressed. A lit button keeps the raised cap and changes in colour, rays
    // and glow.
    drawDome(c, 106, lit ? snow : red, state == Button::Down, [&] {
        if (lit) c.within(circle({}, 106), [&] { drawRays(c, {}, 110, white, 1); });
        c.at({}, 0, 5, [&] { drawAcornCrest(c, lit ? ash : blush); });
    });
    if (lit) c.haze(ring({}, 114, 98), white, 5, .9);
}

void drawHeldRemote(Canvas& c) {
    drawAerial(c);
    drawCasing(c);
    drawButton(c, Button::Up);
    // The paws come last, because they close over the casing's edges.
    c.bothSides(0, [&] { drawRightPaw(c); });
}

void bakeRemote(Tray& tray) {
    const auto save = [&](const std::string& name, Rect area, const Drawing& draw) {
        savePicture(tray, "images/overlays/remote/Remote_" + name + ".png", painted(area, draw).blackAndWhite());
    };
    constexpr Rect buttonArea = Rect::around({}, 258, 258);
    // This picture already holds the button Up, so only the other two states are saved by
    // themselves.
    save("BG", Rect::around({}, 1024, 768), drawHeldRemote);
    save("Button02", buttonArea, [](Canvas& c) { drawButton(c, Button::Down); });
    save("Button03", buttonArea, [](Canvas& c) { drawButton(c, Button::Lit); });
}

}  // namespace

void addRemote(Cookbook& cookbook) {
    cookbook.add("closeups/remote", bakeRemote);
}

}  // namespace art
