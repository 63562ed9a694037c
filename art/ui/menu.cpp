/*
 * Registers a single recipe that paints the main menu's four pictures: the title in colour, the
 * title in plain white, and two collar-shaped buttons. Both titles take their outlines from the
 * same two shape builders, so a change to the letters or paws reaches the coloured and the white
 * picture together. The collar is measured from the canvas area, which lets one function serve
 * buttons of different widths.
 */
#include "ui/menu.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect titleArea = Rect::around({}, 425, 40);

Shape titleLetters() {
    return lettering("PINDREL", {}, {.size = 52, .face = Face::Black, .tracking = 7, .jitter = .25});
}

// Only the right-hand pair is placed by hand, the smaller paw further out; mirrored() supplies the
// left-hand pair, which relies on the title being centred on x = 0.
Shape titlePaws() {
    const Shape paw = motif::pawPrint(24).rotated(70).moved({170, 5});
    const Shape trail = paw.with(motif::pawPrint(18).rotated(80).moved({199, -7}));
    return trail.with(trail.mirrored()).exact();
}

/// The letters are windows on the night outside.
void drawTitle(Canvas& c) {
    const Shape letters = titleLetters();
    c.flat(letters, navy);
    c.spray(letters, velvet, {0, -8}, {0, 22}, .9);
    c.within(letters, [&] {
        Dice dice(3);
        // The stars are scattered over the whole title area, and the clip to the letters trims
        // those that fall between them.
        for (const Point place : dice.scatter(titleArea, 110)) {
            const double size = dice.between(1, 2.8);
            c.flat(star(place, size, size * .4, 4).exact(), butter);
        }
    });
    c.flat(titlePaws(), rust);
}

void drawBuckle(Canvas& c) {
    const Shape frame = box(-13, -23, 26, 46, 8).without(box(-7.5, -17, 15, 34, 4)).exact();
    c.piece(frame, gold, {.shade = bronze, .lift = 1.2});
    c.cut(box(-12, -2, 22, 4, 2).exact(), butter, 1);
}

/// A button is one of his collars, laid out flat.
void drawCollar(Canvas& c, const std::string& word) {
    const Rect area = c.area().grown(-4);
    const double left = area.x;
    const double right = area.right();
    // A larger inset gives a smaller strap of the same form. At 3.6 the half height drops from 19
    // to 15.4 and the point draws back from right + 2 to right - 3.04, while the shoulders stay at
    // right - 16. That keeps the stitching inside the leather.
    const auto strap = [&](double inset) {
        const double half = 19 - inset;
        return rounded({{left + inset, -half},
                        {right - 16, -half},
                        {right + 2 - inset * 1.4, 0},
                        {right - 16, half},
                        {left + inset, half}},
                       8);
    };
    c.at({.at = {0, -1}}, [&] {
        c.piece(strap(0), red, {.strength = .7});
        c.dashes(strap(3.6), peach, 1, 3.5, 3, .9);
        c.at({.at = {left + 22, 0}}, [&] { drawBuckle(c); });
        rivet(c, {right - 19, 0}, 4, gold);
        c.cut(lettering(word, {6, 0}, {.size = 27, .face = Face::Black, .tracking = 2, .jitter = .3}).exact(), cream,
              1);
    });
}

}  // namespace

void addMenuPictures(Cookbook& cookbook) {
    cookbook.add("ui/menu", [](Tray& tray) {
        const std::string stem = "images/UI/main_menu/StartMenu_";
        savePictures(
            tray, {{stem + "Title.png", titleArea, drawTitle},
                   {stem + "TitleWhite.png", titleArea,
                    [](Canvas& c) {
                        c.flat(titleLetters(), white);
                        c.flat(titlePaws(), white);
                    }},
                   {stem + "Start.png", Rect::around({}, 208, 52), [](Canvas& c) { drawCollar(c, "START"); }},
                   {stem + "Continue.png", Rect::around({}, 268, 52), [](Canvas& c) { drawCollar(c, "CONTINUE"); }}});
    });
}

}  // namespace art
