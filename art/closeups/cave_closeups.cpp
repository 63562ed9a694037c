/*
 * Paints the pictures for two closeups and registers a recipe for each. For the treat box, one
 * backdrop is painted once and stamped under seven drawings that differ only in the flap. The
 * prize packet is drawn around its own origin, so the same drawing serves small in the box and
 * large in the closeup. The portrait needs no work here beyond its file name and area.
 */
#include "closeups/cave_closeups.hpp"

#include "cast/ancestor.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/dog_tag.hpp"
#include "cast/treat_box.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect screen{1024, 768};
constexpr Rect prizeInBox{301, 361, 140, 96};
constexpr Rect prizeCloseup = Rect::around({}, 404, 490);

void drawBackdrop(Canvas& c) {
    const Shape all = box(screen.grown(8));
    strata(c, all, {0x3f2a3a, 0x553440, cocoa, 0x4a2c3c}, {.pitch = 120, .turn = -4});
    // The x coordinate doubles as the turn, so each bone lies differently: 900 comes to 180
    // degrees, and 936 to 216.
    for (const Point buried : {Point{110, 330}, {900, 250}, {936, 470}})
        c.at(buried, buried.x, 1, [&] { c.piece(motif::bone(120), biscuit); });
    for (const char* root :
         {"M 60 -10 C 110 60 40 110 96 220", "M 150 -10 C 130 40 180 70 160 130", "M 850 -10 C 820 50 880 90 846 160"})
        c.piece(strip(path(root), 24, 2), oak, {.lift = 6});
    c.glow({480, 330}, 620, 560, rust, .5);
    // The rim comes before the boards and what lies on them, so it touches only the wall behind.
    c.rim(all, peat, 170, .8, {0, 0});
    boards(c, box(-8, 640, 1040, 140), oak, {.pitch = 48, .lift = 5});
    const Shape doily = scalloped(oval({516, 716}, 400, 58), 10, 36);
    c.piece(doily, cream, {.shade = rose, .strength = .4});
    c.dashes(oval({516, 716}, 384, 50), oak, 6, .5, 16);
    c.haze(polygon({{760, 80}, {860, 130}, {880, 690}, {760, 736}, {250, 740}}), peat, 20, .65);
    c.at({140, 700}, -14, 1, [&] { drawTreat(c, 110, ginger); });
    for (const Point crumb : Dice(2).scatter({820, 690, 150, 60}, 10)) c.cut(oval(crumb, 5, 3.5, .7), biscuit);
}

/// A sealed packet, 360 x 440.
void drawPrizePacket(Canvas& c) {
    // One trip round the packet: end -1 runs along the top to the right and down that side, end 1
    // back along the bottom and up the left. Odd teeth are 13 shorter; teeth 0 and 24 are even, so
    // the corners keep the full 180 by 220.
    Shape::Contour edge;
    for (const double end : {-1, 1}) {
        for (int tooth = 0; tooth <= 24; ++tooth)
            edge.emplace_back(end * (180 - 15 * tooth), end * (220 - tooth % 2 * 13));
        edge.emplace_back(end * -168, end * 150);
        edge.emplace_back(end * -168, end * -150);
    }
    const Shape packet = polygon(edge);
    c.piece(packet, mint, {.shade = teal, .lift = 5});
    c.within(packet, [&] {
        for (int k = 0; k < 12; ++k)
            c.flat(polygon({{}, {320, -40}, {320, 40}}).rotated(k * 30).moved({0, 30}), snow, .35);
        for (const double y : {-226, 176}) {
            const Shape seal = box(-190, y, 380, 50);
            c.piece(seal, teal);
            stripes(c, seal, mint, {.pitch = 10, .turn = 90, .alpha = .5});
        }
        c.flat(lettering("YOU WIN!", {0, -142}, {.size = 46, .face = Face::Black, .jitter = .8}), red);
        c.at({0, 44}, 8, 2.3, [&] { drawDogTag(c); });
        c.line("M -150 -90 Q -160 20 -146 140 M 148 -100 Q 156 -60 152 -10", white, 9, .8);
    });
    for (const Point glint : {Point{-92, -28}, {124, 126}}) c.flat(star(glint, 26, 5, 4).exact(), white);
}

void bakeTreatBox(Tray& tray) {
    const std::string folder = "images/overlays/treat_box/";
    // The pictures hold a reference to this canvas, so they must be saved before the function
    // returns.
    const Canvas backdrop = painted(screen, drawBackdrop);
    std::vector<Picture> pictures{
        {folder + "Cave_Prize.png", prizeInBox,
         [](Canvas& c) {
             // Scaled and stretched, the packet is about 78 wide and 127 long; turned almost on
             // its side it takes up some 135 by 91, just within prizeInBox.
             c.at({.at = prizeInBox.centre(), .turn = -84, .scale = .226, .stretch = {.96, 1.28}},
                  [&] { drawPrizePacket(c); });
         }},
        {folder + "Cave_PrizeCloseup.png", prizeCloseup, [](Canvas& c) {
             c.at({-3, -3}, -3, 1, [&] { drawPrizePacket(c); });
         }}};
    int number = 0;
    for (const double flap : {0, 22, 44, 66, 102, 136, 172}) {
        pictures.push_back(
            {folder + "TreatBox0" + std::to_string(++number) + ".jpg", screen, [&backdrop, flap](Canvas& c) {
                 c.stamp(backdrop);
                 drawTreatBox(c, flap);
             }});
    }
    savePictures(tray, pictures);
}

}  // namespace

void addCaveCloseups(Cookbook& cookbook) {
    cookbook.add("closeups/treat_box", bakeTreatBox, 4);
    cookbook.add("closeups/regal_portrait", [](Tray& tray) {
        savePicture(tray, "images/overlays/regal_portrait/Cave_Portrait.jpg", ancestorArea, drawAncestor);
    });
}

}  // namespace art
