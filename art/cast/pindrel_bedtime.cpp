/*
 * Poses the dog drawing by drawing as he gets into bed, sleeps and leaves it, and draws the
 * letters of his snore. The private functions blend key poses around (0, 0) or walk him along, and
 * the public ones pick between them by drawing number and place the result in the house. Going to
 * bed ends, sleep begins and waking starts in the same `asleep()` pose at breath 0, so a change to
 * one of these has to be matched in the others.
 */
#include "cast/pindrel_bedtime.hpp"

#include "cast/pindrel_actions.hpp"
#include "kit/paint/lettering.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art::pindrel {

namespace {

using Pose = PindrelPose;

// Where his walk into bed ends, where he sleeps, and where his walk out of it begins.
constexpr Point arrival{2777, 709};
// This has to stay on `mattress`, which runs from 2692 to 2956 across and has its middle height at
// 708.
constexpr Point hollow{2816, 709};
constexpr Point departure{2904, 706};

// Replaces the whole face: a member left out of `face` falls back to its default in `Expression`,
// not to what the pose had.
Pose wearing(Pose pose, const Expression& face) {
    pose.face = face;
    return pose;
}

// The hop is built from (0, 0) and then moved to `arrival`. Its last key adds the 39 units of
// `step`, so the 5th drawing comes down at 2777 + 39 = 2816, where the circling takes over.
Pose hoppingIn(double drawing) {
    Pose airborne = mix(leaping(), diving(), .55);
    airborne.shift = {22, -20};
    const Point step = hollow - arrival;
    return shifted(
        keyed<Pose>(
            drawing,
            {{1, {}}, {2, mix(Pose{}, crouching(), .7)}, {4, airborne, ease::linear}, {5, shifted(landing(), step)}}),
        arrival);
}

// Two half turns of 5 drawings. Drawings 6 to 10 leave him facing left; 11 to 15 play the same
// turn mirrored, which brings him back to facing right for the first key of `settling`.
Pose circling(double drawing) {
    if (drawing <= 10) return turning(drawing - 5);
    Pose pose = turning(drawing - 10);
    pose.stretch.x *= -1;
    return pose;
}

// The key at 15 repeats the end of the circling, so that the 16th drawing has something to blend
// from. Keys given twice, such as `yawning` at 23 and 25, hold the pose.
Pose settling(double drawing) {
    Pose yawning = wearing(lying(), {.lids = 1, .brows = .6, .worry = .8, .smile = .2, .mouth = 1.1});
    yawning.nod = -30;
    yawning.neck = 0;
    yawning.perk = -26;
    const Pose heavy = wearing(lying(), {.lids = .68, .smile = .8});
    Pose flopped = asleep();
    flopped.ear = 52;
    flopped.earCurl = 50;
    return keyed<Pose>(drawing, {{15, {}},
                                 {17, withLids(sitting(), .35)},
                                 {20, withLids(lying(), .5)},
                                 {23, yawning},
                                 {25, yawning},
                                 {27, heavy},
                                 {28, heavy},
                                 {31, flopped, ease::in},
                                 {33, asleep()}});
}

Pose rousing(double drawing) {
    Pose twitching = asleep();
    twitching.ear = 56;
    twitching.perk = -22;
    Pose peeping = wearing(asleep(), {.lids = .55, .gaze = {.2, -.3}, .worry = -.3, .smile = .1});
    peeping.perk = -22;
    Pose bolt = wearing(lying(), {.lids = 0, .alarm = 1, .gaze = {.3, -.2}, .brows = 1.4, .smile = -.3, .mouth = .35});
    bolt.crane.y = -9;
    bolt.nod = -12;
    bolt.ear = 96;
    bolt.earCurl = 40;
    Pose puzzled = wearing(lying(), {.lids = 0, .gaze = {-.3, -.7}, .brows = 1, .worry = .9, .smile = -.2});
    puzzled.nod = -14;
    puzzled.perk = -24;
    // The hind paws take their standing places while the chest and forepaws stay as they lie, so
    // his rear gets up first.
    Pose rumpFirst = wearing(lying(), {.lids = .5});
    rumpFirst.hips = {-42, -62};
    rumpFirst.nearHind = Pose{}.nearHind;
    rumpFirst.farHind = Pose{}.farHind;
    rumpFirst.tail = 24;
    Pose pose = keyed<Pose>(drawing, {{1, asleep()},
                                      {2, twitching},
                                      {4, peeping},
                                      {5, withLids(peeping, 1)},
                                      {8, bolt},
                                      {12, puzzled},
                                      {14, withLids(lying(), 1)},
                                      {19, withLids(lying(), 1)},
                                      {22, rumpFirst},
                                      {26, {}, ease::overshoot}});
    // On whole drawings the cosine is -1 or 1: -1 on the 15th, 1 on the 16th. The head thus flips
    // by 12 each way, and the ear swings out by 30 and 90 in turn. The keys at 14 and 19 hold one
    // pose beneath it.
    const double shake = drawing > 14 && drawing < 19 ? std::cos(radians(180 * drawing)) : 0;
    pose.nod += 12 * shake;
    pose.ear += 60 * std::abs(shake) + 30 * shake;
    pose.earCurl -= 60 * shake;
    return pose;
}

/// He sets his paws for the trot where he stands, and then trots off, each paw kept where it comes down.
Pose padding(double drawing) {
    constexpr double stands = 26;
    constexpr double sets = 28;
    constexpr double leaves = 36;
    const double way = progress(drawing, sets, leaves);
    // Phase follows the distance covered, 88 units of a 160 unit stride, so it runs from -.55 to 0
    // and the paws don't slide. It ends on a whole stride at `departure`.
    const double phase = (way - 1) * (departure - hollow).x / strideLength;
    return shifted(mix(Pose{}, trotting(phase), progress(drawing, stands, sets)), mix(hollow, departure, way));
}

}  // namespace

Pose goingToBed(double drawing) {
    if (drawing <= 5) return hoppingIn(drawing);
    return shifted(drawing <= 15 ? circling(drawing) : settling(drawing), hollow);
}

Pose inBed(double breath) {
    return shifted(asleep(breath), hollow);
}

Pose wakingUp(double drawing) {
    return drawing <= 26 ? shifted(rousing(drawing), hollow) : padding(drawing);
}

void drawSnore(Canvas& canvas, const PindrelPose& pose, double breath) {
    for (int k = 0; k < 3; ++k) {
        // Each letter starts .28 of a breath after the one before and takes .37 to grow: .05 to
        // .42, .33 to .70, .61 to .98.
        const double grown = ease::overshoot(progress(breath, .05 + .28 * k, .42 + .28 * k));
        // Only the pose's shift is followed, so a nod doesn't move the letters.
        const Point place = pose.shift + Point{112 - 4 * k * k + 10 * k, -84 - 21 * k - 8 * breath};
        canvas.at(place, k % 2 == 0 ? -12 : 10, grown, [&] {
            canvas.cut(lettering("Z", {}, {.size = 15. + 6 * k, .face = Face::Black}), palette::snow, 2);
        });
    }
}

}  // namespace art::pindrel
