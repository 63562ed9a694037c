/*
 * Computes the dog's pose for any moment of an action, given as a drawing number that may be
 * fractional. Most actions set a few key poses, let `keyed` blend between them, and then add small
 * offsets to ears, tail and paws so that these move on a timing of their own. Key poses are
 * largely variations or mixtures of the stock ones. `turning` differs by choosing among finished
 * drawings, and `shaking` by computing its middle part directly. Nothing is carried from call to
 * call, so drawings can be asked for in any order.
 */
#include "cast/pindrel_actions.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/sheets/puppetry.hpp"

namespace art::pindrel {

namespace {

using Pose = PindrelPose;

// The default pose, from which keys are varied and to which several actions return.
const Pose standing;
/// Draws him facing left.
constexpr Point mirrored{-1, 1};

/// Rocking back a little, as he does before a move and again after it.
Pose poised() {
    return {.chest = {9, -62},
            .hips = {-46, -59},
            .neck = 4,
            .nod = -7,
            .face = {.brows = .7},
            .ear = 0,
            .earCurl = -16,
            .perk = -12,
            .tail = 8};
}

Pose spun(Pose pose, double spin) {
    pose.spin = spin;
    return pose;
}

/// A hop that is in the air from the 3rd drawing to the 6th.
Pose hopping(double drawing, const Pose& windUp, const std::vector<Pose>& flight, Point step) {
    // Already four fifths of the way from the landing to his poise. The ears get their own curl,
    // since they swing on after the body.
    Pose recovering = withLids(mix(landing(), poised(), .8), .1);
    recovering.earCurl = -24;
    // `flight` must hold at least four poses, and each brings its own shift. The landing and the
    // recovery are moved by `step`, so he ends where he landed and not where he took off.
    return keyed<Pose>(drawing, {{1, mix(standing, windUp, .6)},
                                 {2, windUp},
                                 {3, flight[0]},
                                 {4, flight[1]},
                                 {5, flight[2]},
                                 {6, flight[3]},
                                 {7, shifted(landing(), step)},
                                 {8, shifted(recovering, step)}});
}

Pose bowing() {
    return {.chest = {-8, -27},
            .hips = {-64, -70},
            .arch = -7,
            .neck = 46,
            .crane = {1, -5},
            .nod = -24,
            .face = {.lids = 1, .brows = .6, .worry = .8, .smile = .2, .mouth = 1.1},
            .ear = -2,
            .perk = -30,
            .tail = 22,
            .tailCurl = 24,
            .nearFore = {{50, 0}},
            .farFore = {{66, -2}}};
}

/// One extreme of a shake: `side` is 1 or -1.
Pose flung(double side) {
    // Head and ears swing to one side while hips, arch and ear curl go to the other. The nod, for
    // example, is 15 at one extreme and -23 at the other. The mouth opens and the tongue shows
    // only at -1.
    return {.chest = {6 + 2 * side, -55 + 2 * side},
            .hips = {-47 - 3 * side, -59 - 3 * side},
            .arch = -4 * side,
            .neck = 8 + 8 * side,
            .nod = -4 + 19 * side,
            .face = {.lids = 1, .worry = -.7, .smile = -.1, .mouth = side < 0 ? .35 : 0, .tongue = side < 0 ? .8 : 0},
            .ear = 95 + 35 * side,
            .earCurl = -70 * side,
            .perk = -34 * side,
            .tail = 14 + 22 * side,
            .tailCurl = -44 * side};
}

}  // namespace

Pose withLids(Pose pose, double lids) {
    pose.face.lids = lids;
    return pose;
}

Pose shifted(Pose pose, Point by) {
    // Adds to the shift a pose already has, rather than replacing it.
    pose.shift += by;
    return pose;
}

Pose reachingDown(double drawing) {
    // The jaws are open at the 8th drawing and back to the plain sniff at the 9th, which makes the
    // snap.
    Pose gaping = sniffing();
    gaping.face.mouth = .4;
    // The last key lies at 12.4, so at the 12th drawing he is still settling into the standing
    // pose.
    Pose pose = keyed<Pose>(drawing, {{0, standing},
                                      {2, poised()},
                                      {6, mix(standing, sniffing(), .8)},
                                      {8, gaping, ease::out},
                                      {9, sniffing()},
                                      {11, mix(standing, poised(), .7)},
                                      {12.4, standing}});
    // Offsets on top of the keyed pose. They are 0 at the 8th and 9th drawings, so the ear is just
    // where the sniff puts it when he snaps.
    pose.ear += keyed(drawing, {{2, 0}, {4, 34}, {6, 8}, {7, -8}, {8, 0}, {9, 0}, {10, -16}, {11, 14}, {12, 0}});
    pose.earCurl += 40 * pulse(drawing, 2, 7) + 30 * pulse(drawing, 10, 12);
    // The pulse confines the wag to drawings 1 to 12, so the tail starts and ends at rest.
    pose.tail += 10 * swing(drawing / 4) * pulse(drawing, 1, 12);
    return pose;
}

Pose reachingUp(double drawing) {
    // He dips before he stretches up, with his eyes already on what is above him.
    const Pose dipping{.nod = 6, .face = {.gaze = {.6, -.7}, .brows = .5}, .earCurl = 14};
    Pose craning = lookingUp();
    craning.hips = {-42, -53};
    craning.crane = {2, -12};
    craning.face.mouth = .5;
    craning.nearFore = {{46, -36}, 55};
    // Goes 8 percent past the goal: a value that runs from 0 to 10 reaches 10.8. The next key
    // draws him back to the true reach. The ear is set afterwards, so it takes no part in the
    // overshoot.
    Pose beyond = mix(dipping, craning, 1.08);
    beyond.ear = -6;
    Pose snapping = craning;
    // Replaces the whole face, so the open mouth of `craning` is dropped as well.
    snapping.face = {.joy = .6, .gaze = {.9, -.2}, .smile = 1};
    Pose pose = keyed<Pose>(
        drawing,
        {{0, standing}, {2, dipping}, {6, beyond}, {8, craning}, {9, mix(snapping, standing, .15)}, {12, standing}});
    pose.ear += 22 * pulse(drawing, 9, 12);
    pose.earCurl += 26 * wobble(progress(drawing, 3, 9), 1);
    pose.tail += 12 * swing(drawing / 4) * pulse(drawing, 1, 12);
    return pose;
}

Pose waiting(double drawing) {
    // He lifts his hips by 3 before sitting down, sinks 3 too low by the 6th drawing, and comes up
    // to the proper seat by the 8th.
    Pose rising;
    rising.hips.y -= 3;
    Pose plumped = sitting();
    plumped.hips.y += 3;
    Pose pose = keyed<Pose>(drawing, {{0, standing}, {2, rising}, {6, plumped, ease::in}, {8, sitting()}});
    // The hind paw leaves the ground while the hips go down, so it steps under him rather than
    // slides.
    pose.nearHind.at.y -= 7 * pulse(drawing, 2, 6);
    const Expression upward{.gaze = {.5, -.9}, .brows = .8, .smile = .3};
    const Expression behind{.gaze = {-1, -.1}, .brows = .3, .worry = -.2, .smile = .1};
    const Expression atYou{.lids = 0, .gaze = {-.15, .05}, .brows = .7, .worry = .7, .smile = .55};
    // The face has its own keys and overwrites what the poses carried. Equal neighbours hold a
    // look: upward from 8 to 12, behind from 14 to 18. Lids at 1 in the 6th drawing make him blink
    // as he sits.
    pose.face = keyed<Expression>(
        drawing, {{3, {}}, {6, {.lids = 1}}, {8, upward}, {12, upward}, {14, behind}, {18, behind}, {20, atYou}});
    // The ear swings out as he looks behind, stays there as long as the look does, and dips before
    // it rests. The offset ends at 0, leaving the ear of the sitting pose.
    pose.ear +=
        keyed(drawing, {{4, 0}, {6, 12}, {8, 0}, {12, 0}, {14, 40, ease::overshoot}, {18, 40}, {20, -8}, {22, 0}});
    pose.earCurl += keyed(drawing, {{12, 0}, {14, -50}, {18, -50}, {20, 26}, {22, 0}});
    pose.perk += keyed(drawing, {{6, 0}, {8, -20}, {18, -20}, {20, 0}});
    // One sweep while he sits down, then two short wags once he looks at you.
    pose.tail += 30 * pulse(drawing, 4, 8) + 22 * (pulse(drawing, 20, 22) + pulse(drawing, 22, 24));
    return pose;
}

/// Going up, his ears trail behind his rising head instead of flying up, and he rises no higher than the step he lands
/// on: a ledge often lies just over his head, and nothing of him may show through it.
Pose climbingUp(double drawing) {
    // Used for the last three poses of the flight; the first keeps the ears of the leap.
    const auto trailing = [](Pose pose) {
        pose.ear = -12;
        pose.earCurl = 36;
        return pose;
    };
    // He tips nose up by 34 degrees at the start and is level again by the second pose in the air.
    // The shifts climb quickly and then flatten out, from -30 to -91.
    return hopping(
        drawing, crouching(),
        {shifted(spun(leaping(), -34), {22, -30}), shifted(trailing(leaping()), {62, -66}),
         shifted(trailing(mix(leaping(), diving(), .6)), {98, -89}), shifted(trailing(diving()), {124, -91})},
        stepUp);
}

Pose climbingDown(double drawing) {
    // He crouches with a little of the sniffing pose in it, which brings his head down towards the
    // drop. The first shift still goes up by 18, and only then does he fall, to 30 and 76 below
    // his start.
    return hopping(drawing, mix(crouching(), sniffing(), .35),
                   {shifted(spun(leaping(), -8), {30, -18}), shifted(mix(leaping(), diving(), .75), {68, -6}),
                    shifted(spun(diving(), 30), {102, 30}), shifted(diving(), {126, 76})},
                   stepDown);
}

Pose turning(double drawing) {
    // He turns towards you: the head comes round first and looks back, the body shortens to three quarters as the
    // hips swing behind the chest, and the tail is the last of him to change sides. From the 3rd drawing on he is
    // drawn facing left, and the 5th is his standing pose, mirrored.
    static const std::array<Pose, 5> drawings = [] {
        // The list is built on the first call and kept. This drawing still faces right; a
        // `headTurn` of .7 only makes the head narrower.
        Pose gathering = mix(standing, crouching(), .35);
        gathering.headTurn = .7;
        gathering.nod = 12;
        gathering.face = {.lids = .1, .gaze = {.2, .4}, .brows = .6};
        gathering.ear = 20;
        gathering.perk = 10;
        gathering.tail = 14;
        gathering.nearFore = {{2, -9}, 35};

        // The head is flipped by a negative `headTurn` while the body is not, so he looks back
        // over himself.
        Pose lookingBack{.chest = {4, -57},
                         .hips = {-28, -61},
                         .neck = -14,
                         .nod = -10,
                         .headTurn = -.9,
                         .face = {.lids = 0, .gaze = {.7, .1}, .brows = .8, .smile = .9},
                         .ear = 44,
                         .earCurl = -20,
                         .perk = -14,
                         .tail = -34,
                         .tailCurl = -36,
                         .nearFore = {{-10, 0}},
                         .farFore = {{16, -11}, 45},
                         .nearHind = {{-46, 0}},
                         .farHind = {{-30, -3}}};

        // From here `stretch` flips the whole dog, and `headTurn` is positive again, which leaves
        // the head facing left as before. Positions are mirrored too: a chest at x -2 appears at
        // 2.
        Pose threeQuarters{.chest = {-2, -55},
                           .hips = {-24, -64},
                           .arch = 3,
                           .neck = 18,
                           .nod = 6,
                           .headTurn = .85,
                           .face = {.lids = 0, .gaze = {.6, .2}, .brows = .7, .smile = 1},
                           .ear = 62,
                           .earCurl = -30,
                           .perk = 8,
                           .tail = 58,
                           .tailCurl = -34,
                           .nearFore = {{18, 2}},
                           .farFore = {{-2, -5}},
                           .nearHind = {{-20, 1}},
                           .farHind = {{-38, -11}, 40},
                           .stretch = mirrored};

        Pose settling = mix(standing, crouching(), .2);
        settling.chest = {9, -60};
        settling.hips = {-38, -61};
        settling.face = {.lids = .1, .brows = .5, .smile = .9};
        settling.ear = 30;
        settling.earCurl = 34;
        settling.perk = -6;
        settling.tail = 36;
        settling.tailCurl = 26;
        settling.nearHind = {{-52, -5}, 20};
        settling.stretch = mirrored;

        Pose turned = standing;
        turned.stretch = mirrored;
        return std::array{gathering, lookingBack, threeQuarters, settling, turned};
    }();
    if (drawing < 1) return standing;
    // Rounds to the nearest drawing and stays on the last: 2.5 gives the third, 9 the fifth.
    // Drawings are not blended, because halfway between a stretch of 1 and one of -1 he would have
    // no width at all.
    const long last = std::ssize(drawings);
    return drawings.at(static_cast<std::size_t>(std::min(std::lround(drawing), last) - 1));
}

Pose stretching(double drawing) {
    const Pose drowsy = withLids(poised(), .55);
    Pose stepping = mix(drowsy, bowing(), .3);
    // Only the near paw is on its way at first; the far one is put back to where it stands.
    stepping.face = {.lids = .7, .smile = .3, .mouth = .15};
    stepping.nearFore = {{30, -10}, 20};
    stepping.farFore = standing.farFore;
    Pose smacking = mix(bowing(), drowsy, .3);
    smacking.face = {.lids = 1, .joy = 1, .smile = 1, .tongue = .5};
    // Halfway out of the rock back already, so that the last drawing is the standing one he is handed back to.
    Pose bright = mix(poised(), standing, .5);
    bright.face = {.lids = 0, .brows = 1, .smile = 1, .mouth = .3};
    bright.ear = 34;
    Pose pose = keyed<Pose>(
        drawing,
        {{1, drowsy}, {3, stepping, ease::in}, {8, bowing(), ease::out}, {10, smacking}, {13, bright}, {15, standing}});
    // Lifts the far paw while it travels out into the bow and again while it comes back, so that
    // it does not slide along the ground.
    pose.farFore.at.y -= 9 * (pulse(drawing, 3, 6) + pulse(drawing, 10, 13));
    pose.tail += 12 * swing(drawing / 4) * pulse(drawing, 9, 15);
    return pose;
}

Pose discovered(double drawing) {
    // Replaces the sniffing pose's expression by full alarm, with the ears thrown up.
    const Pose startled{.chest = {6, -60},
                        .neck = -2,
                        .nod = -4,
                        .face = {.lids = 0, .alarm = 1, .gaze = {.3, .3}, .brows = 1.4, .smile = -.5, .mouth = .4},
                        .ear = 68,
                        .earCurl = 30,
                        .perk = 4,
                        .tail = 16,
                        .tailCurl = -60};
    const Pose sheepish{
        .chest = {7, -55},
        .hips = {-43, -50},
        .neck = 20,
        .nod = 20,
        .face = {.lids = 0, .joy = .4, .gaze = {.5, .9}, .brows = .8, .worry = 1, .smile = 1, .mouth = .12},
        .ear = -2,
        .perk = 26,
        .tail = -44,
        .nearFore = {{42, -34}, 50}};
    // Picks up at the 8th drawing of `reachingDown`, with his mouth open just before the snap, so
    // it can take over from that action at that point.
    return keyed<Pose>(drawing, {{1, reachingDown(8)}, {5, startled, ease::linear}, {8, sheepish}});
}

Pose falling(double drawing) {
    // The first moment hardly differs from standing: the legs keep their default places, and only
    // face and ears show that the ground is gone.
    const Pose aloft{.chest = {4, -58},
                     .neck = 2,
                     .nod = 12,
                     .face = {.lids = 0, .alarm = .6, .gaze = {.4, 1}, .brows = 1, .smile = -.3},
                     .ear = 50,
                     .earCurl = 30,
                     .shift = {-8, 0}};
    // All four paws are flung out and the ears stream upwards. As in the pose before, `shift.y` is
    // 0, so the drop itself is not part of the pose.
    const Pose plummeting{
        .chest = {0, -42},
        .hips = {-55, -44},
        .arch = -6,
        .neck = 6,
        .nod = -8,
        .face = {.lids = 0, .alarm = 1, .gaze = {.3, .8}, .brows = 1.4, .worry = 1, .smile = -.6, .mouth = .8},
        .ear = 108,
        .earCurl = 34,
        .perk = -34,
        .tail = 42,
        .tailCurl = -50,
        .nearFore = {{44, -20}, -40},
        .farFore = {{58, -38}, -55},
        .nearHind = {{-104, -22}, 80},
        .farHind = {{-82, -2}, 50},
        .shift = {-6, 0}};
    // The stock landing, but with eyes shut and without joy. The ears, at 90, are still up from
    // the fall.
    Pose bracing = withLids(landing(), 1);
    bracing.face.joy = 0;
    bracing.face.smile = -.3;
    bracing.ear = 90;
    bracing.shift.x = -12;
    // The sideways shifts of -8, -6 and -12 run out to the standing pose by the 5th drawing.
    return keyed<Pose>(drawing, {{1, aloft}, {2, plummeting}, {3, bracing}, {5, standing}});
}

Pose shaking(double drawing) {
    // At whole drawings the cosine is 1 or -1, so he is flung to one side at the 4th, the other at
    // the 5th, and so on to the 13th. At 4.5 it is 0, the middle of the swing. These drawings skip
    // the keys below.
    if (drawing >= 4 && drawing <= 13) return flung(std::cos(radians(180 * drawing)));
    const Pose itching{.nod = 4, .face = {.lids = .3, .gaze = {1, .9}, .worry = -.9, .smile = -.5}};
    Pose windUp = withLids(crouching(), 1);
    windUp.face.smile = -.4;
    // The eyes are only half open, and the ear has yet to come down from the shake.
    const Pose dizzy{.nod = 6,
                     .face = {.lids = .5, .gaze = {-.6, -.6}, .worry = .8, .smile = .2, .mouth = .2, .tongue = .7},
                     .ear = 34,
                     .earCurl = 50};
    Pose relieved = poised();
    // A fresh face rather than the poised one: shut eyes with full joy, which the eye draws as a
    // happy arch.
    relieved.face = {.lids = 1, .joy = 1, .smile = 1};
    return keyed<Pose>(drawing,
                       {{1, standing}, {2, itching}, {3, windUp}, {14, dizzy}, {16, relieved}, {18, standing}});
}

}  // namespace art::pindrel
