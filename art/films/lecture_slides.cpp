/*
 * Draws the seven slides of a lecture, one function to a slide. Each takes the seconds since its
 * slide began and works out the whole picture from them, so a slide can be drawn at whatever time
 * is asked for, in any order. The slide's frame and title come from `drawSlide`, which is handed
 * the picture as a function. The helpers at the top keep the figures and captions alike from slide
 * to slide, and `barkTime` sets the moment of the woof on both slides that turn on it.
 */
#include "films/lecture_slides.hpp"

#include "cast/emotes.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/vedazozero.hpp"
#include "films/stagecraft.hpp"
#include "rooms/int_party_tree/slides.hpp"
#include "rooms/moon/oak.hpp"

namespace art::slides {

using namespace palette;
using films::wearing;

namespace {

/// The size of something that pops up at `start`.
double popping(double seconds, double start) {
    // Nothing is seen before `start`; then it grows for a quarter of a second, shoots past its
    // full size and settles at 1. A caller multiplies this by the scale it wants.
    return ease::overshoot(progress(seconds, start, start + .25));
}

void caption(Canvas& c, const std::string& words, Point at, double size, Colour colour) {
    c.flat(lettering(words, at, {.size = size, .face = Face::Black, .leading = 1.1, .jitter = .4}), colour);
}

void drawMeadow(Canvas& c, Colour rays) {
    drawRays(c, {130, 250}, rays, .6);
    c.piece(ridge({0, 300, 460, 60}, {.height = 14, .width = 170}), pine);
}

PindrelPose barking(double force) {
    // `force` runs from 0, a closed mouth with ears and tail at rest, to 1. The smile stays
    // whatever the force, so a blend of barks never loses it.
    PindrelPose pose = mix(PindrelPose{}, pindrel::lookingUp(), .6);
    pose.face = {.joy = .5, .smile = 1, .mouth = force, .tongue = .3};
    pose.ear = 10 + 60 * force;
    pose.tail = 24 * force;
    return pose;
}

/// Pindrel the First, as he was in life.
void drawForefather(Canvas& c, PindrelPose pose) {
    // The pose is a copy, and the moustache and bow tie are put on last, so callers can pass a
    // blend of ordinary poses and still get the same gentleman.
    pose.mustache = pose.bowTie = true;
    drawPindrel(c, pose);
}

void drawDay(Canvas& c, const std::string& name, bool twice) {
    c.cut(box(-48, -58, 96, 116, 5), snow);
    c.flat(box(-48, -58, 96, 25, 5), twice ? red : cobalt);
    c.flat(lettering(name, {0, -45}, {.size = 17, .face = Face::Black, .fit = 86}), snow);
    c.at({22, 52}, 0, .35, [&] { drawChaseTree(c); });
    c.at({.at = {-2, 17}, .scale = .25, .mirror = true}, [&] { drawVizeruvorid(c, squirrel::startled()); });
    c.at({-20, 55}, 0, .23, [&] { drawPindrel(c, barking(.8)); });
}

void drawDuck(Canvas& c) {
    // Head and body are joined into one shape, so no edge shows between them.
    c.piece(path("M 20 -20 Q 6 -12 -8 -14 C -26 -12 -22 4 -4 4 C 14 4 20 -6 20 -20 Z").with(circle({-10, -21}, 10)),
            gold);
    c.cut(path("M -18 -24 L -30 -19 L -18 -16 Z"), red, 1);
    c.flat(circle({-12, -24}, 1.8).exact(), ink);
}

void drawRider(Canvas& c, double wheels) {
    // The hand turns three times as fast as the wheels, so one number drives the whole machine.
    vedazozero::drawWhole(c, {.wheels = wheels, .firstHand = 3 * wheels});
    c.at({.at = vedazozero::saddle, .scale = 1.3, .mirror = true}, [&] { drawVizeruvorid(c, squirrel::riding()); });
}

}  // namespace

void drawTitle(Canvas& c, double seconds) {
    drawSlide(c, 1, "A GREAT WRONG", velvet, [&] {
        c.at({130, 200}, 6 * seconds, 1, [&] { drawRays(c, {}, coral, .6); });
        c.piece(circle({130, 196}, 98), gold, {.lift = 4});
        const Shape medal = circle({130, 196}, 88);
        c.piece(medal, mint, {.lift = 0});
        // He stands at y = 334 and the medal ends at 284, so the clip cuts him off to a portrait.
        c.within(medal, [&] { c.at({126, 334}, 0, 1.45, [&] { drawVizeruvorid(c); }); });
        // Ten leaves, from 100 to 217 degrees, climb the left side from near the bottom, and
        // `bothSides` mirrors them about the middle of the medal. The wreath stays open at the
        // top.
        for (double angle = 100; angle < 230; angle += 13)
            c.bothSides(130, [&] {
                c.at(Point{130, 196} + polar(96, angle), angle + 60, .62, [&] { oak_tree::drawLeaf(c, lime); });
            });
        caption(c, "a short talk by", {340, 150}, 19, blush);
        c.flat(lettering("VIZERUVORID", {340, 190}, {.size = 30, .face = Face::Black, .fit = 186}), butter);
        caption(c, "No questions.", {340, 250}, 19, blush);
    });
}

void drawGrievance(Canvas& c, double seconds) {
    drawSlide(c, 2, "DOGS CHASE SQUIRRELS", ice, [&] {
        drawMeadow(c, snow);
        c.at({376, 304}, 0, 1, [&] { drawChaseTree(c); });
        const double dogX = keyed(seconds, {{.3, -90}, {2, 180, ease::linear}});
        const double bark = seconds > 2 ? std::abs(swing(seconds)) : 0;
        c.at({dogX, 304 - 14 * bark}, 0, .8, [&] {
            // The stride follows the distance covered, not the time, so his feet keep pace with
            // the ground if the run is retimed. At 2 s the run ends and the barking with its
            // little hops takes over.
            drawPindrel(c, seconds > 2 ? barking(bark) : wearing(pindrel::trotting(dogX / 128), barking(.6).face));
        });
        const bool treed = seconds > 1.8;
        // He runs to the foot of the tree by 1.4 s and is up in it by 1.8. That is also when
        // `treed` swaps the pose and turns him round to face the dog.
        const Point at = keyed<Point>(
            seconds, {{.3, {90, 300}}, {1.4, {330, 300}, ease::linear}, {1.8, {316, 198}, ease::overshoot}});
        SquirrelPose quarry =
            treed ? squirrel::startled()
                  : films::stepping(wearing(squirrel::springing(), squirrel::aghast), seconds * 3.5, 14);
        quarry.shift.x = 2 * swing(seconds * 7);
        c.at({.at = at, .scale = .74, .mirror = treed}, [&] { drawVizeruvorid(c, quarry); });
        c.at({120, 110}, -9, popping(seconds, 2.1), [&] { drawWoof(c, 1); });
    });
}

Point dayPlace(int day) {
    // Four days to a row; the whole-number division picks the row. Day 5 comes to {74 + 104, 134 +
    // 126}, which is {178, 260}.
    return {74 + 104 * (day % 4), 134 + 126 * (day / 4)};
}

void drawWeek(Canvas& c, double seconds) {
    constexpr const char* days[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN", "SUN AGAIN"};
    drawSlide(c, 3, "EVERY. SINGLE. DAY.", coral, [&] {
        polkaDots(c, box(picture), peach, {.pitch = 26, .alpha = .5});
        // The count has to match the eight names above.
        for (int day = 0; day < 8; ++day) {
            const bool twice = day == 7;
            // The days pop up one `dayLength` apart, from 1 to 7, but the last one waits until 10,
            // so there is a pause before it. The tilt depends on the day and not on the time, so
            // the sheets hang still.
            c.at(dayPlace(day), twice ? 7 : 2 * swing(day * .37), popping(seconds, dayLength * (twice ? 10 : day + 1)),
                 [&] { drawDay(c, days[day], twice); });
        }
    });
}

void drawOrigin(Canvas& c, double seconds) {
    drawSlide(c, 4, "IT BEGAN IN 1902", white, [&] {
        // All that is drawn inside loses its colour like an old photograph; the red label comes
        // after it and so stays red.
        c.greyed([&] {
            c.fill(lavender);
            drawMeadow(c, lilac);
            const double bark = pulse(seconds, barkTime - .1, barkTime + .8);
            // The root makes the bark snap open: when the pulse is at a quarter, the pose is
            // already halfway.
            c.at({130, 304}, 0, .9, [&] { drawForefather(c, mix(pindrel::sitting(), barking(1), std::sqrt(bark))); });
            SquirrelPose friendly{.face = squirrel::serene, .farHand = {44, -62}};
            friendly.tail = 6 * swing(seconds);
            SquirrelPose pose = mix(friendly, squirrel::startled(), progress(seconds, barkTime, barkTime + .1));
            pose.shift.y = -60 * pulse(seconds, barkTime, barkTime + .6);
            c.at({.at = {keyed(seconds, {{0, 400}, {1.2, 330}}), 304}, .mirror = true}, [&] {
                drawSquirrel(c, seconds < 1.2 ? films::stepping(pose, seconds * 2, 9) : pose, {.helmet = false});
                // Held at 0 until the bark, which keeps the flower in his hand. Its starting point
                // is the same {44, -62} as `farHand`, so the two have to be changed together. He
                // is mirrored, so the -150 sends it to the right, away from the dog.
                const double dropped = std::max(0., seconds - barkTime);
                c.at(films::thrown({44, -62}, {-150, -260}, 500, dropped), 20 - 300 * dropped, 1, [&] {
                    c.stroke(polyline({{0, 6}, {0, -28}}), spruce, 2.5);
                    c.cut(scalloped(circle({0, -34}, 9), 5, 9), snow, 1);
                    c.flat(circle({0, -34}, 4.5), cocoa);
                });
            });
            c.at({262, 104}, 6, popping(seconds, barkTime), [&] { drawWoof(c, -1); });
        });
        c.at({92, 92}, -5, popping(seconds, barkTime + .7), [&] {
            c.cut(box(-68, -14, 136, 28, 4), red);
            caption(c, "THE FIRST ONE", {}, 15, snow);
        });
    });
}

void drawBathNight(Canvas& c, double seconds) {
    drawSlide(c, 5, "ME AND MR QUACKS", mint, [&] {
        checks(c, box(picture), snow, {.pitch = 30, .alpha = .5});
        SquirrelPose bathing =
            wearing(squirrel::presenting(), {.lids = 1, .joy = 1, .brows = 1, .smile = 1, .mouth = .5});
        bathing.nod = -6 + 5 * swing(seconds);
        c.at({196, 308}, 0, 1.6, [&] {
            // The tub is drawn later and covers him from the rim down.
            drawVizeruvorid(c, bathing);
            c.at(bathing.farHand + Point{18, -8}, 8 * swing(seconds * 2), .8, [&] { drawDuck(c); });
        });
        // New dice with the same seed in each frame keep the foam still.
        for (const Point foam : Dice(3).scatter({100, 236, 250, 22}, 16)) drawPuff(c, foam, 20, snow);
        // The bubbles rise 14 units a second from fixed places. Their size comes from their x,
        // without another roll: at x = 100 the remainder by 8 is 4, which makes a radius of 9.
        for (const Point bubble : Dice(5).scatter({40, 110, 380, 120}, 9))
            c.stroke(circle(bubble - Point{0, 14 * seconds}, 5 + std::fmod(bubble.x, 8)), azure, 2);
        // 226 is the middle of the rim, which runs from 74 to 378. The feet come before the tub,
        // so it hides their upper ends.
        c.bothSides(226, [&] { c.piece(strip(path("M 140 300 Q 124 312 128 324"), 16, 10), brass); });
        c.piece(path("M 84 258 H 368 C 366 330 300 314 226 316 C 150 314 86 330 84 258 Z"), gum);
        c.piece(box(74, 252, 304, 14, 7), snow);
    });
}

void drawInvention(Canvas& c, double seconds) {
    drawSlide(c, 6, "MY BRILLIANT IDEA", ice, [&] {
        for (const double turn : {0, 90}) stripes(c, box(picture), snow, {.pitch = 22, .turn = turn, .alpha = .4});
        // A sum in pictures, popping up term by term: the machine without its dial, plus the dial,
        // equals the two put together at 2 s.
        c.at({84, 146}, 0, .3 * popping(seconds, .5), [&] { vedazozero::drawWhole(c, {.dial = false}); });
        c.at({90, 212}, 0, popping(seconds, .8), [&] { caption(c, "+", {}, 40, navy); });
        c.at({90, 274}, 0, .34 * popping(seconds, 1), [&] {
            vedazozero::drawDial(c);
            c.at({}, 200 * seconds, 1, [&] { vedazozero::drawHand(c); });
        });
        c.at({166, 208}, 0, popping(seconds, 1.5), [&] { caption(c, "=", {}, 52, navy); });
        c.at({310, 204}, 0, popping(seconds, 2), [&] {
            c.cut(star({}, 122, 98, 18).rotated(10 * seconds), gold, 3);
            c.at({-18, 8}, 0, .52, [&] { vedazozero::drawWhole(c, {.firstHand = -300 * seconds}); });
            c.cut(box(-94, 86, 188, 30, 5), red);
            caption(c, "TIME MACHINE", {0, 101}, 21, snow);
        });
    });
}

void drawPlan(Canvas& c, double seconds) {
    drawSlide(c, 7, "GO BACK. WOOF FIRST.", peach, [&] {
        drawRays(c, {330, 250}, butter, .6);
        c.flat(torn(box(0, 40, 200, 320), 6), grey(.72));
        c.piece(box(0, 288, 460, 60), pine);
        drawArrow(c, path("M 340 308 Q 240 312 130 308"));
        caption(c, "1902", {72, 308}, 24, snow);
        caption(c, "NOW", {392, 308}, 24, snow);
        PindrelPose cowed = wearing(pindrel::crouching(), squirrel::aghast);
        cowed.ear = 150;
        cowed.tail = -60;
        // He leaps and cowers from `barkTime` on, the same moment at which the squirrel gets his
        // fright on slide 4.
        cowed.shift.y = -90 * pulse(seconds, barkTime, barkTime + .6);
        c.greyed([&] {
            c.at({92, 288}, 0, .62, [&] {
                drawForefather(c, mix(pindrel::sitting(), cowed, progress(seconds, barkTime, barkTime + .1)));
            });
        });
        const double x = keyed(seconds, {{.3, 470}, {1.7, 250}});
        // The wheels turn with the distance still to go: 198 degrees at x = 470 and 0 at x = 250,
        // so they stop exactly when the rider does.
        c.at({x, 224}, 0, .45, [&] { drawRider(c, (x - 250) * .9); });
        c.at({178, 106}, -9, 1.15 * popping(seconds, barkTime), [&] { drawWoof(c, 1); });
    });
}

}  // namespace art::slides
