#include "cast/pindrel_riding.hpp"

#include "cast/moon_boot.hpp"
#include "cast/pindrel.hpp"
#include "cast/pindrel_actions.hpp"
#include "cast/pindrel_places.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art::pindrel {

namespace {

using Pose = PindrelPose;

constexpr Point packTop{-50, -108};

/// In the boot, pressed down into it by `load` (1 is a hard landing) or drawn up out of it when that is negative.
Ride loaded(double load) {
    Ride ride;
    ride.pose = {.chest = {-4, -158 + 9 * load},
                 .hips = {-9, -128},
                 .neck = 4,
                 .nod = -6 + 10 * load,
                 .face = {.lids = load > .7 ? 1 : .05,
                          .joy = .3 + .5 * std::abs(load),
                          .gaze = {.6, 0},
                          .brows = .7,
                          .smile = 1,
                          .mouth = load > .7 ? 0 : .3,
                          .tongue = load > .7 ? 0 : .6},
                 .ear = 10 + 34 * std::max(load, 0.),
                 .earCurl = 46 * load,
                 .perk = 20 * load,
                 .tail = 6,
                 .tailCurl = -22 + 24 * load,
                 .nearFore = {{36, -130}, 48},
                 .farFore = {{52, -143}, 40},
                 .inBoot = true};
    ride.boot.stretch = {1 + .1 * load, 1 - .11 * load};
    return ride;
}

/// On his own feet or in the air, beside an empty boot of some `size`.
Ride beside(const Pose& pose, double size, double sparkle = 0) {
    return {.pose = pose, .boot = {.at = bootPlace, .scale = size}, .sparkle = sparkle};
}

Ride withEarsUp(Ride ride) {
    ride.pose.ear = 120;
    ride.pose.earCurl = 36;
    ride.pose.face = {.lids = 0, .alarm = .5, .gaze = {.4, .5}, .brows = 1.2, .smile = .8, .mouth = .55};
    return ride;
}

void drawSparkles(Canvas& canvas, double flown) {
    for (int k = 0; k < 6; ++k) {
        const Point place = bootPlace + Point{0, -46} + polar(24 + 26 * flown, 60 * k + 12);
        canvas.cut(star(place, (k % 2 == 0 ? 10 : 7) * (1.3 - flown), 2.4 * (1.3 - flown), 4).exact(), palette::gold,
                   .8);
    }
}

}  // namespace

Placement drawnBoot(const Ride& ride) {
    Placement boot = ride.boot;
    if (ride.pose.inBoot) boot.scale *= bootSwell;
    return boot;
}

Ride riding() {
    return loaded(0);
}

std::vector<Ride> mounting() {
    Pose tucked = mix(leaping(), crouching(), .3);
    tucked.nearHind = {{-52, -14}, 60};
    tucked.farHind = {{-40, -16}, 50};
    tucked.tail = 24;
    // The boot grows from the size of its icon to the size that holds him before he drops in, so that it never jumps.
    return {beside(mix(Pose{}, crouching(), .3), .3, .2),
            beside(mix(Pose{}, crouching(), .6), .66, .5),
            beside(crouching(), 1.06, .8),
            beside(shifted(leaping(), {52, -62}), 1.12),
            beside(shifted(tucked, {134, -106}), bootSwell),
            withEarsUp(loaded(.2)),
            loaded(1),
            loaded(-.5),
            loaded(.35),
            riding(),
            riding()};
}

std::vector<Ride> dismounting() {
    // Left empty, the boot shrinks from the size that held him, as it does when it goes.
    return {loaded(.35),
            loaded(1),
            loaded(-.5),
            beside(shifted(leaping(), {164, -118}), bootSwell),
            beside(shifted(mix(leaping(), diving(), .55), {192, -122}), 1.08),
            beside(shifted(diving(), {218, -88}), 1),
            beside(shifted(diving(), {234, -26}), .6, .2),
            beside(shifted(landing(), dismountPlace), 0, .8),
            beside(shifted(climbingUp(8), dismountPlace - stepUp), 0),
            beside(shifted({}, dismountPlace), 0)};
}

std::vector<Ride> quickDismount() {
    const std::vector<Ride> all = dismounting();
    return {all[1], all[3], all[4], all[6], all[7], all[8], all[9]};
}

std::vector<Ride> bouncing() {
    const auto aloft = [](Ride ride, double height) {
        ride.boot.at.y -= height;
        return ride;
    };
    return {loaded(.35), loaded(1),   loaded(-.5), aloft(riding(), 18), aloft(withEarsUp(loaded(.2)), 12),
            loaded(1),   loaded(.35), riding()};
}

std::vector<Ride> floating(Point end) {
    constexpr int settled = 18;
    std::vector<Ride> rides;
    for (int drawing = 1; drawing <= 22; ++drawing) {
        const double time = std::min(drawing, settled);
        Ride ride = loaded(keyed(time, {{1, .35}, {2, 1}, {4, -.5}, {7, 0}, {9, -.3}, {11, .9}, {14, 0}}));
        if (time >= 6 && time <= 10) ride = withEarsUp(ride);
        if (time > 11) {
            ride.pose.ear = 62 + 24 * wobble(progress(time, 11, settled), 1.5);
            ride.pose.earCurl = 44;
            ride.pose.nod = 6;
            ride.pose.face.gaze = {.5, .8};
        }
        ride.boot.at = mix(bootPlace, end, ease::inOut(progress(time, 3, 11)));
        ride.boot.turn = keyed(time, {{2, 0}, {4, -4}, {8, 7}, {11, -3}, {15, 6}, {settled, 4}});
        // It comes out while the hop holds him at his highest, so it trails back, and grows to its full size only
        // once he sinks: standing tall any sooner, it would reach over the top of the screen.
        ride.canopy = {keyed(time, {{6, 0}, {9, .8, ease::out}, {16, 1.1}}),
                       keyed(time, {{8, 0}, {11, 1.12}, {13, .92}, {16, 1}}),
                       keyed(time, {{7, -46}, {10, -32}, {15, -12}, {settled, -18}})};
        rides.push_back(ride);
    }
    return rides;
}

std::vector<Ride> touchingDown() {
    std::vector<Ride> rides;
    for (const double load : {.6, 1., .35, -.5, .1, 0., 0., .35}) {
        const double sunk = rides.size() / 5.;
        Ride& ride = rides.emplace_back(loaded(load));
        if (sunk <= 1) ride.canopy = {mix(1.05, .5, sunk), mix(1., .45, sunk), mix(-20., -116., ease::in(sunk))};
        if (sunk > .7 && sunk < 1.3) ride.pose.face.gaze = {-1, .3};
        ride.canopy.fallen = sunk > 1;
    }
    // This boot stays where it came down, so it shrinks only back to its size on the ground.
    for (Ride ride : quickDismount()) {
        ride.boot.scale = std::max(ride.boot.scale, 1.);
        ride.sparkle = 0;
        ride.canopy.fallen = true;
        rides.push_back(ride);
    }
    return rides;
}

void withRider(Canvas& canvas, const Ride& ride, const Canvas::Steps& draw) {
    ride.pose.inBoot ? canvas.at(ride.boot, draw) : draw();
}

void drawRide(Canvas& canvas, const Ride& ride, Boot boot) {
    const Canopy& canopy = ride.canopy;
    if (canopy.fallen) canvas.at({bootPlace + droppedCanopy - droppedBoot}, [&] { drawFallenParachute(canvas); });
    canvas.at(ride.boot,
              [&] { canvas.at(packTop, canopy.lean, canopy.size, [&] { drawParachute(canvas, canopy.open); }); });

    if (!ride.pose.inBoot) {
        drawPindrelShadow(canvas, ride.pose);
    } else if (ride.boot.at == bootPlace) {
        canvas.shadow(bootPlace, 56, 7);
    }
    canvas.at(drawnBoot(ride), [&] {
        (boot == Boot::Moon ? drawMoonBoot : drawParaboot)(canvas, [&] {
            if (ride.pose.inBoot) canvas.at({.scale = 1 / bootSwell}, [&] { drawPindrel(canvas, ride.pose); });
        });
    });
    if (!ride.pose.inBoot) drawPindrel(canvas, ride.pose);
    if (ride.sparkle > 0) drawSparkles(canvas, ride.sparkle);
}

}  // namespace art::pindrel
