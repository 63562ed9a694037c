/*
 * Paints the two advice slides and registers them as one recipe. Each slide first calls drawPage
 * for the paper, the paw trails, the window with its landscape and the two lines of text, then
 * sets its own figures on top. The clip to the window ends inside drawPage, so those figures are
 * free to overlap the frame. Their feet are set from the shared ground height.
 */
#include "ui/tone_slides.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

// Centre of the window; the frame, the clip and the rim are all built round it.
constexpr Point porthole{512, 326};
// The height at which the figures stand. It has to stay on the plain, which begins at 396, and
// above the window's lowest point at 522.
constexpr double ground = 456;

/// An oval window on the Moon, between two trails of paw prints, with its advice beneath.
void drawPage(Canvas& c, const std::string& advice, const std::string& aside) {
    c.fill(cream);
    for (const Shape& trail : {path("M 60 800 C 170 600 20 420 90 260 C 130 160 220 90 330 -20"),
                               path("M 760 790 C 920 700 990 560 940 400 C 900 260 980 120 900 -20")}) {
        constexpr int paces = 15;
        for (int pace = 0; pace < paces; ++pace) {
            // The half pace keeps prints off the very ends of the trail: the first falls at t =
            // .033 and the last at .967.
            const double t = (pace + .5) / paces;
            c.at(trail.pointAt(t), trail.angleAt(t) + 90, 1, [&] {
                // Even paces land 15 to one side of the line and odd paces 15 to the other, like a
                // left and a right foot.
                c.flat(motif::pawPrint(30).moved({pace % 2 * 30 - 15, 0}), sand);
            });
        }
    }
    const Shape window = oval(porthole, 330, 196);
    // The frame is a whole oval, 12 larger each way than the window. The landscape is painted over
    // its middle, and what remains is the gold border.
    c.cut(scalloped(oval(porthole, 342, 208), 8, 34), gold, 3);
    c.within(window, [&] {
        drawSky(c, window.bounds().grown(8), {.horizon = 396, .seed = 6});
        drawFoothills(c, {170, 336, 690, 70}, violet, mauve, 3);
        // The plain starts at 396, ten above the foot of the hills at 406, so no sky shows through
        // the join.
        drawPlain(c, {170, 396, 690, 134});
    });
    c.rim(window, night, 9, .5, {-.4, -.9});
    c.cut(lettering(advice, {512, 588}, {.size = 52, .face = Face::Black, .jitter = .4}), velvet, 1.5);
    c.flat(lettering(aside, {512, 640}, {.size = 22, .face = Face::MediumItalic}).exact(), cocoa);
}

// The origin is the foot of the stem, so callers can plant a flower simply by giving a point on
// the ground. The glow comes before the petals and stays behind them.
void drawMoonFlower(Canvas& c, Colour petals) {
    c.line("M 0 0 C 8 -20 4 -40 -6 -58", teal, 5);
    c.piece(strip(path("M 3 -12 Q 16 -18 24 -34"), 2, 1, 10), jade, {.lift = 1});
    c.glow({-8, -64}, 46, 46, butter, .5);
    c.piece(scalloped(circle({-8, -64}, 12), 8, 12), petals, {.strength = .3, .lift = 1});
    c.piece(circle({-8, -64}, 6.5), gold, {.lift = 1});
}

/// Well in the lead, and dressed for the climate.
void drawSnail(Canvas& c) {
    c.line("M -120 2 Q -70 -4 -24 0", snow, 3, .7);
    c.shadow({4, 0}, 34, 4);
    // Stalks and eyes are drawn before the body, which then covers the place where the stalks join
    // it.
    for (const Point eye : {Point{24, -44}, {35, -42}}) {
        c.line(polyline({{27, -24}, eye}), peach, 3);
        c.cut(circle(eye, 4.4).exact(), snow, .5);
        c.flat(circle(eye + Point{-1.4, .4}, 2).exact(), ink);
    }
    c.piece(path("M -32 0 Q -10 -12 16 -12 C 16 -34 38 -34 37 -16 Q 36 0 20 0 Z"), peach, {.lift = 1});
    c.line("M 27 -19 Q 31 -15 35 -20", cocoa, 1.3);
    c.piece(circle({-5, -24}, 19), coral);
    c.line("M -5 -24 C 1 -28 3 -17 -5 -16 C -17 -17 -15 -34 -4 -35 C 10 -35 14 -16 4 -8", butter, 2.6);
    // The helmet is a thin tint and an outline over the finished head. Its radius of 20 takes in
    // both eyes, so moving either eye far means moving the helmet as well.
    c.flat(circle({30, -33}, 20), ice, .2);
    c.stroke(circle({30, -33}, 20), ice, 1.3, .9);
}

void drawTakeYourTime(Canvas& c) {
    drawPage(c, "Take your time", "Sniff at everything. The Moon isn't going anywhere.");
    // Nothing trims the Earth here, so its position and size must keep it within the oval.
    drawEarth(c, {660, 226}, 40);
    PindrelPose pose = pindrel::sniffing();
    pose.nod = 20;
    pose.face = {.lids = 1, .joy = .8, .brows = 1, .smile = 1};
    c.at({428, ground}, 0, 1.55, [&] {
        drawPindrelShadow(c, pose);
        drawPindrel(c, pose);
    });
    c.at({.at = {640, ground - 14}, .turn = 10, .scale = .7, .mirror = true}, [&] { drawMoonFlower(c, ice); });
    c.at({614, ground}, 0, 1.15, [&] { drawMoonFlower(c, gum); });
    c.at({716, ground - 16}, -4, 1.05, [&] { drawSnail(c); });
}

// Drawn in the space of the dog's head, for use inside onPindrelsHead.
void drawHeadphones(Canvas& c) {
    c.piece(strip(path("M -24 -44 C -30 -72 -16 -86 2 -80"), 8, 7), soot);
    c.piece(oval({-24, -30}, 21, 24), soot);
    c.piece(oval({-26, -30}, 16, 19), teal);
    c.cut(star({-26, -30}, 9, 4).exact(), gold, .8);
}

void drawNote(Canvas& c, Colour colour, bool pair) {
    // The stem's outer edge is at x = 8.6. The second note of a pair is shifted by (24, -5), which
    // puts its edge at 32.6, and the beam's corners are set to match; a change to the shift needs
    // a new beam.
    const Shape quaver = oval({}, 9, 6.5).rotated(-20).with(box(5, -32, 3.6, 31));
    const Shape top = pair ? quaver.moved({24, -5}).with(polygon({{5, -33}, {32.6, -38}, {32.6, -29}, {5, -24}}))
                           : path("M 6 -33 C 12 -26 24 -24 19 -9 C 18 -18 13 -20 6 -22 Z");
    c.cut(quaver.with(top), colour);
}

void drawSoundOn(Canvas& c) {
    drawPage(c, "Turn the sound on", "It is best with both ears up.");
    const Shape tune = path("M 560 262 C 620 200 680 290 770 262");
    const Colour colours[] = {gold, gum, mint, butter};
    // Notes sit along the tune at .1, .38, .66 and .94, tilted by turns -12 and 10. The first and
    // third are pairs.
    for (int k = 0; k < 4; ++k)
        c.at(tune.pointAt(.1 + k * .28), k % 2 * 22 - 12, 1.1, [&] { drawNote(c, colours[k], k % 2 == 0); });
    c.at({290, 280}, -14, 1.1, [&] { drawNote(c, ice, true); });

    PindrelPose pose = pindrel::sitting();
    pose.nod = -24;
    pose.tail = 0;
    pose.face = {.lids = 1, .joy = 1, .brows = 1, .smile = 1, .mouth = .6};
    pose.farFore = {{46, -26}, 30};
    c.at({430, ground}, 0, 1.5, [&] {
        drawPindrelShadow(c, pose);
        drawPindrel(c, pose);
        // This must be given the same pose as the dog and lie within the same placement, or the
        // headphones would part from his nodding head.
        onPindrelsHead(c, pose, [&] { drawHeadphones(c); });
    });
    SquirrelPose dancer = squirrel::presenting();
    dancer.face = squirrel::serene;
    c.at({.at = {650, ground - 4}, .scale = 1.05, .mirror = true}, [&] {
        drawSquirrelShadow(c, dancer);
        drawSquirrel(c, dancer);
    });
}

}  // namespace

void addToneSlides(Cookbook& cookbook) {
    cookbook.add(
        "ui/tone_slides",
        [](Tray& tray) {
            savePictures(tray, {{"images/UI/Slide_Tone1.png", {1024, 768}, drawTakeYourTime},
                                {"images/UI/Slide_Tone2.png", {1024, 768}, drawSoundOn}});
        },
        3);
}

}  // namespace art
