/*
 * Draws three slides of the end credits, with library names written on crates, on washing and on
 * podiums. Each slide paints from back to front, sunburst and island first, title and billing
 * last, so later pieces cover earlier ones. A Credit describes one named prop, and the helpers
 * draw most props around a local origin that the canvas moves into position. Y grows downwards, so
 * things above the ground have negative heights.
 */
#include "rooms/end_credits/crew.hpp"

#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/end_credits/staging.hpp"

namespace art::credits {

using namespace palette;

namespace {

/// A name, and the place of the thing on which it is written.
struct Credit {
    const char* name;
    // Its meaning depends on the prop: the centre of a crate, the middle of a podium's top, or
    // just an x along a washing line, where y is ignored.
    Point place;
    double width;
    Colour colour;
};

void drawName(Canvas& c, const Credit& credit, Point anchor) {
    // Leaves 14 on each side of the name: a width of 140 gives it 112.
    c.flat(lettering(credit.name, anchor, {.size = 30, .face = Face::Black, .fit = credit.width - 28}).exact(), ink);
}

// The shadow comes first so that the figure covers it, and both share one placement, so they move
// and scale together.
void drawStagehand(Canvas& c, const Placement& place, const SquirrelPose& pose, Colour suit,
                   const Canvas::Steps& held = {}) {
    c.at(place, [&] {
        drawSquirrelShadow(c, pose);
        drawSquirrel(c, pose, {.suit = suit, .helmet = false}, held);
    });
}

void drawCrate(Canvas& c, const Credit& credit) {
    // The tilt comes from the width, so it's the same on each run: whole-number widths give -1, 0
    // or 1. A width of 140 leaves 2 after division by 3 and turns by 1, while 183 leaves 0 and
    // turns by -1.
    c.at(credit.place, std::fmod(credit.width, 3) - 1, 1, [&] {
        const Rect crate = Rect::around({}, credit.width, 80);
        boards(c, box(crate, 4), oak, {.pitch = 27, .lift = 3});
        c.cut(box(-credit.width / 2 + 9, -24, credit.width - 18, 48, 3), credit.colour, 1);
        drawName(c, credit, {});
    });
}

/// Hung out to dry by its top edge.
void drawWetSheet(Canvas& c, const Credit& credit, const Shape& line) {
    // Turns the sheet's x into a fraction of the line's width: -274 on a line from -376 to 376 is
    // 102 / 752, about 0.14. The line must have some width, since this divides by it.
    const double along = (credit.place.x - line.bounds().x) / line.bounds().width;
    c.at(line.pointAt(along), line.angleAt(along) * .7, 1, [&] {
        c.piece(torn(box(-credit.width / 2, 2, credit.width, 66), 1.5), credit.colour, {.strength = .3, .lift = 3});
        drawName(c, credit, {0, 39});
        // The pegs go on last, to lie over both the sheet, whose top is at 2, and the line at 0.
        c.bothSides(0, [&] { c.piece(box(credit.width / 2 - 26, -14, 10, 30, 3), clay, {.lift = 1}); });
    });
}

void drawEasel(Canvas& c) {
    c.bothSides(0, [&] { wood(c, strip(polyline({{30, -190}, {110, 0}}), 12, 12), oak, {.turn = 70}); });
    c.piece(box(-140, -176, 280, 140, 3), cream, {.strength = .3, .lift = 4});
    wood(c, box(-152, -40, 304, 13, 4), clay);
    c.flat(lettering("lettered in", {0, -152}, {.size = 23, .face = Face::MediumItalic}).exact(), ink);
    c.flat(lettering("Montserrat", {0, -114}, {.size = 39}).exact(), velvet);
    c.flat(lettering("Bebas Neue", {0, -68}, {.size = 52, .face = Face::Poster}).exact(), pine);
}

void drawPaintPot(Canvas& c, Point foot, Colour paint) {
    c.at({.at = foot}, [&] {
        // The puddle goes under the pot and the drips over it, so the order matters.
        c.flat(oval({12, 2}, 36, 6, .4), paint);
        metal(c, box(-19, -38, 38, 38, 4), silver, {.turn = 90});
        c.cut(path("M -20 -40 L 20 -40 L 20 -28 Q 12 -32 8 -18 Q 2 -10 -2 -26 Q -12 -22 -20 -30 Z"), paint, 1);
    });
}

void drawNote(Canvas& c, Point place, double turn, Colour colour) {
    c.at(place, turn, 1, [&] {
        c.cut(oval({}, 13, 10).with(path("M 8 0 L 8 -50 Q 36 -40 28 -16 Q 24 -32 13 -34 L 13 0 Z")), colour, 2);
    });
}

void drawBassDrum(Canvas& c) {
    c.shadow({0, 150}, 140, 12);
    c.bothSides(0, [&] { c.piece(strip(polyline({{80, 100}, {122, 150}}), 10, 8), silver); });
    c.piece(circle({}, 152), red, {.lift = 4});
    rivets(c, circle({}, 143), 74, 6, gold);
    c.piece(circle({}, 133), cream, {.strength = .35, .lift = 0});
    const Type small{.size = 23, .face = Face::MediumItalic};
    c.flat(lettering("instruments:", {0, -70}, small).exact(), ink);
    c.flat(lettering("MuseScore\nGeneral", {0, -20}, {.size = 40, .face = Face::Black, .leading = 1.15}).exact(),
           velvet);
    c.flat(lettering("SoundFont", {0, 72}, small).exact(), ink);
}

/// The `credit` is placed at the middle of its top.
void drawPodium(Canvas& c, const Credit& credit) {
    c.at({.at = credit.place}, [&] {
        const double half = credit.width / 2;
        c.shadow({6, 68}, half + 20, 9);
        c.piece(box(-half, 0, credit.width, 68, 5), credit.colour, {.strength = .3, .lift = 3});
        c.piece(scalloped(box(-half - 4, -2, credit.width + 8, 12, 4), 3, 14), velvet);
        drawName(c, credit, {0, 40});
    });
}

}  // namespace

void drawMachinerySlide(Canvas& c) {
    // Rows are 81 apart for crates 80 high, so they stack with a gap of about 1. They're listed,
    // and so drawn, from the bottom up.
    constexpr Credit crates[] = {{"SDL2", {-220, -30}, 140, cream},         {"SDL2_image", {-30, -28}, 224, mint},
                                 {"SDL2_ttf", {182, -30}, 183, butter},     {"OpenAL Soft", {-150, -111}, 246, blush},
                                 {"libsndfile", {90, -111}, 206, ice},      {"FFmpeg", {-166, -192}, 170, butter},
                                 {"nlohmann/json", {76, -192}, 285, cream}, {"LZ4", {-96, -273}, 122, mint},
                                 {"CLI11", {50, -273}, 139, blush}};
    drawSunburst(c, teal);
    drawIsland(c);
    for (const Credit& crate : crates) drawCrate(c, crate);
    SquirrelPose shoving = squirrel::springing();
    shoving.face = squirrel::furious;
    drawStagehand(c, {{-334, 12}, 0, 1}, shoving, azure);
    // The top row is centred on -273, so its upper edge is at -313, where this figure stands.
    drawStagehand(c, {{-10, -313}, 0, .7}, squirrel::presenting(), gum);
    drawStagehand(c, {{322, 12}, 0, 1, true}, squirrel::pompous(), jade);
    drawTitle(c, "Heavy lifting");
    drawBilling(c, "by these libraries, and all who look after them.");
}

void drawPicturesSlide(Canvas& c) {
    constexpr Credit upperSheets[] = {{"Cairo", {-274, 0}, 130, butter},
                                      {"Pango", {-122, 0}, 146, mint},
                                      {"Fontconfig", {72, 0}, 214, blush},
                                      {"libpng", {270, 0}, 150, ice}};
    constexpr Credit lowerSheets[] = {{"libjpeg-turbo", {-208, 0}, 252, cream},
                                      {"stb", {-18, 0}, 98, peach},
                                      {"libimagequant", {186, 0}, 280, butter}};
    drawSunburst(c, mauve);
    drawIsland(c);
    // The lines are 92 apart and a sheet hangs down to 68, which leaves about 24 between the upper
    // sheets and the lower line.
    const Shape upper = sagging({-376, -396}, {376, -396}, 22);
    const Shape lower = sagging({-376, -304}, {376, -304}, 24);
    c.bothSides(0, [&] { wood(c, strip(path("M 366 4 Q 382 -200 376 -414"), 15, 10), oak, {.turn = 90}); });
    c.stroke(upper, sand, 3);
    c.stroke(lower, sand, 3);
    for (const Credit& sheet : upperSheets) drawWetSheet(c, sheet, upper);
    for (const Credit& sheet : lowerSheets) drawWetSheet(c, sheet, lower);
    c.at({.at = {-10, 10}}, [&] { drawEasel(c); });
    drawStagehand(c, {{-228, 16}, 0, 1.25}, squirrel::presenting(), coral, [&] {
        c.piece(strip(polyline({{36, -58}, {58, -88}}), 4, 4), walnut);
        c.piece(strip(polyline({{57, -86}, {66, -100}}), 6, 1, 5), red);
    });
    drawHero(c, {{250, 10}, 0, .9, true}, pindrel::sitting());
    drawPaintPot(c, {-130, 32}, red);
    drawPaintPot(c, {110, 34}, teal);
    drawTitle(c, "Cut and pasted");
    drawBilling(c, "by a program, with these for scissors and glue.");
}

void drawMusicSlide(Canvas& c) {
    drawSunburst(c, cobalt);
    drawIsland(c);
    // A radius of 152 around -150 puts the drum's foot at 2 and its top at -302, just under the
    // figure placed at -300.
    c.at({.at = {0, -150}}, [&] { drawBassDrum(c); });
    drawStagehand(c, {{6, -300}, 0, .78}, squirrel::presenting(), velvet, [&] {
        c.line(polyline({{40, -64}, {78, -104}}), snow, 4);
    });
    drawPodium(c, {"FluidSynth", {-268, -54}, 212, butter});
    drawPodium(c, {"libebur128", {268, -54}, 212, mint});
    PindrelPose howling = pindrel::sitting();
    howling.nod = -38;
    howling.face = {.lids = 1, .brows = 1, .worry = .8, .smile = 0, .mouth = .8};
    drawHero(c, {{-268, -56}, 0, 1}, howling);
    drawStagehand(c, {{256, -52}, 0, 1.2, true}, squirrel::startled(), jade);

    // Dividing x by 20 tilts the notes opposite ways on the two sides: 320 turns by 16 and -320 by
    // -16. The sign of x also picks the colour.
    for (const Point note : {Point{-250, -282}, {-320, -326}, {-210, -352}, {236, -310}, {320, -272}})
        drawNote(c, note, note.x / 20, note.x < 0 ? gum : butter);
    drawTitle(c, "The band");
    drawBilling(c,
                "Samples adapted by S. Christian Collins from\nFrank Wen's Fluid and Michael Cowgill's FluidR3Mono.");
}

}  // namespace art::credits
