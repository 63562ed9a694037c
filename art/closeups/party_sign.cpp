/*
 * Paints the sign in two pictures, the canyon behind and the board in front, both over the same
 * area so that they line up. The board carries a dress code set out as a sum, and below it one
 * small diagram for each fold. The diagrams take their paper and arrows from the same bow-tying
 * code, asked for the state before a fold and for the swipe that follows, so a diagram can't show
 * an arrow that belongs to another state.
 */
#include "closeups/party_sign.hpp"

#include "cast/disguise.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/bow_tying.hpp"
#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_crat_pass/canyon.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/sky.hpp"
#include "ui/item_icons.hpp"

namespace art {

using namespace palette;

namespace {

// A wide screen shows rows 0 to 576 of this at first, and rows 374 to 950 once it has been slid up.
constexpr Rect signArea{1024, 950};
// The board's axis, halfway between its edges at 60 and 952. The picture's own centre is at 512,
// so anything meant to be centred on the board has to use this.
constexpr double middle = 506;

constexpr double miniature = .258;
// The centre of the first diagram. With the pitch of 278, the second column falls on 506, the
// board's axis.
constexpr Point firstFold{228, 574};
constexpr Point foldPitch{278, 176};

void drawBackground(Canvas& c) {
    drawSky(c, signArea.grown(8), {.horizon = 620});
    c.at({-190, -330}, 0, 1.68, [&] { pass::drawCanyon(c); });
    // Veils sky and canyon alike, so it has to come last.
    c.fill(dusk, .35);
}

void drawBoard(Canvas& c) {
    // The posts start at y 880, above the board's lower edge at 922, and are drawn first so that
    // the board hides their tops.
    c.bothSides(middle, [&] {
        wood(c, polygon({{170, 880}, {226, 880}, {216, 960}, {158, 960}}), walnut, {.turn = 90});
    });
    const Shape board = path("M 62 922 L 60 84 Q 230 84 320 44 Q 506 -22 692 44 Q 782 84 952 84 L 950 922 Z");
    const Shape face = path("M 82 902 L 80 104 Q 236 104 328 63 Q 506 0 684 63 Q 776 104 932 104 L 930 902 Z");
    c.piece(board, gold, {.shade = rust, .lift = 8});
    // Only the gold border gets this grain. The cream face is cut out of the shape here and
    // painted next.
    woodGrain(c, board.without(face), bronze, {.turn = 90, .alpha = .4});
    c.cut(face, cream, 0);
    c.rim(face, biscuit, 16, .7, {-.5, -.8});
    drawFairyLights(c, path("M 70 92 Q 233 92 324 50 Q 506 -14 688 50 Q 779 92 942 92"), 1.15);
}

void drawRequirement(Canvas& c, Point centre, const std::string& name, double size, const Drawing& draw) {
    c.piece(scalloped(oval(centre, 108, 72), 6, 22), mint, {.shade = teal, .strength = .45});
    c.at(centre, 0, size, [&] { draw(c); });
    c.flat(lettering(name, centre + Point{0, 104}, {.size = 25, .face = Face::Black, .tracking = 1}).exact(), cocoa);
}

/// A guest who will be let in.
void drawModel(Canvas& c) {
    SquirrelPose pose = squirrel::facingFront();
    pose.face = squirrel::smug;
    pose.face.gaze = {};
    drawSquirrelShadow(c, pose);
    drawSquirrel(c, pose, {.helmet = false});
    // Tie and mustache go on after the squirrel, since they lie over his fur.
    c.at({-4, -58}, 0, .72, [&] { drawBowTie(c); });
    c.at({-4, -77}, 0, .88, [&] { drawMustache(c); });
}

void drawDressCode(Canvas& c) {
    c.at({middle, 68}, 0, 1.6, [&] { drawAcornCrest(c, brass); });
    c.cut(lettering("DRESS CODE", {middle, 126}, {.size = 60, .face = Face::Black, .tracking = 3, .jitter = .25}),
          velvet, 1.5);
    drawRequirement(c, {222, 256}, "MUSTACHE", 3, drawMustache);
    c.flat(lettering("Old families keep one at home.", {250, 386}, {.size = 19, .face = Face::MediumItalic}).exact(),
           velvet);
    // The plus sign at 371 is exactly halfway between the mustache at 222 and this at 520. Moving
    // one of them calls for moving the sign.
    drawRequirement(c, {middle + 14, 256}, "BOW TIE", 3.3, drawBowTie);
    for (const auto& [sign, x] : {std::pair{"+", 371}, {"=", 672}})
        c.cut(lettering(sign, {x, 256}, {.size = 72, .face = Face::Black}), red, 1.5);
    c.at({826, 338}, 0, 1.32, [&] { drawModel(c); });
    c.flat(lettering("COME IN", {812, 360}, {.size = 25, .face = Face::Black, .tracking = 1}).exact(), pine);
}

void drawFoldingHeading(Canvas& c) {
    const Shape band = box(81, 404, 850, 68);
    c.piece(band, velvet, {.strength = .4});
    c.cut(lettering("No bow tie? Fold your own.", {middle + 36, 438}, {.size = 34, .face = Face::Black}).exact(), cream,
          1);
    c.at({240, 438}, -6, 1, [&] { drawToiletRoll(c); });
    c.bothSides(middle, [&] { c.cut(arrow(48, 18, 42).rotated(90).moved({132, 415}), gold); });
}

/// The whole screen in small, as it looks before this fold, so that the dot shows where on it to start.
void drawFold(Canvas& c, int fold) {
    const Rect screen = Rect::around({}, bow::view.width * miniature, bow::view.height * miniature);
    // Brings the view's centre to (0, 0) and shrinks everything about it: a point 100 to the right
    // of that centre lands 25.8 to the right. The paper and the start of the swipe both go through
    // it, which keeps the dot on the right spot.
    const Placement shrunk{bow::view.centre() * -miniature, 0, miniature};
    c.piece(box(screen, 8), pine, {.shade = spruce, .strength = .5});
    c.stroke(box(screen.grown(-3), 6).exact(), jade, 1.2, .8);
    c.dashes(polyline({screen.at(.5, 0), screen.at(.5, 1)}).exact(), jade, 1, 3, 4, .6);
    c.dashes(polyline({screen.at(0, .5), screen.at(1, .5)}).exact(), jade, 1, 3, 4, .6);
    c.within(box(screen, 8), [&] { c.at(shrunk, [&] { bow::drawPaper(c, fold); }); });

    const bow::Swipe swipe = bow::nextSwipe(fold);
    // True for headings such as 0 and 180, false for 90 or a slant. Level arrows get 104 of
    // length, the others 80.
    const bool level = std::fmod(swipe.heading, 180) == 0;
    // Only the position is shrunk. The arrow itself keeps a scale of 1, or it would be too small
    // to read.
    c.at(shrunk(swipe.start), swipe.heading, 1, [&] {
        outlined(c, ink, 2, [&] { c.flat(arrow(level ? 104 : 80, 7, 24).with(circle({}, 9)).exact(), gold); });
        c.flat(circle({}, 4).exact(), ink);
    });

    // Lies 16 and 12 inside the corner with a radius of 20, so the badge overhangs the screen's
    // edge. That is why it is drawn outside the clip.
    const Point badge = screen.topLeft() + Point{16, 12};
    c.piece(circle(badge, 20), red, {.strength = .4});
    c.flat(lettering(std::to_string(fold + 1), badge, {.size = 27, .face = Face::Black}).exact(), snow);
}

void drawSign(Canvas& c) {
    drawBoard(c);
    drawDressCode(c);
    drawFoldingHeading(c);
    for (int fold = 0; fold < bow::foldCount; ++fold) {
        // Three to a row, filled from the left. Fold 4 is in column 1 of row 1, at (506, 750), and
        // its badge says 5.
        const int row = fold / 3;
        c.at({.at = firstFold + Point{fold % 3 * foldPitch.x, row * foldPitch.y}}, [&] { drawFold(c, fold); });
    }
    c.flat(lettering("Start on the dot. Follow the arrow. Look splendid.", {middle - 34, 864}, {.size = 24}).exact(),
           cocoa);
    c.at({836, 864}, -8, 1.5, [&] { drawBowTie(c); });
}

}  // namespace

void addPartySign(Cookbook& cookbook) {
    cookbook.add(
        "closeups/party_sign",
        [](Tray& tray) {
            const std::string stem = "images/rooms/ext_crat_pass/CPass_Sign";
            // The backdrop fills its area and can be a JPEG. The sign needs a PNG, because the
            // canyon has to show around the board.
            savePictures(tray, {{stem + "BG.jpg", signArea, drawBackground}, {stem + ".png", signArea, drawSign}});
        },
        3);
}

}  // namespace art
