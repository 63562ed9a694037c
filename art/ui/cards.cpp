/*
 * Paints the info card's front, once for fingers and once for mice, then its back and the
 * anniversary card. bakeCards hands a painter for each face to the saving functions, and each
 * painter starts with drawStock and ends with the turned corner. The chosen Input travels from
 * bakeCards through drawHowToPlay and the lesson to drawPointer. Lessons draw about the middle of
 * their own window, while the other scenes use the coordinates of the card.
 */
#include "ui/cards.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/moon_boot.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"
#include "ui/card_stock.hpp"
#include "ui/controls.hpp"
#include "ui/cursors.hpp"
#include "ui/item_icons.hpp"

namespace art {

using namespace palette;

namespace {

// Where the game listens for a touch on each card's link.
constexpr Rect aboutLink = Rect::around(card::area.centre() + Point{0, 104}, 199, 60);
// Both are counted from the card's middle, (400, 300), so this one is centred on (595, 394) and
// the other on (400, 404). drawLink fills the very same rectangle, which keeps the button and the
// touch area together; the game has to agree with any change.
constexpr Rect anniversaryLink = Rect::around(card::area.centre() + Point{195, 94}, 60, 40);

// The window of one lesson, about its own middle: x from -170 to 170 and y from -69 to 69.
constexpr Rect vignette = Rect::around({}, 340, 138);
// The height at which feet and shadows rest, 13 above the window's lower edge.
constexpr double vignetteGround = 56;

enum class Input { Finger, Mouse };

void drawWords(Canvas& c, const std::string& words, Point anchor, const Type& type, Colour colour = cocoa) {
    c.flat(lettering(words, anchor, type).exact(), colour);
}

/// Its tip is on (0, 0).
void drawFinger(Canvas& c) {
    // The ring marks the touch itself. The hand is laid out with its fingertip at the origin, so
    // turning it leaves the tip inside the ring.
    c.stroke(circle({}, 11).exact(), gold, 3);
    const Shape hand = path(
        "M -5 3 C -5 -4 5 -4 5 3 L 5 16 C 9 12 13 14 13 18 C 17 15 21 17 21 21 C 25 19 28 21 28 26 "
        "Q 29 40 23 48 L 1 48 L -14 29 C -16 23 -10 22 -5 29 Z");
    outlined(c, ink, 1.6, [&] { c.piece(hand.rotated(-28).exact(), snow, {.shade = peach, .lift = 0}); });
}

void drawPointer(Canvas& c, Input input, Point place, const Drawing& cursor) {
    // A cursor points with its middle and the hand with its tip, so `place` is the spot being
    // pressed in both cases. For a finger `cursor` is ignored.
    c.at({.at = place}, [&] { input == Input::Mouse ? cursor(c) : drawFinger(c); });
}

void drawGuide(Canvas& c, Point from, double heading, double length) {
    // The arrow is turned before it is moved, so `from` stays its tail. Heading 0 is right and 90
    // is down.
    outlined(c, ink, 1.3, [&] { c.flat(arrow(length, 7, 20).rotated(heading).moved(from), gold); });
}

void drawHero(Canvas& c, double x, const PindrelPose& pose) {
    // The scale applies about the feet, so he stays on the ground if it is changed.
    c.at({x, vignetteGround}, 0, .58, [&] {
        drawPindrelShadow(c, pose);
        drawPindrel(c, pose);
    });
}

void drawWalking(Canvas& c, Input input) {
    drawEarth(c, {120, -36}, 17);
    drawHero(c, -92, pindrel::trotting(.06));
    // The prints climb towards the pointer, with every second one 8 higher, as left and right feet
    // fall: (-16, 50), (9, 38), (34, 42), (59, 30).
    for (int k = 0; k < 4; ++k)
        c.at({-16 + 25 * k, 50 - 4 * k - k % 2 * 8}, 82, 1, [&] { c.flat(motif::pawPrint(13), violet); });
    drawPointer(c, input, {100, 26}, drawWalkCursor);
}

void drawTaking(Canvas& c, Input input) {
    drawHero(c, -56, pindrel::sniffing());
    // Glow, shadow, ball: each lies over the one before. The ball's middle is 19 above the ground
    // at 56, and 19 is also its size, so change the two together.
    c.glow({44, 34}, 60, 56, gold, .8);
    c.shadow({48, vignetteGround}, 22, 4);
    c.at({.at = {44, 37}}, [&] { motif::drawBall(c, 19); });
    drawPointer(c, input, {66, 20}, drawHoverCursor);
}

void drawDragging(Canvas& c, Input input) {
    drawHero(c, -84, pindrel::lookingUp());
    // The dashes hang from 32 to 66 below this origin, so they end at y = 16, right where the
    // pointer takes hold at 20.
    c.at({30, -50}, 0, 1, [&] {
        drawLantern(c, {0, -30}, 36, .8);
        c.dashes(polyline({{0, 32}, {0, 66}}), butter, 3, .5, 4.5);
    });
    drawGuide(c, {92, -16}, 90, 62);
    // The lambda asks for arrowheads at 90 and 270 degrees only, as this thing is pulled up or
    // down.
    drawPointer(c, input, {30, 20}, [](Canvas& on) { drawDragCursor(on, 90, 180); });
}

void drawCarrying(Canvas& c, Input input) {
    PindrelPose eager = pindrel::sitting();
    eager.face = {.lids = 0, .brows = 1, .smile = 1, .mouth = .3, .tongue = .7};
    drawHero(c, -108, eager);
    // The item panel runs past the window at the top, bottom and right, and the window's clip
    // trims it. What shows reaches from 104 to 170, so the items are centred on 137.
    c.flat(box(104, -80, 80, 160), white, .8);
    c.at({137, -42}, 0, .66, [&] { outlined(c, dusk, 1.4, [&] { drawSealedEnvelope(c); }); });
    c.at({137, 2}, -8, .66, [&] { drawManualCover(c); });
    c.at({137, 48}, 0, .6, [&] { drawCog(c); });
    // The bone has left the panel and lies under the pointer, and the guide leads from it to
    // Pindrel.
    c.at({46, -14}, -24, 1, [&] { c.piece(motif::bone(58), cream); });
    drawGuide(c, {8, -10}, 180, 56);
    drawPointer(c, input, {54, -2}, drawWalkCursor);
}

void drawKey(Canvas& c, const std::string& name, const std::string& use, Point centre) {
    const Rect cap = Rect::around(centre, 58, 30);
    // The same cap, 4 lower, shows as the side of the key, so it has to be drawn before the face.
    c.cut(box(cap.moved({0, 4}), 7).exact(), iron, 1);
    c.cut(box(cap, 7).exact(), snow, 0);
    c.stroke(box(cap, 7).exact(), iron, 1.6);
    drawWords(c, name, centre, {.size = 17}, ink);
    drawWords(c, use, centre + Point{40, 2}, {.size = 18, .align = Align::Left});
}

// Runs `scene` inside the frame's clip but in the caller's coordinates, so a scene must place its
// things where the window is. Each window passes its own seed, which gives it a sky and ground of
// its own.
void drawMoonWindow(Canvas& c, Rect window, double horizon, int seed, const Canvas::Steps& scene) {
    const Shape frame = box(window, 16);
    c.cut(frame, night, 2);
    c.within(frame, [&] {
        // Sky and hills reach 10 past the window, so their ends are hidden behind the frame.
        const Rect wide = window.grown(10);
        drawSky(c, wide, {.horizon = horizon, .low = dusk, .afterglow = violet, .seed = seed});
        drawStars(c, window, seed);
        drawFoothills(c, {wide.x, horizon - 32, wide.width, 36}, violet, slate, seed);
        c.piece(ridge({wide.x, horizon + 4, wide.width, 80}, {.height = 8, .seed = 1. * seed}), dust,
                {.shade = slate, .strength = .4});
        drawPebbles(c, {wide.x, horizon + 12, wide.width, 36}, 9, {}, seed);
        scene();
    });
}

void drawHowToPlay(Canvas& c, Input input) {
    struct Lesson {
        void (*draw)(Canvas&, Input);
        std::string caption;
    };
    // Decides the verb in the captions, the pointer in the pictures and the strip at the foot. The
    // rest is the same on both cards.
    const bool mouse = input == Input::Mouse;
    const std::string press = mouse ? "Click" : "Tap";
    const Lesson lessons[] = {
        {drawWalking, press + " the ground to walk there."},
        {drawTaking, press + " things to take or try them."},
        {drawDragging, "Drag to pull, slide and turn."},
        {drawCarrying, press + " an item to look at it, or drag it\nonto Pindrel or another item."}};
    card::drawStock(c, teal);
    card::drawRibbon(c, "HOW TO PLAY", {400, 62}, 330, red);
    // Two to a row: k % 2 picks the column and k / 2 the row. k = 3 gives (220 + 360, 186 + 184) =
    // (580, 370).
    for (int k = 0; k < 4; ++k) {
        c.at({.at = {220 + k % 2 * 360, 186 + k / 2 * 184}}, [&] {
            drawMoonWindow(c, vignette, 24, k + 1, [&] { lessons[k].draw(c, input); });
            drawWords(c, lessons[k].caption, {0, 87}, {.size = 17, .fit = vignette.width});
        });
    }
    c.dashes(polyline({{56, 503}, {744, 503}}), oak, 1.5, 5, 6);
    // The foot tells how to reach the items: by key with a mouse, by a swipe with a finger.
    if (mouse) {
        drawKey(c, "Tab", "Items and settings", {170, 535});
        drawKey(c, "Esc", "Save and quit", {490, 535});
    } else {
        drawGuide(c, {130, 536}, 180, 54);
        drawWords(c, "Swipe in from the right edge for items and settings.", {148, 536},
                  {.size = 19, .align = Align::Left});
    }
    card::drawTurnedCorner(c, peach);
}

void drawLink(Canvas& c, Rect link, const std::string& label, double size) {
    c.piece(box(link, 10), teal, {.strength = .5, .lift = 2.5});
    // The letters are kept as a shape because the underline takes its width from their bounds,
    // whatever `.fit` has made of them.
    const Shape words =
        lettering(label, link.centre() - Point{0, 2}, {.size = size, .face = Face::Black, .fit = link.width - 14})
            .exact();
    const Rect extent = words.bounds();
    c.flat(words, snow);
    c.flat(box(extent.x, link.centre().y + size * .45, extent.width, 1.6).exact(), butter);
}

void drawAdvice(Canvas& c) {
    card::drawStock(c, coral);
    // The scene uses card coordinates, so the earth at (400, 492) falls inside this window, which
    // spans 462 to 554 in height.
    drawMoonWindow(c, {50, 462, 700, 92}, 520, 7, [&] {
        drawEarth(c, {400, 492}, 17);
        drawCrater(c, {470, 541}, 30);
    });
    card::drawRibbon(c, "STUCK?", {400, 72}, 250, teal);
    const std::pair<const char*, Drawing> tips[] = {
        {"Read every sign, picture and book.\nThe answers are all there.", [](Canvas& on) { drawManualCover(on); }},
        {"Two useless things may make\none useful thing.",
         [](Canvas& on) { outlined(on, dusk, 1, [&] {
                              on.at({0, 27}, 0, .45, [&] { drawMoonBoot(on); });
                          }); }},
        {"Nothing can go wrong for good,\nand the game saves itself.",
         [](Canvas& on) { on.piece(motif::bone(62).rotated(-30), ginger); }}};
    // The tips stand at 162, 238 and 314. A fourth at 390 would run into the link, whose button
    // starts at 374.
    double y = 162;
    for (const auto& [words, emblem] : tips) {
        c.at({.at = {204, y}}, [&] { emblem(c); });
        drawWords(c, words, {256, y - 13}, {.size = 21, .align = Align::Left});
        y += 76;
    }
    drawLink(c, aboutLink, "About Pindrel", 22);

    // The two figures are drawn after the window and outside its clip, so they can stand on its
    // ground and still rise above the frame.
    PindrelPose puzzled = pindrel::sitting();
    puzzled.nod = -14;
    puzzled.face = {.gaze = {.8, -.6}, .brows = .8, .worry = .9, .smile = .1};
    c.at({150, 544}, 0, .98, [&] { drawPindrel(c, puzzled); });
    c.at({112, 336}, -14, 1, [&] { c.cut(lettering("?", {}, {.size = 50, .face = Face::Black}), red); });
    c.at({.at = {630, 544}, .scale = 1.15, .mirror = true}, [&] { drawVizeruvorid(c); });
    card::drawTurnedCorner(c, mint);
}

void drawCake(Canvas& c) {
    // The cake stands on (0, 0) and is built from the plate up. The icing covers the top of the
    // sponge, and the candle's foot sinks 4 into the icing.
    c.piece(oval({0, -4}, 84, 10), silver);
    const Shape sponge = box(-66, -74, 132, 68, 10);
    c.piece(sponge, ginger);
    c.piece(scalloped(box(-68, -80, 136, 24, 10), 6, 20), gum, {.strength = .3});
    // The bones fan out, as x also sets the turn: about -23, -10 and 3 degrees.
    for (const double x : {-40, 0, 40}) c.cut(motif::bone(30).rotated(x / 3 - 10).moved({x, -28}), cream, 1);
    const Shape candle = box(-6, -128, 12, 52, 3);
    c.piece(candle, snow);
    stripes(c, candle, teal, {.pitch = 12, .turn = -30});
    c.glow({0, -144}, 90, 90, gold, .8);
    c.piece(path("M 0 -130 C -14 -136 -4 -150 2 -162 C 4 -150 14 -136 0 -130 Z"), butter, {.shade = orange, .lift = 0});
}

void drawPartyHat(Canvas& c) {
    // Drawn in the coordinates that onPindrelsHead sets up, so the brim lies well above the
    // origin. The bobble's middle is the cone's tip, (-18, -122).
    const Shape cone = path("M -20 -66 L -18 -122 L 20 -74 Q 2 -64 -20 -66 Z");
    c.piece(cone, teal);
    polkaDots(c, cone, butter, {.pitch = 12});
    c.piece(tufted(circle({-18, -122}, 5), 3, 4), red);
}

void drawAnniversary(Canvas& c) {
    card::drawStock(c, velvet);
    drawMoonWindow(c, {50, 136, 410, 418}, 484, 9, [&] {
        // The bunting is hung 10 outside the window on each side, so the clip hides its ends.
        drawBunting(c, sagging({40, 150}, {470, 160}, 40));
        PindrelPose pose = pindrel::sitting();
        pose.bowTie = true;
        pose.face = {.lids = 0, .joy = .3, .gaze = {.9, .5}, .brows = 1, .smile = 1, .mouth = .35, .tongue = .8};
        // Shadow, dog and hat all get the same pose. With another one the hat would no longer
        // follow the head.
        c.at({164, 534}, 0, 1.28, [&] {
            drawPindrelShadow(c, pose);
            drawPindrel(c, pose);
            onPindrelsHead(c, pose, [&] { drawPartyHat(c); });
        });
        c.at({352, 536}, 0, 1.05, [&] { drawCake(c); });
    });
    card::drawRibbon(c, "HAPPY ANNIVERSARY", {400, 72}, 500, red);
    // The words line up with the link, so moving the link takes the column along.
    const double column = anniversaryLink.centre().x;
    c.cut(lettering("Welcome\nback!", {column + 10, 180},
                    {.size = 46, .face = Face::Black, .leading = 1.05, .jitter = .4}),
          velvet, 1);
    drawWords(c, "It has been a while.\nSeven whiles, in dog years.\nHe kept your place warm.", {column + 14, 290},
              {.size = 19, .leading = 1.45});
    drawLink(c, anniversaryLink, "More", 17);
    c.at({.at = {668, 556}, .scale = .95, .mirror = true}, [&] { drawVizeruvorid(c, squirrel::sulking()); });
    drawWords(c, "(He was not\ninvited.)", {540, 500}, {.size = 16, .face = Face::MediumItalic});
    card::drawTurnedCorner(c, mint);
}

void bakeCards(Tray& tray) {
    const std::string stem = "images/overlays/info_card/Info_";
    // Only the first entry needs to name std::pair, as the list takes its type from there. The
    // capture copies `input`, so the painter does not lean on the loop's variable.
    for (const auto& [name, input] : {std::pair{"Front.jpg", Input::Finger}, {"Front-Desktop.jpg", Input::Mouse}})
        saveWithBlackAndWhite(tray, stem + name,
                              painted(card::area, [input = input](Canvas& c) { drawHowToPlay(c, input); }));
    saveWithBlackAndWhite(tray, stem + "Back.jpg", painted(card::area, drawAdvice));
    savePicture(tray, "images/overlays/anniversary_card/Info_Anniversary.jpg", card::area, drawAnniversary);
}

}  // namespace

void addCards(Cookbook& cookbook) {
    cookbook.add("ui/cards", bakeCards, 3);
}

}  // namespace art
