/*
 * Bakes the cave as layers that fit back together: the lit and dark rooms, the mirror's glass, and
 * the things that change. The lit den is painted once and serves the light picture, the dark one
 * and the proof. The layers are painted in the cave's coordinates and each is saved through its
 * own Rect, so a thing and its Rect must move together. The proof stacks them as a check.
 */
#include "rooms/int_dog_cave/int_dog_cave.hpp"

#include "cast/disguise.hpp"
#include "cast/pindrel.hpp"
#include "cast/treat_box.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_dog_cave/den.hpp"

namespace art {

using namespace palette;

using namespace indoors;

namespace {

// Just wide enough for the bead, which spans x 134.5 to 153.5 and ends at y 575, 2 above the
// bottom.
constexpr Rect chainArea{134, 178, 20, 399};
constexpr Rect bulbArea{119, 177, 34, 50};
// Its centre, (870, 572), is also the centre of denMirror.
constexpr Rect mustacheArea{839, 562, 62, 20};
constexpr Point bead{144, 562};
constexpr Colour luminous = 0xc8ffb0;

void drawChain(Canvas& c) {
    c.stroke(polyline({{bead.x, 190}, bead}).exact(), bronze, 1.6);
    // The links stop 18 above the bead, at y 544, where the brass cap begins.
    for (const Point link : polyline({{bead.x, 192}, bead - Point{0, 18}}).points(7.5)) rivet(c, link, 2.8, gold);
    c.piece(path("M 141 544 H 147 L 150 553 H 138 Z").exact(), brass, {.lift = 0});
    c.piece(oval(bead, 9.5, 13).exact(), luminous, {.shade = jade, .lift = 0});
    c.flat(oval(bead - Point{2.5, 3}, 3.5, 6).exact(), white);
}

// Both states share one outline and differ in colour alone, so the bulb does not jump when one
// picture replaces the other.
void drawBulb(Canvas& c, bool lit) {
    const Shape glass =
        path("M 129 185 C 129 196 119.5 198 119.5 210 C 120 232 152 232 152.5 210 C 152.5 198 143 196 143 185 Z")
            .exact();
    c.piece(glass, lit ? snow : violet, {.shade = lit ? butter : dusk, .lift = 0});
    c.stroke(path("M 133 190 L 130 209 l 3 -4 l 3 5 l 3 -5 l 3 4 L 139 190").exact(), lit ? amber : night, 1.2);
    c.line(path("M 125 204 Q 121 212 127 220").exact(), lit ? white : lavender, 2);
    c.flat(box(128, 184, 16, 5, 2).exact(), lit ? brass : dusk);
}

/// It is laid both behind the reflection and over it, and is thin so that the reflection shows well.
void drawMirrorGlass(Canvas& c) {
    c.faded(.7, [&] {
        c.fill(ice);
        c.spray(box(denMirror.grown(4)), azure, denMirror.at(.3, .3), denMirror.at(1, 1), .55);
        for (const Rect gleam : {Rect{760, 526, 200, 16}, Rect{760, 549, 200, 5}})
            c.flat(box(gleam).rotated(-42, {850, 530}), white, .7);
    });
}

// The inner shift brings the box's corner to the origin before the outer one scales it. The scale
// comes from the width, so denTreatBox has to keep the proportions of treatBoxArea.
void drawSmallTreatBox(Canvas& c) {
    c.at(denTreatBox.topLeft(), 0, denTreatBox.width / treatBoxArea.width,
         [&] { c.at(-treatBoxArea.topLeft(), 0, 1, [&] { drawTreatBox(c); }); });
}

void drawStuckMustache(Canvas& c) {
    c.at(mustacheArea.centre() + Point{-.4, -.2}, 0, .96, [&] { drawMustache(c); });
}

void drawDarkness(Canvas& c, const Canvas& den) {
    // The den has a hole at the mirror; this slate shows through it.
    c.fill(slate);
    c.stamp(den.blackAndWhite());
    c.multiplied([&] { c.fill(dusk); });
    // Leaves 28 hundredths of the room visible. The tunnel, the glows and the arrows come later,
    // or they would be dimmed too.
    c.fill(abyss, .72);
    c.glow({1010, 620}, 170, 260, plum, .5);
    c.faded(.8, [&] { drawWayOut(c); });
    c.glow(bead, 110, 110, teal, .45);
    c.glow(bead, 40, 42, luminous, .7);
    for (const double y : {604, 620})
        c.stroke(path("M -9 0 L 0 8 L 9 0").moved({bead.x, y}), luminous, 3, y < 610 ? .6 : .3);
}

void bakeDogCave(Tray& tray) {
    const std::string folder = "images/rooms/int_dog_cave/";
    const Canvas den = painted(denArea, drawDen);
    savePictures(tray, {{folder + "Cave_Lt.png", denArea, [&](Canvas& c) { c.stamp(den); }},
                        {folder + "Cave_Dk.jpg", denArea, [&](Canvas& c) { drawDarkness(c, den); }},
                        {folder + "Cave_Mirror.png", denMirror, drawMirrorGlass},
                        {folder + "Cave_Box.png", denTreatBox, drawSmallTreatBox},
                        {folder + "Cave_Chain.png", chainArea, drawChain},
                        {folder + "Cave_BulbOn.png", bulbArea, [](Canvas& c) { drawBulb(c, true); }},
                        {folder + "Cave_BulbOff.png", bulbArea, [](Canvas& c) { drawBulb(c, false); }},
                        {"images/items/Cave_Mustache.png", mustacheArea, drawStuckMustache}});
    saveProof(tray, "int_dog_cave.png", denArea, [&](Canvas& c) {
        constexpr Point paws{718, 744};
        const Canvas glass = painted(denMirror, drawMirrorGlass);
        c.fill(black);
        // Glass, reflection, glass again, then the den, whose hole trims them to the oval.
        c.stamp(glass);
        c.at(paws + Point{50, -30}, 0, 1, [&] { drawPindrel(c); });
        c.stamp(glass, .7);
        c.stamp(den);
        for (const auto prop : {drawSmallTreatBox, drawChain, drawStuckMustache}) prop(c);
        drawBulb(c, true);
        c.at(paws, 0, 1, [&] { drawPindrel(c); });
    });
}

}  // namespace

void addDogCave(Cookbook& cookbook) {
    cookbook.add("rooms/int_dog_cave", bakeDogCave, 4);
}

}  // namespace art
