/*
 * Draws the boot stuck in its gum, and bakes its wiggle, its slow pull and its flight once torn
 * loose. A BootPose describes the boot in a drawing: while it is held, drawHeld joins it to the
 * puddle with strands, and after the tear drawRip takes the pose from a table while the gum
 * shrinks. Everything is placed from stuckBoot in the room's coordinates, so all three sequences
 * can share one frame.
 */
#include "rooms/ext_house/gum_boot.hpp"

#include "cast/moon_boot.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/moon/homestead.hpp"

namespace art {

using namespace palette;

namespace {

using homestead::stuckBoot;

constexpr Rect frame = Rect::around({1342, 564}, 202, 355);
constexpr Rect bootPickup{1346, 604, 76, 125};
constexpr Rect gumPickup{1283, 720, 50, 17};
constexpr Point freeBoot{1383, 726};

/// How high the sole is held at rest, and at full stretch.
constexpr double slack = 13;
constexpr double taut = 92;

struct BootPose {
    Point sole = stuckBoot - Point{0, slack};
    double turn = 0;
    double tall = 1;
    double loop = 1;  ///< How far the pull loop stands out of the cuff.

    // Width shrinks as height grows, which keeps the area: tall 1.25 makes the boot .8 as wide.
    // tall must not be 0.
    [[nodiscard]] Placement placement() const { return {.at = sole, .turn = turn, .stretch = {1 / tall, tall}}; }
};

void drawBoot(Canvas& c, const BootPose& pose) {
    c.at(pose.placement(), [&] {
        drawMoonBoot(c, [&] {
            if (pose.loop <= 0) return;
            const Shape loop = path("M -3 0 C -22 -36 22 -36 3 0").stretched(1, pose.loop).moved({-8, -109});
            c.cut(strip(loop, 6, 6), red, 1);
            c.dashes(loop, butter, 1, 2, 2.5);
        });
    });
}

/// `spread` is 1 for the puddle under the boot, and 0 for the wad that it shrinks to.
void drawGum(Canvas& c, double spread, double quiver = 0) {
    // Stretched about its base at y 4, so a quiver moves the crest and not the ground line: .5
    // takes the crest from y -10 to -17.
    const Shape wad = blob({{-23, 1}, {-17, -6}, {-8, -6}, {0, -10}, {11, -7}, {17, -4}, {22, 1}, {12, 4}, {-10, 4}})
                          .stretched(1 + .72 * spread, 1 + quiver, {0, 4});
    c.at({.at = stuckBoot}, [&] {
        c.cut(wad, gum, .8);
        c.rim(wad, 0xc2457e, 5, .7);
        c.line("M -15 -2 Q -12 -5 -7 -3 M -2 -6 Q 2 -8 7 -5", snow, 1.8, .85);
    });
}

void drawStrands(Canvas& c, const BootPose& pose) {
    // The waist is the strand's width halfway along, 6 at rest and 2 at full stretch; both ends
    // stay 13 wide.
    const double waist = mix(6., 2., progress(stuckBoot.y - pose.sole.y, slack, taut));
    for (const double x : {-27, 28, -9, 10}) {
        const Point foot = stuckBoot + Point{x * 1.08, -2};
        // Taken through the pose, so the strand keeps its hold on the sole as the boot turns and
        // stretches.
        const Point head = pose.placement()({x, -5});
        const Shape line = curve({foot, mix(foot, head, .5) - Point{x * .2, 0}, head});
        const Shape strand = strip(line, [&](double t) { return mix(waist, 13., std::pow(std::abs(2 * t - 1), 2.5)); });
        c.piece(strand, gum, {.shade = 0xc2457e, .lift = .8});
        c.line(line.part(.1, .9).moved({-.8, 0}), blush, 1.2, .9);
    }
}

void drawHeld(Canvas& c, const BootPose& pose) {
    drawGum(c, 1);
    drawBoot(c, pose);
    drawStrands(c, pose);
}

void drawFreeBoot(Canvas& c) {
    drawBoot(c, {.sole = freeBoot, .loop = 0});
}

// Steps 0 to 10 lift the sole from 13 to 92. After step 5 the boot also rocks from side to side,
// harder with the pull: -.6 at step 6, .7 at step 7, -1 at step 10.
BootPose stretched(int step) {
    const double pull = step / 10.;
    return {stuckBoot - Point{0, mix(slack, taut, pull)}, step > 5 ? (step % 2 - .5) * 2 * pull : 0, 1 + .06 * pull,
            1 + .2 * pull};
}

/// The boot lands on the eighth drawing, with its sound.
constexpr BootPose flight[] = {
    {{1309, 622}, 2, 1.1, 1},  {{1316, 604}, 8, 1.02, .6}, {{1328, 598}, 12, 1, .3},   {{1342, 604}, 10, 1, .1},
    {{1356, 622}, 4, 1, 0},    {{1368, 652}, -3, 1.04, 0}, {{1378, 694}, -5, 1.08, 0}, {freeBoot, 0, .86, 0},
    {{1383, 719}, 4, 1.04, 0}, {freeBoot, -2, .97, 0},     {freeBoot, 0, 1, 0},        {freeBoot, 0, 1, 0},
};

void drawRip(Canvas& c, int step) {
    // Counted from -1, so the first drawing already has .75, then come .5 and .25; at 0 the
    // strands are gone.
    const double recoil = 1 - progress(step, -1, 3);
    for (const double x : {-22, -7, 9, 23}) {
        if (recoil <= 0) break;
        const Point foot = stuckBoot + Point{x * recoil, -2};
        const Shape end = curve({foot, foot + Point{-x * .3, -26 * recoil}, foot + Point{x * .5, -54 * recoil}});
        c.piece(strip(end, 10, 3, -3), gum, {.lift = .8});
    }
    drawGum(c, 1 - progress(step, 0, 4), .7 * wobble(progress(step, 2, 10), 2));
    drawBoot(c, flight[step]);
}

}  // namespace

void drawStuckBoot(Canvas& c) {
    drawHeld(c, {});
}

void bakeGumBoot(Tray& tray) {
    Sheet sheet("Gum_Boot-Anim", 1012, 576);
    sheet.add(frameNames("BootWiggle_", "01 to 05"), frame, [](Canvas& c, const FrameName& f) {
        constexpr double turns[] = {-7, 6, -4, 2, 0};
        drawHeld(c, {.turn = turns[f.index]});
    });
    sheet.add(frameNames("GumBoot_", "01 to 11"), frame,
              [](Canvas& c, const FrameName& f) { drawHeld(c, stretched(f.index)); });
    // Twelve names, so the index runs from 0 to 11, and each needs its entry in flight.
    sheet.add(frameNames("GumBoot_", "13 to 35 odd"), frame,
              [](Canvas& c, const FrameName& f) { drawRip(c, f.index); });
    sheet.bake(tray);

    savePicture(tray, "images/items/ExtHouse_Boot.png", bootPickup, drawFreeBoot);
    savePicture(tray, "images/items/ExtHouse_Gum.png", gumPickup, [](Canvas& c) { drawGum(c, 0); });
}

}  // namespace art
