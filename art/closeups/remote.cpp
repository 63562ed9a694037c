#include "closeups/remote.hpp"

#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

// Everything is measured from the middle of the button.
constexpr Rect casing{-190, -212, 380, 530};
constexpr double collarRadius = 127;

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
    c.piece(face, mint, {.shade = teal, .strength = .5, .lift = 0});
    c.rim(face, pine, 14, .5, {-.6, -.8});
    c.bothSides(0, [&] {
        for (const Point screw : {Point{128, -116}, {128, 256}}) {
            rivet(c, screw, 11, silver);
            c.line(polyline({screw - Point{7, 4}, screw + Point{7, 4}}), ink, 3);
        }
    });
    drawWords(c, "VEDAZOZERO", {0, -155}, {.size = 32, .face = Face::Black, .tracking = 1}, spruce);
    c.flat(letteringAlong("THERE AND BACK", arc({}, 149, 160, 20), {.size = 23, .tracking = 3}).exact(), spruce);
    for (const double y : {196, 224, 252}) engrave(c, box(-84, y, 168, 13, 6), teal);
    // Its owner chews things when he is thinking.
    for (const Point dent : {Point{-176, -118}, {-176, -98}}) engrave(c, box(Rect::around(dent, 18, 14), 3), brass);
}

void drawRightPaw(Canvas& c) {
    const Shape leg = strip(path("M 330 440 C 310 330 280 250 236 176"), 150, 116);
    c.piece(leg, cream, {.shade = biscuit, .lift = 5});
    c.rim(leg, oak, 30, .5);
    for (const Point tip : {Point{190, 222}, {174, 176}, {186, 130}}) {
        const Shape toe = strip(polyline({tip, tip + Point{50, 22}}), 52, 56);
        c.cut(toe, cream, 0);
        c.rim(toe, biscuit, 14, .7, {-.5, .8});
        c.line(polyline({tip + Point{-10, 23}, tip + Point{34, 43}}), walnut, 3.5, .7);
    }
}

enum class Button { Up, Down, Lit };

void drawButton(Canvas& c, Button state) {
    const bool lit = state == Button::Lit;
    const Shape collar = circle({}, collarRadius).exact();
    c.piece(collar, snow, {.shade = lit ? snow : steel, .lift = state == Button::Up ? 4. : 0.});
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
    c.bothSides(0, [&] { drawRightPaw(c); });
}

void bakeRemote(Tray& tray) {
    const auto save = [&](const std::string& name, Rect area, const Drawing& draw) {
        savePicture(tray, "images/overlays/remote/Remote_" + name + ".png", painted(area, draw).blackAndWhite());
    };
    constexpr Rect buttonArea = Rect::around({}, 258, 258);
    save("BG", Rect::around({}, 1024, 768), drawHeldRemote);
    save("Button02", buttonArea, [](Canvas& c) { drawButton(c, Button::Down); });
    save("Button03", buttonArea, [](Canvas& c) { drawButton(c, Button::Lit); });
}

}  // namespace

void addRemote(Cookbook& cookbook) {
    cookbook.add("closeups/remote", bakeRemote);
}

}  // namespace art
