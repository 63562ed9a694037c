/*
 * Turns the things that can be carried into pictures 64 square. The drawings come mostly from the
 * cast and have sizes of their own, so bakeIcons pairs each with a Placement that scales, turns
 * and shifts it into the square. It then wraps the result in an outline and passes the whole batch
 * to savePictures. The toilet roll and the manual are drawn here, close to the size of their
 * icons.
 */
#include "ui/item_icons.hpp"

#include "cast/disguise.hpp"
#include "cast/dog_tag.hpp"
#include "cast/moon_boot.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/vedazozero.hpp"
#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

struct Icon {
    // Goes between "Icon_" and ".png" in the file's name, so "TP" becomes Icon_TP.png.
    const char* name;
    Placement placement;  ///< Brings the drawing into a square of 64 about (0, 0).
    Drawing draw;
};

void drawCanopy(Canvas& c) {
    // The cords go first, so that their ends are covered. They run up to -165, 7 behind the
    // canopy's cut edge at -158, and the pack hides the point where they meet.
    for (const double x : {-104, -56, 0, 56, 104}) c.stroke(polyline({{0, -22}, {x, -165}}), sand, 3);
    c.within(box(-130, -270, 260, 112), [&] { drawParachute(c); });
    c.piece(box(-26, -50, 52, 46, 14), orange);
}

void drawOpenCard(Canvas& c) {
    // Built from back to front: the envelope's inside, the card, the front with its dip, and the
    // seal. The dip falls to 13 in the middle, which leaves the card's word in view.
    c.cut(polygon({{-27, -3}, {0, -24}, {27, -3}, {27, 26}, {-27, 26}}).exact(), biscuit, 0);
    c.at({0, -7}, -5, 1, [&] {
        c.cut(box(-21, -19, 42, 40).exact(), plum.darker(.3), 1);
        c.stroke(box(-18, -16, 36, 36).exact(), gold, 1.2);
        c.flat(lettering("NOT", {0, -4}, {.size = 14, .face = Face::Black}).exact(), cream);
    });
    c.piece(polygon({{-27, -3}, {0, 13}, {27, -3}, {27, 26}, {-27, 26}}).exact(), parchment,
            {.shade = biscuit, .lift = 1});
    c.piece(scalloped(circle({0, 16}, 5.5), 1, 5).exact(), red, {.lift = .6});
}

void drawClockDial(Canvas& c) {
    vedazozero::drawDial(c);
    // The same hand twice, a third of a turn apart.
    for (const double turn : {0, 120}) c.at({}, turn, 1, [&] { vedazozero::drawHand(c); });
}

void bakeIcons(Tray& tray) {
    // The scales run from .228 for the dial to 1.1 for the bow tie. TP has an empty Placement
    // because its drawing already lies within 28 of the middle.
    const Icon icons[] = {
        {"MoonBoot", {{-1, 28}, 0, .47}, [](Canvas& c) { drawMoonBoot(c); }},
        {"Gum", {{0, 0}, 0, 1.05}, drawGumWad},
        {"Mustache", {{0, 0}, -14, .96}, drawMustache},
        {"Parachute", {{0, 30}, 0, .235}, drawCanopy},
        {"Gumstache", {{0, -2}, -10, .95}, drawGumstache},
        {"Paraboot", {{5, 28}, 0, .47}, [](Canvas& c) { drawParaboot(c); }},
        {"UnInviteOpen", {{0, 1}, 0, 1.03}, drawOpenCard},
        {"UnInviteClosed", {{0, 0}, -9, .97}, drawSealedEnvelope},
        {"BowTie", {{0, 0}, -10, 1.1}, drawBowTie},
        {"Tag", {{-1, 3}, 10, .46}, drawDogTag},
        {"TP", {}, drawToiletRoll},
        {"Manual", {{0, 0}, -7, 1}, drawManualCover},
        {"Dial", {{0, 0}, 0, .228}, drawClockDial},
        {"Remote", {{0, -1}, 10, .94}, [](Canvas& c) { drawRemote(c); }},
    };
    std::vector<Picture> pictures;
    // Each painter refers to its entry in `icons` and holds no copy, so the table must live until
    // savePictures is done. The outline is put on outside the placement, so it stays 1.1 wide
    // however much the thing itself is scaled.
    for (const Icon& icon : icons) {
        // Half of these things are white, and so is the panel on which they are shown.
        pictures.push_back(
            {"images/inv_icons/Icon_" + std::string(icon.name) + ".png", Rect::around({}, 64, 64),
             [&](Canvas& c) { outlined(c, dusk, 1.1, [&] { c.at(icon.placement, [&] { icon.draw(c); }); }); }});
    }
    savePictures(tray, pictures);
}

}  // namespace

void drawToiletRoll(Canvas& c) {
    c.cut(oval({-17, -9}, 10, 18).exact(), lilac, 0);
    // The sheet comes off the top of the roll at -27 and hangs down to a torn edge. It is painted
    // after the roll's end, so that it lies over it.
    const Shape sheet =
        path(
            "M -17 -27 L 14 -27 C 28 -27 27 -4 26 8 Q 25 18 28 25 L 22 28 L 17 25 L 11 28 L 6 25 L 0 28 L -5 25 "
            "C -9 10 -2 -24 -17 -27 Z")
            .exact();
    c.flat(box(-17, -10, 20, 19).exact(), lavender);
    c.piece(oval({-17, -9}, 10, 18).exact(), cream, {.strength = .3, .lift = 0});
    c.stroke(oval({-17, -9}, 7, 13).exact(), biscuit, .8);
    c.flat(oval({-17, -9}, 4, 7.5).exact(), walnut);
    c.piece(sheet, snow, {.shade = lavender, .strength = .35, .lift = 1});
    c.dashes(polyline({{-5, 2}, {26, 2}}).exact(), mauve, .9, 1.5, 2.2);
    // One star with four dots for each of the two sheets, above and below the perforation at y =
    // 2.
    for (const Point middle : {Point{9, -12}, {10, 14}}) {
        c.flat(star(middle, 6.5, 3).exact(), coral);
        for (const Point corner : {Point{-10, -7}, {10, -7}, {-10, 7}, {10, 7}})
            c.flat(circle(middle + corner, 1.8).exact(), red);
    }
}

void drawManualCover(Canvas& c) {
    c.cut(box(-20, -23, 43, 50, 3).exact(), spruce, 0);
    c.cut(box(-18, -22, 39, 46.5, 2).exact(), cream, 0);
    // The bookmark lies between pages and cover: drawn before the cover, which ends at 21 and
    // hides its top, so only the notched end hangs out.
    c.flat(polygon({{6, 18}, {12, 18}, {12, 30}, {9, 27}, {6, 30}}).exact(), red);
    c.piece(box(-22, -27, 41, 48, 3).exact(), teal, {.lift = .8});
    c.flat(box(-22, -27, 6, 50, 2).exact(), pine);
    c.stroke(box(-12.5, -23, 28, 40, 2).exact(), butter, 1);
    // Crest and title are centred on 1.5, the middle of the gilt frame rather than of the cover,
    // since the spine takes up the left side.
    c.at({1.5, -8}, 0, 1.15, [&] { drawAcornCrest(c, gold); });
    c.flat(lettering("MANUAL", {1.5, 10}, {.size = 7, .face = Face::Black, .fit = 25}).exact(), cream);
}

void addItemIcons(Cookbook& cookbook) {
    cookbook.add("ui/item_icons", bakeIcons);
}

}  // namespace art
