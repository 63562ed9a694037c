#include "rooms/ext_forest/tree_capsule.hpp"

#include "cast/capsule.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/squirrel_props.hpp"
#include "closeups/markings.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/ext_forest/trees.hpp"

// The three sheets share one clock: drawings 1 to 10 are the pull, and the fall begins at 11.

namespace art::forest {

using namespace palette;

namespace {

constexpr Rect frame = Rect::around({415, 460}, 570, 570);
constexpr int lastPull = 10;
constexpr const char* stockedCapsuleFrame = "Capsule_Stocked@2x";

/// How far the bough's end is bent below where it is at rest.
double bendAt(int drawing) {
    constexpr double unladen = -22;
    if (drawing <= lastPull) return 6. * (drawing - 1);
    return unladen + (54 - unladen) * std::cos(radians(62. * (drawing - lastPull))) *
                         std::pow(1 - progress(drawing, lastPull, 26), 2);
}

/// Takes a point of the bough at rest to where it is in a drawing.
Point bent(Point point, int drawing) {
    return point + Point{0, bendAt(drawing) * std::pow(progress(point.x, 230, 580) * 1.2, 2)};
}

void drawBough(Canvas& c, int drawing) {
    const auto bend = [&](const char* data) { return path(data).mapped([&](Point p) { return bent(p, drawing); }); };
    const auto drawTuft = [&](Point at, double turn, double size) {
        c.at(bent(at, drawing), turn + bendAt(drawing) * .4, size, [&] { drawFronds(c, {}, 40, teal); });
    };
    drawLimb(c, bend("M 340 272 Q 372 262 384 238"), 13, 5, nearBark);
    drawLimb(c, bend("M 500 280 Q 516 272 522 254"), 9, 4, nearBark);
    drawLimb(c, bend("M 214 322 C 300 262 400 262 480 278 Q 530 288 556 282"), 44, 8, nearBark);
    drawTuft({384, 240}, 20, .9);
    drawTuft({554, 282}, 76, .85);
    drawTuft({430, 276}, 168, .7);
}

/// One cloth for every state of the parachute, from a hanging rag to a sheet on the ground.
struct Canopy {
    Point crown;
    double halfWidth;
    double height;
    double turn = 0;
    double billow = 0;  ///< 0 hangs like a cone, 1 is a dome.
    double rumple = 0;
};

Canopy mix(const Canopy& from, const Canopy& to, double amount) {
    return mixMembers(from, to, amount, &Canopy::crown, &Canopy::halfWidth, &Canopy::height, &Canopy::turn,
                      &Canopy::billow, &Canopy::rumple);
}

constexpr int gores = 7;
constexpr Canopy fallenCanopy{{440, 706}, 90, 23, 0, 1, 2.6};

/// A place on the cloth, relative to its crown: `across` from -1 to 1, and `down` from 0 to 1.
Point onCloth(const Canopy& canopy, double across, double down) {
    const double swell =
        art::mix(std::sin(radians(112 * down)) * (.4 + .6 * down), std::sqrt(down * (2 - down)), canopy.billow);
    const double x = across * canopy.halfWidth * swell;
    return {x, down * canopy.height + canopy.rumple * std::sin(x * .085 + down * 3) * (1.2 - .7 * down)};
}

void drawCanopy(Canvas& c, const Canopy& canopy) {
    c.at(canopy.crown, canopy.turn, 1, [&] {
        for (const int gore : {0, 6, 1, 5, 2, 4, 3}) {
            const double left = 2. * gore / gores - 1;
            const double right = left + 2. / gores;
            Shape::Contour outline;
            for (int k = 0; k <= 14; ++k) outline.push_back(onCloth(canopy, left, k * k / 196.));
            outline.push_back(onCloth(canopy, (left + right) / 2, .92));
            for (int k = 14; k > 0; --k) outline.push_back(onCloth(canopy, right, k * k / 196.));
            c.piece(polygon(outline), gore % 2 == 0 ? red : cream, {.strength = .45, .lift = 1});
        }
        c.cut(oval({0, 1}, 6, 3), gold, .6);
    });
}

Canopy snagged(int drawing) {
    const double pull = (drawing - 1) / 9.;
    return {bent({522, 258}, drawing), 56 - 20 * pull, 90 + 20 * pull, 0, .1 - .1 * pull, 11 - 9 * pull};
}

/// Flung off the bough, it opens and swings down like a leaf; it touches the ground at 29, with its rustle.
Canopy canopyAt(int drawing) {
    if (drawing <= lastPull) return snagged(drawing);
    return keyed<Canopy>(drawing, {{lastPull, snagged(lastPull)},
                                   {13, {{520, 206}, 40, 62, 12, .6, 5}, ease::out},
                                   {16, {{500, 226}, 62, 56, 14, 1, 0}},
                                   {20, {{420, 360}, 64, 52, 16, 1, 0}},
                                   {25, {{470, 540}, 66, 50, -14, 1, 0}, ease::linear},
                                   {29, {{442, 676}, 70, 50, 0, 1, 1}, ease::linear},
                                   {33, fallenCanopy, ease::out}});
}

constexpr double capsuleScale = .74;
/// The capsule's middle and the top of its stalk, in its own coordinates.
constexpr Point capsuleMiddle{0, -100};
constexpr Point capsuleStalk{5, -180};

struct Tumble {
    Point middle;
    double turn = 0;
    double lid = 0;
};

/// It hits the ground at 14, with its sound, then bounces and rolls away to the left.
constexpr Tumble fall[] = {
    {{520, 566}, 3, 2},    {{516, 600}, 8, 8},     {{510, 640}, 12, 14},   {{500, 676}, 4, 0},
    {{446, 628}, -62, 12}, {{390, 604}, -130, 16}, {{334, 614}, -200, 12}, {{284, 658}, -280, 4},
    {{246, 660}, -360, 8}, {{214, 667}, -430, 6},  {{204, 669}, -464, 2},  {{209, 669}, -456, 0},
};

/// The middle of the handle's grip, in the capsule's own coordinates.
constexpr Point gripMiddle{0, -152};

/// High on the hull, because the pull is long and has to end on the screen. The arrow that says to pull it goes once it
/// has fallen.
void drawHandle(Canvas& c, bool isHanging) {
    if (isHanging) drawArrow(c, polyline({{0, -140}, {0, -34}}), 15);
    const Shape grip = box(Rect::around(gripMiddle, 60, 28), 12);
    c.stroke(grip, snow, 15);
    c.stroke(grip, red, 10);
}

/// The one manual, poking out from behind the hull where a dog on the meteor can see its cover.
void drawManual(Canvas& c) {
    c.at({46, -124}, 24, 1.1, [&] {
        c.cut(box(-23, -78, 52, 78, 2), snow, 2);
        c.piece(box(-27, -82, 52, 82, 3), teal, {.strength = .3});
        c.stroke(box(-27, -82, 52, 82, 3), butter, 3);
        c.flat(box(-23, -74, 44, 17, 2), cream);
        drawWords(c, "MANUAL", {-1, -65}, {.size = 11, .face = Face::Black, .fit = 41}, ink);
        c.at({-1, -41}, 0, 1, [&] { drawAcornCrest(c, gold); });
    });
}

/// The manual shows only while the capsule hangs untouched: it has been taken before the capsule can be pulled.
void drawHull(Canvas& c, const Tumble& tumble, bool stocked, bool isHanging) {
    c.at(tumble.middle, tumble.turn, capsuleScale, [&] {
        c.at({.at = -capsuleMiddle}, [&] {
            if (stocked) drawManual(c);
            drawCapsule(c, {.legs = 0, .lid = tumble.lid});
            drawHandle(c, isHanging);
        });
    });
}

/// Where the capsule hangs in a drawing of the pull, a little lower each time, and swinging at first.
Tumble hangingAt(int drawing) {
    const Canopy canopy = snagged(drawing);
    return {canopy.crown + Point{-2, canopy.height + 94 + 1.4 * drawing}, drawing == 2 ? 3. : drawing == 3 ? -3. : 0.};
}

// The pull gauge: beside the capsule, where its hull never hides them, a mark for every step of the pull below the
// handle at rest, down to the height of the meteor's top, and from there a dashed way across to the ring on it, so
// the gauge reads as the pull of a dog who stands up there, not of one on the ground. The marks count steps, not
// distance: a finger's step is longer than theirs, and runs ahead of them. The rest drawing of the parachute carries
// the empty marks, since the capsule's own rest drawing is what takes the touch, and must be no bigger than the
// capsule; the capsule's later drawings, shown only while it is pulled, carry them and fill one more for each step,
// so the marks still empty say how far there is to go.

constexpr double gaugeX = 446;
constexpr int landingStep = lastPull + 1;

Point markAt(int step) {
    const Tumble rest = hangingAt(1);
    const Point grip = rest.middle + (gripMiddle - capsuleMiddle) * capsuleScale;
    return {gaugeX, art::mix(grip.y, meteorTop.y, static_cast<double>(step) / landingStep)};
}

Shape markShape(int step) {
    return polygon({{-11, -6}, {11, -6}, {0, 7}}).scaled(.8 + .02 * step).moved(markAt(step));
}

Shape landingRing() {
    return oval(markAt(landingStep), 20, 6);
}

void drawEmptyMarks(Canvas& c) {
    // From the side of the handle, so that the marks are read as its way down.
    const Point handle = markAt(0);
    c.dashes(path("M 28 0 Q 0 0 0 20").moved(handle), cream, 2.4, 4, 4, .85);
    for (int step = 1; step <= lastPull; ++step) c.stroke(markShape(step), cream, 2.4, .85);
    const Point landing = markAt(landingStep);
    c.dashes(landingRing(), cream, 2.4, 7, 5, .85);
    // The way across carries a print like those up the meteor, so it is read as a dog's way, not the capsule's.
    const Point across{meteorTop.x - meteorTopReach - 4, meteorTop.y};
    const Point print = mix(landing, across, .55);
    c.dashes(polyline({landing + Point{24, 0}, print - Point{16, 0}}), cream, 2.4, 7, 5, .85);
    c.dashes(polyline({print + Point{16, 0}, across}), cream, 2.4, 7, 5, .85);
    c.flat(motif::pawPrint(19).rotated(-90).stretched(1.1, .66).moved(print), cream, .9);
    c.cut(star(landing + Point{0, -1}, 8, 3.5, 5), butter, 1);
}

/// The marks that the pull has passed; at its last drawing the landing lights up, since one more step brings it down.
void drawFilledMarks(Canvas& c, int drawing) {
    for (int step = 1; step < drawing; ++step) {
        c.glow(markAt(step), 16, 13, gold, .45);
        c.flat(markShape(step), butter);
    }
    if (drawing == lastPull) c.glow(markAt(landingStep), 40, 14, gold, .8);
}

void drawParachuteFrame(Canvas& c, int drawing) {
    if (drawing == 1) drawEmptyMarks(c);
    if (drawing > 30) {
        c.line("M 510 722 C 540 712 552 726 534 729 M 506 727 C 530 734 548 716 540 712", cream, 1.6,
               progress(drawing, 30, 33));
    }
    drawCanopy(c, canopyAt(drawing));
}

void drawCapsuleFrame(Canvas& c, int drawing, bool stocked) {
    if (drawing > lastPull) {
        const Tumble& tumble = fall[drawing - lastPull - 1];
        if (tumble.middle.y > 650) c.shadow({tumble.middle.x, 717}, 62, 5, .6);
        return drawHull(c, tumble, false, false);
    }
    const Canopy canopy = snagged(drawing);
    const Tumble hanging = hangingAt(drawing);
    if (drawing > 1) {
        drawFilledMarks(c, drawing);
        drawEmptyMarks(c);
    }
    const Point knot = hanging.middle + ((capsuleStalk - capsuleMiddle) * capsuleScale).rotated(hanging.turn);
    for (int seam = 0; seam <= gores; ++seam)
        c.stroke(polyline({canopy.crown + onCloth(canopy, 2. * seam / gores - 1, 1), knot}).exact(), cream, 1, .9);
    drawHull(c, hanging, stocked, true);
}

void drawEmptyCapsuleFrame(Canvas& c, int drawing) {
    drawCapsuleFrame(c, drawing, false);
}

Sheet sheetOf(const std::string& part, Rect size, std::string_view numbers, void (*draw)(Canvas&, int)) {
    Sheet sheet("TreeCapsule_" + part + "-Anim", static_cast<int>(size.width), static_cast<int>(size.height));
    sheet.add(frameNames(part, numbers), frame, [=](Canvas& c, const FrameName& f) { draw(c, f.index + 1); });
    return sheet;
}

}  // namespace

void bakeTreeCapsule(Tray& tray) {
    sheetOf("Parachute", {512, 1024}, "01 to 11, 13 to 55 odd", drawParachuteFrame).bake(tray);
    sheetOf("Branch", {2048, 1024}, "01 to 11, 13 to 41 odd", drawBough).bake(tray);
    // The last frame, by the order of names, is the one the game shows until the manual is taken.
    Sheet capsule = sheetOf("Capsule", {1024, 1024}, "01 to 11, 13 to 33 odd", drawEmptyCapsuleFrame);
    capsule.add(stockedCapsuleFrame, frame, [](Canvas& c) { drawCapsuleFrame(c, 1, true); });
    capsule.bake(tray);
}

void drawCaughtCapsule(Canvas& c) {
    drawParachuteFrame(c, 1);
    drawBough(c, 1);
    drawCapsuleFrame(c, 1, true);
}

void drawFallenCapsule(Canvas& c) {
    drawEmptyCapsuleFrame(c, 22);
}

void drawFallenCanopy(Canvas& c) {
    drawParachuteFrame(c, 33);
}

void drawEmptyBough(Canvas& c) {
    drawBough(c, 26);
}

}  // namespace art::forest
