/*
 * Paints the penny-farthing in two ways: in profile, as layers that share the front hub as their
 * origin, and turned towards the viewer. Frame, fork and lamp pass their points through a `View`,
 * whose default is the plain profile, so the same code serves both ways. Wheels know nothing of
 * it, and `drawTurnedWheel` squashes them from outside. No depth is kept: later paint covers
 * earlier, so the order of calls in `drawWhole` and `drawOncoming` decides what stands in front.
 */
#include "cast/vedazozero.hpp"

#include "cast/squirrel_props.hpp"
#include "kit/paint/paint.hpp"

namespace art::vedazozero {

using namespace palette;

namespace {

// The fork starts here, and the path in `drawBackbone` repeats the same numbers. Move them
// together, or frame and fork come apart.
constexpr Point headstock{26, -152};
constexpr Colour lacquer = 0xbe2a32;

/// Shows the machine turned towards us. `across` is measured from its middle plane, towards its left side.
struct View {
    // Keep it from -1 to 1, or the root in `front` is NaN. With .6, `front` gives .8, and a point
    // at x 100 and 10 across lands at 100 * .6 + 10 * .8 = 68.
    double side = 1;

    [[nodiscard]] double front() const { return std::sqrt(1 - side * side); }
    Point operator()(Point p, double across = 0) const { return {p.x * side + across * front(), p.y}; }
    Shape operator()(const Shape& shape, double across = 0) const {
        return shape.mapped([&](Point p) { return (*this)(p, across); });
    }
};

// Rim and glint are sized by `from` alone, so reversing a tapering line changes them as well as
// the taper.
void drawTube(Canvas& canvas, const Shape& line, double from, double to, Colour colour) {
    const Shape tube = strip(line, from, to);
    canvas.cut(tube, colour, 1.2);
    canvas.rim(tube, colour.shaded(), from * .45, .8);
    canvas.line(line.part(.06, .94).moved({-from * .12, -from * .16}), colour.lighter(.7), from * .18, .8);
}

/// Black with a glint, so that it shows against any grey.
void drawWire(Canvas& canvas, const Shape& line, double width, Colour colour) {
    // Ink goes first, as the wider stroke: a width of 2 gives 4.2 of ink under .6 of colour.
    // Swapped, the ink would hide the colour.
    canvas.stroke(line.exact(), ink, width + 2.2);
    canvas.stroke(line.exact(), colour, width * .3, .8);
}

/// Shaded alike all round, so that the light does not spin with the wheel.
void drawTyre(Canvas& canvas, double radius, double thickness) {
    // Tyre and gold rim are laid inwards from `radius`: 139.5 and 9 put the rim between 130.5 and
    // 125.1. The spokes of both wheels end inside that band, so they are drawn first and the rim
    // hides their tips.
    const Shape tyre = ring({}, radius, radius - thickness).exact();
    canvas.flat(tyre, soot);
    canvas.stroke(circle({}, radius - thickness * .45).exact(), ash, thickness * .22, .8);
    canvas.flat(ring({}, radius - thickness, radius - thickness * 1.6).exact(), gold);
    canvas.stroke(circle({}, radius - thickness * 1.6).exact(), bronze, 1.2);
}

void drawGear(Canvas& canvas, Point centre, double radius, Colour colour) {
    canvas.piece(scalloped(circle(centre, radius), 3, 7).exact(), colour, {.strength = .4, .lift = .8});
    for (int k = 0; k < 5; ++k)
        canvas.flat(circle(centre + polar(radius * .56, 72 * k), radius * .2).exact(), colour.shaded().darker(.4));
    rivet(canvas, centre, radius * .18, silver);
}

void drawDayAndNight(Canvas& canvas) {
    const Shape sky = circle({}, 66).exact();
    canvas.flat(sky, navy);
    // The gear at (-32, 38) reaches to about 72, past the sky's 66, and the clip trims it. The
    // brass ring, from 69 to 65, then covers the cut edge.
    canvas.within(sky, [&] {
        canvas.glow({}, 70, 70, azure, .7);
        Dice dice(12);
        for (const Point place : dice.scatter({-62, -62, 124, 90}, 16))
            canvas.flat(star(place, 3.4, 1.2, 4).exact(), butter);
        canvas.cut(star({-33, -27}, 19, 12, 12).exact(), orange, .8);
        canvas.piece(circle({-33, -27}, 11), butter, {.shade = orange, .lift = .5});
        canvas.cut(path("M 34 -44 C 54 -40 54 -12 33 -10 C 27 -10 23 -13 21 -16 C 38 -16 42 -34 34 -44 Z").exact(),
                   cream, .8);
        drawGear(canvas, {-32, 38}, 22, brass);
        drawGear(canvas, {38, 32}, 17, rust);
        drawGear(canvas, {6, 50}, 17, gold);
    });
    canvas.cut(ring({}, 69, 65).exact(), brass, .8);
}

void drawValve(Canvas& canvas) {
    const Shape glass = path("M -6 -8 C -13 -20 -9 -33 0 -34 C 9 -33 13 -20 6 -8 Z").exact();
    canvas.piece(glass, ice, {.shade = azure, .lift = .8});
    canvas.glow({0, -21}, 9, 12, white, .9);
    canvas.stroke(path("M -2 -8 L -4 -20 L -1 -17 L 1 -24 L 4 -19 L 2 -8").exact(), orange, 1.2);
    canvas.piece(box(-7, -10, 14, 9, 2), brass, {.lift = .8});
}

void drawBackbone(Canvas& canvas, const View& view) {
    const Shape backbone = path("M 26 -152 C 110 -150 168 -70 173.5 100");
    // The valves come before the tube, so that it hides their feet. Their turn is scaled by
    // `side`, which leaves them upright when the machine is seen head on.
    for (const double t : {.45, .55}) {
        const Placement place{view(backbone.pointAt(t)), (backbone.angleAt(t) - 14) * view.side, 1.3 - t * .7};
        canvas.at(place, [&] { drawValve(canvas); });
    }
    canvas.stroke(view(path("M 96 -126 C 124 -128 100 -140 100 -140 C 84 -146 120 -146 110 -150 L 92 -153 L 112 -158")),
                  silver, 3);
    drawTube(canvas, view(path("M 50 -152 C 60 -164 70 -164 84 -162")), 4, 4, silver);
    drawTube(canvas, view(backbone), 14, 7, lacquer);
    for (int k = 0; k < 8; ++k) {
        const double t = .64 + k * .016;
        canvas.at({view(backbone.pointAt(t)), (backbone.angleAt(t) - 90) * view.side - 12},
                  [&] { canvas.piece(box(-8, -2, 16, 4, 2).exact(), gold, {.lift = .6}); });
    }
    rivet(canvas, view(backHub), 3.6, brass);
    const Shape seat = path("M -32 1 C -20 -2 4 3 20 -1 C 34 -6 38 8 28 12 C 10 16 -14 9 -31 7 Z");
    canvas.at({.at = view(saddle), .stretch = {.7 + .3 * view.side, 1}}, [&] {
        canvas.piece(seat, clay, {.lift = 1.2});
        rivets(canvas, path("M -4 7 Q 16 11 29 5"), 8, 1.1, gold);
    });
}

void drawLamp(Canvas& canvas, const View& view) {
    canvas.at({view({11, -170})}, [&] {
        canvas.piece(path("M -5 -9 L -3 -17 L 4 -17 L 6 -9 Z").exact(), bronze, {.lift = .6});
        canvas.piece(oval({}, 12 + 3 * view.front(), 12 + 3 * view.front()), brass, {.lift = 1.2});
        // As the machine turns to face us the lens slides from -9 to the middle, and its width
        // grows from 4.5 to 11.5, when it is as wide as it is high.
        const Point lens = view({-9, 0});
        canvas.piece(oval(lens, 4.5 + 7 * view.front(), 11.5).exact(), snow, {.shade = gold, .lift = .6});
    });
}

/// One leg of the fork and one half of the handlebars: `way` is 1 for the near side and -1 for the far.
void drawForkSide(Canvas& canvas, const View& view, double way) {
    // In profile `front()` is 0, so `way` drops out and both sides fall on the same spot.
    // `drawSteering` can therefore do with the near one, while `drawOncoming` draws the far one
    // itself, before the wheel.
    drawTube(canvas,
             curve({view(headstock, way * 6), view({22, -124}, way * 15), view({11, -50}, way * 17),
                    view({.6, 0}, way * 17)}),
             12, 7, lacquer);
    drawTube(canvas,
             curve({view({30, -178}), view({33, -190}, way * 18), view({46, -191}, way * 32), view(grip, way * 38)}),
             5.5, 5, silver);
    drawTube(canvas, polyline({view(grip - Point{5, 1}, way * 34), view(grip + Point{9, 2}, way * 48)}), 7.5, 8.5,
             cream);
}

void drawSteering(Canvas& canvas, const View& view) {
    drawForkSide(canvas, view, 1);
    drawTube(canvas, view(polyline({{24, -142}, {30, -180}})), 13, 10, brass);
    drawLamp(canvas, view);
    canvas.at({view({22, -122})}, [&] {
        canvas.piece(path("M -11 -12 L 11 -12 C 12 4 6 11 0 15 C -6 11 -12 4 -11 -12 Z").exact(), gold, {.lift = 1});
        canvas.at({}, 0, .8, [&] { drawAcornCrest(canvas, wine); });
    });
}

void drawTurnedWheel(Canvas& canvas, const View& view, Point hub, double radius, double turn, void (*draw)(Canvas&)) {
    const double halfTread = 3 + radius / 35;
    const Shape round = circle(hub, radius - 4.5).exact();
    // The tyre's breadth is built by sweeping its circle across the tread. Strokes 7 wide lie at
    // most 2 apart, so no gap shows.
    for (double across = -halfTread; across < halfTread; across += 2) canvas.stroke(view(round, across), soot, 7);
    if (view.side > .1) {
        canvas.at({.at = view(hub, halfTread), .stretch = {view.side, 1}}, [&] {
            // The turn sits inside the stretch: the wheel spins as a true circle and is squashed
            // afterwards. The other way round, the oval itself would spin.
            canvas.at({{}, turn}, [&] { draw(canvas); });
        });
    }
    // Tread marks fill the arc around 180 degrees, 9 apart on the front wheel and 31.5 on one of
    // radius 40, which is the same distance along the rim. `turn` shifts them by a thirtieth of
    // itself: 120 starts them at 104, and 240 at 108.
    for (double angle = 100 + std::fmod(turn / 30, 9); angle < 260; angle += 9 * wheelRadius / radius) {
        const Point tread = hub + polar(radius - 3, angle);
        canvas.line(curve({view(tread, -halfTread), view(tread + Point{0, 3}), view(tread, halfTread)}), steel, 2.2);
    }
    canvas.line(view(arc(hub, radius - 3, 130, 250), -halfTread), silver, 2.4, .8);
}

}  // namespace

void drawFrontWheel(Canvas& canvas) {
    constexpr int spokes = 12;
    for (int k = 0; k < spokes; ++k) {
        canvas.at({{}, 360. * k / spokes}, [&] {
            drawWire(canvas, path("M 127 -15 C 116 -17 116 -4 104 0 C 116 4 116 17 127 15"), 1.6, gold);
            drawWire(canvas, path("M 14 0 L 128 0"), 2, enamel);
            if (k % 3 == 0) drawWire(canvas, oval({70, 0}, 5, 2), 4, cream);
        });
    }
    drawTyre(canvas, wheelRadius - .5, 9);
    drawGear(canvas, {}, 21, butter);
    // Crank and pedal turn with the wheel. The dial has a radius of 128 and covers them, so they
    // show where it is left out.
    canvas.cut(strip(polyline({{}, {26, 30}}), 8, 6), steel, .8);
    canvas.cut(box(14, 26, 24, 8, 3), cocoa, .8);
    rivet(canvas, {}, 7, silver);
}

void drawBackWheel(Canvas& canvas) {
    for (int k = 0; k < 6; ++k) drawWire(canvas, path("M 4 0 Q 18 -7 31 0").rotated(60 * k), 2.4, enamel);
    drawTyre(canvas, 39.5, 6.5);
    canvas.flat(circle({}, 8).exact(), brass);
}

void drawDial(Canvas& canvas) {
    constexpr const char* hours[] = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    const Shape face = circle({}, 121).exact();
    canvas.cut(circle({}, 128).exact(), brass, 0);
    canvas.stroke(circle({}, 127.4).exact(), bronze, 1.4);
    canvas.dashes(circle({}, 124.2).exact(), butter, 2.6, .5, 6);
    canvas.cut(face, cream, 0);
    canvas.rim(face, biscuit, 16, .7, {});
    for (const double radius : {108., 116.}) canvas.stroke(circle({}, radius).exact(), cocoa, 1);
    // Mark and numeral are drawn at the top of a canvas turned by 6 degrees a minute: minute 35 is
    // turned by 210 and takes `hours[7]`, VII. The list must therefore begin with XII.
    for (int minute = 0; minute < 60; ++minute) {
        canvas.at({{}, 6. * minute}, [&] {
            canvas.stroke(polyline({{0, -108}, {0, -116}}).exact(), cocoa, minute % 5 ? 1 : 3.4);
            if (minute % 5) return;
            canvas.flat(lettering(hours[minute / 5], {0, -89}, {.size = 27, .face = Face::Black, .fit = 35}),
                        minute % 15 ? ink : velvet);
        });
    }
    drawDayAndNight(canvas);
}

void drawHand(Canvas& canvas) {
    const Shape hand =
        path("M -3.4 24 L -2.6 -62 C -16 -66 -12 -80 -5 -88 L 0 -110 L 5 -88 C 12 -80 16 -66 2.6 -62 L 3.4 24 Z")
            .exact();
    // Joined before it is outlined, since stroking the three parts one by one would leave ink
    // where they overlap.
    const Shape whole = hand.with(circle({}, 10)).with(circle({0, 27}, 7)).exact();
    canvas.stroke(whole, ink, 3);
    canvas.flat(whole, gold);
    canvas.within(box(0, -120, 20, 160).exact(), [&] { canvas.flat(whole, orange, .6); });
    canvas.flat(oval({0, -74}, 3.6, 5.4).exact(), ink);
    canvas.flat(circle({}, 5.5).exact(), bronze);
}

void drawFrame(Canvas& canvas) {
    drawBackbone(canvas, {});
    drawSteering(canvas, {});
}

void drawWhole(Canvas& canvas, const Setting& setting) {
    // Painted from back to front: the dial hides the hub, the hands lie on the dial, and the frame
    // comes last so that the fork passes over them all.
    canvas.at({{}, setting.wheels}, [&] { drawFrontWheel(canvas); });
    canvas.at({backHub, setting.wheels * 1.25}, [&] { drawBackWheel(canvas); });
    if (setting.dial) {
        drawDial(canvas);
        canvas.at({{}, setting.firstHand}, [&] { drawHand(canvas); });
        canvas.at({.turn = setting.secondHand, .mirror = true}, [&] { drawHand(canvas); });
    }
    drawFrame(canvas);
}

void drawOncoming(Canvas& canvas, double side, double pedals, const Canvas::Steps& rider) {
    const View view{side};
    // From the farthest to the nearest: back wheel, backbone, rider, cranks, far fork leg, front
    // wheel, and then the near leg with bars and lamp. `rider` draws in the machine's own
    // coordinates.
    drawTurnedWheel(canvas, view, backHub, 40, pedals, drawBackWheel);
    drawBackbone(canvas, view);
    rider();
    for (const double way : {-1., 1.}) {
        // `way` flips the radius too, which keeps the pedals half a turn apart. The cranks stand
        // 26 out from the middle plane, clear of the fork's 17.
        const Point pedal = polar(38 * way, pedals);
        drawTube(canvas, polyline({Point{}, view(Point{}, 26 * way), view(pedal, 26 * way)}), 7, 6, steel);
        drawTube(canvas, polyline({view(pedal, 30 * way), view(pedal, 50 * way)}), 10, 10, clay);
    }
    drawForkSide(canvas, view, -1);
    drawTurnedWheel(canvas, view, {}, wheelRadius, pedals, drawFrontWheel);
    drawSteering(canvas, view);
}

}  // namespace art::vedazozero
