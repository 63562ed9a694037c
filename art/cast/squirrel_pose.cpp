/*
 * Holds the ready-made poses and the blend between two of them. A pose names just the members that
 * differ from the defaults in `SquirrelPose`, so changing a default moves the poses that leave it
 * out.
 */
#include "cast/squirrel_pose.hpp"

#include "kit/sheets/puppetry.hpp"

namespace art {

SquirrelPose mix(const SquirrelPose& from, const SquirrelPose& to, double amount) {
    using S = SquirrelPose;
    // A member missing from this list is not blended, so a new one has to be added here to
    // animate. `hat`, a plain yes or no, is the one left off.
    return mixMembers(from, to, amount, &S::hips, &S::lean, &S::puff, &S::side, &S::nod, &S::crane, &S::face,
                      &S::cheeks, &S::ears, &S::tail, &S::tailCurl, &S::bristle, &S::nearHand, &S::farHand,
                      &S::nearFoot, &S::farFoot, &S::hatLift, &S::hatTilt, &S::hatCrush, &S::monoclePop, &S::shift,
                      &S::spin, &S::stretch);
}

namespace squirrel {

SquirrelPose pompous() {
    return {
        .hips = {-1, -25}, .lean = -5, .puff = 1, .nod = -9, .face = smug, .nearHand = {11, -45}, .farHand = {-8, -34}};
}

// Built on `pompous`, so changes there to the hips, chest or near hand show up here too.
SquirrelPose presenting() {
    SquirrelPose pose = pompous();
    pose.lean = -9;
    pose.nod = -17;
    pose.face = serene;
    pose.farHand = {42, -66};
    return pose;
}

// The hips rise by 8 from `pompous`, about as much as the feet, so he goes up on his toes without
// his legs stretching. At a `side` of .8 the far ear already shows no inside.
SquirrelPose startled() {
    return {.hips = {-4, -33},
            .lean = -8,
            .side = .8,
            .nod = -6,
            .crane = {0, -4},
            .face = aghast,
            .ears = -12,
            .tail = -3,
            .tailCurl = .45,
            .bristle = 1,
            .nearHand = {-36, -76},
            .farHand = {38, -76},
            .nearFoot = {{-9, -8}, 32},
            .farFoot = {{7, -9}, 32},
            .hatLift = 16,
            .hatTilt = -12,
            .monoclePop = 1};
}

// The monocle hangs at -1, and the feet stay on their default places.
SquirrelPose sulking() {
    return {.hips = {-6, -22},
            .lean = 14,
            .nod = 24,
            .crane = {2, 3},
            .face = glum,
            .ears = 48,
            .tail = -10,
            .tailCurl = 1.25,
            .nearHand = {7, -23},
            .farHand = {20, -24},
            .hatTilt = 8,
            .monoclePop = -1};
}

// The paws are 7 apart at the bars, and the feet keep their defaults.
SquirrelPose riding() {
    return {.hips = {-7, -19},
            .lean = 34,
            .nod = -4,
            .face = gleeful,
            .ears = 28,
            .tail = -31,
            .tailCurl = 1.3,
            .nearHand = {38, -21},
            .farHand = {45, -24},
            .hatTilt = -8};
}

// The gaze is set to zero so that he looks straight out. Hands and feet mirror each other at x -9
// and 9, since the defaults are meant for a profile.
SquirrelPose facingFront() {
    return {.hips = {0, -25},
            .side = 0,
            .face = {.gaze = {}},
            .nearHand = {-9, -38},
            .farHand = {9, -38},
            .nearFoot = {{-9, 0}},
            .farFoot = {{9, 0}}};
}

// The feet keep their defaults, so he stays planted while the hips sink to -18. The stretch widens
// him as it flattens him, which keeps his bulk about the same: 1.04 by .95 is .988.
SquirrelPose crouching() {
    return {.hips = {-9, -18},
            .lean = 30,
            .nod = 6,
            .crane = {0, 3},
            .ears = -6,
            .tail = 14,
            .tailCurl = 1.1,
            .nearHand = {-2, -24},
            .farHand = {14, -24},
            .hatTilt = 4,
            .stretch = {1.04, .95}};
}

// The hips are at their highest of the five stages and the feet trail behind. Height above the
// ground is left to whoever draws the pose, as `shift` isn't set.
SquirrelPose springing() {
    return {.hips = {0, -36},
            .lean = 20,
            .nod = -14,
            .ears = 30,
            .tail = -9,
            .tailCurl = .75,
            .nearHand = {36, -62},
            .farHand = {44, -68},
            .nearFoot = {{-18, -14}, 62},
            .farFoot = {{-7, -14}, 55},
            .hatTilt = -9,
            .stretch = {.96, 1.03}};
}

SquirrelPose soaring() {
    return {.hips = {-2, -30},
            .lean = 12,
            .nod = -6,
            .ears = 14,
            .tail = -6,
            .tailCurl = 1.2,
            .nearHand = {28, -52},
            .farHand = {37, -58},
            .nearFoot = {{-8, -14}, 36},
            .farFoot = {{5, -16}, 28},
            .hatLift = 3,
            .hatTilt = -4};
}

// The toes now turn the other way, from 36 and 28 in `soaring` to -24 and -28, and the hat lags 11
// above the head.
SquirrelPose dropping() {
    return {.hips = {-6, -30},
            .lean = -2,
            .nod = 9,
            .ears = -12,
            .tail = 9,
            .tailCurl = .6,
            .nearHand = {14, -62},
            .farHand = {32, -66},
            .nearFoot = {{0, -1}, -24},
            .farFoot = {{13, -3}, -28},
            .hatLift = 11,
            .hatTilt = 5};
}

// The feet are back on their defaults, and a negative lift presses the hat down by 3.
SquirrelPose landing() {
    return {.hips = {-5, -19},
            .lean = 15,
            .nod = 12,
            .crane = {0, 3},
            .ears = 26,
            .tail = 17,
            .tailCurl = .85,
            .nearHand = {20, -27},
            .farHand = {31, -30},
            .hatLift = -3,
            .hatTilt = 9,
            .stretch = {1.07, .92}};
}

}  // namespace squirrel

}  // namespace art
