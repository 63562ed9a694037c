#include "cast/pindrel_pose.hpp"

#include "kit/sheets/puppetry.hpp"

namespace art {

namespace {

/// When one diagonal pair of paws is down, in sixteenths of a stride, the drawings being a sixteenth apart.
struct Stance {
    double lands;
    double lifts;  ///< The first drawing in which it is up again.
};

// The footsteps fall on the first drawing of the stride and on the ninth. The far fore and near hind land on the
// ninth; the near fore and far hind a drawing after the first. The walk shows every drawing and the run five in eight,
// and landing there, the walk's paws still come down within a frame of a step, and more of the run's do than would on
// the beat. All four paws are up for one drawing in the first half of the stride and three in the second, and the run
// shows him off the ground twice a stride.
constexpr Stance nearForeStance{1, 7};
constexpr Stance farForeStance{8, 14};

/// A paw's round under `home`. While it is down it slides back exactly as fast as he goes forward at a walk.
Paw stepping(double phase, Stance stance, Point home) {
    constexpr double drawings = 16;
    constexpr double perDrawing = pindrel::strideLength / drawings;
    const double down = stance.lifts - stance.lands - 1;
    const double travel = down * perDrawing;
    const double t = drawings * (phase - std::floor(phase));
    const double sinceLanding = t - stance.lands + (t < stance.lands ? drawings : 0);
    if (sinceLanding <= down) return {home + Point{travel / 2 - sinceLanding * perDrawing, 0}};
    const double air = progress(sinceLanding, down, drawings);
    const double x = keyed(
        air, {{0, -travel / 2}, {.14, -travel / 2 - 6, ease::out}, {.86, travel / 2 + 6}, {1, travel / 2, ease::in}});
    const double tilt = keyed(air, {{0, 0}, {.2, 70, ease::out}, {.5, 50}, {.86, -22}, {1, 0, ease::in}});
    return {home + Point{x, -19 * std::pow(pulse(air, 0, 1), .8)}, tilt};
}

}  // namespace

Paw mix(const Paw& from, const Paw& to, double amount) {
    return mixMembers(from, to, amount, &Paw::at, &Paw::tilt);
}

Expression mix(const Expression& from, const Expression& to, double amount) {
    using E = Expression;
    return mixMembers(from, to, amount, &E::lids, &E::joy, &E::alarm, &E::gaze, &E::brows, &E::worry, &E::smile,
                      &E::mouth, &E::tongue);
}

PindrelPose mix(const PindrelPose& from, const PindrelPose& to, double amount) {
    using P = PindrelPose;
    return mixMembers(from, to, amount, &P::chest, &P::hips, &P::arch, &P::neck, &P::crane, &P::nod, &P::headTurn,
                      &P::face, &P::ear, &P::earCurl, &P::perk, &P::tail, &P::tailCurl, &P::nearFore, &P::farFore,
                      &P::nearHind, &P::farHind, &P::shift, &P::spin, &P::stretch);
}

namespace pindrel {

PindrelPose trotting(double phase) {
    // He bounces twice in a stride, and each part feels it a little later than the one it hangs from.
    const auto bounce = [&](double lag) { return swing(2 * phase - .12 - lag); };
    PindrelPose pose;
    pose.chest.y += 2 + 3 * bounce(0);
    pose.hips.y += 1 + 2.6 * bounce(.08);
    pose.neck = 14;
    pose.nod = -4 + 2.6 * bounce(.16);
    pose.face = {.joy = .15,
                 .gaze = {.8, 0},
                 .brows = .3,
                 .smile = 1,
                 .mouth = .3 + .06 * bounce(.2),
                 .tongue = .55 + .2 * bounce(.3)};
    pose.ear = 33 - 15 * bounce(.22);
    pose.earCurl = 12 - 30 * bounce(.42);
    pose.perk = -8 + 12 * bounce(.3);
    pose.tail = 8 + 12 * swing(phase);
    pose.tailCurl = -8 + 30 * swing(phase - .2);
    pose.nearFore = stepping(phase, nearForeStance, {13, 0});
    pose.farFore = stepping(phase, farForeStance, {21, -2});
    pose.nearHind = stepping(phase, farForeStance, {-54, 0});
    pose.farHind = stepping(phase, nearForeStance, {-46, -2});
    return pose;
}

PindrelPose sitting() {
    return {.hips = {-29, -24},
            .arch = 3,
            .tail = -24,
            .tailCurl = 10,
            .nearFore = {{12, 0}},
            .nearHind = {{-20, 0}},
            .farHind = {{-8, -2}}};
}

PindrelPose sniffing() {
    return {.chest = {-4, -40},
            .hips = {-54, -65},
            .neck = 54,
            .crane = {1, 4},
            .nod = 44,
            .face = {.gaze = {.9, .35}, .brows = .6},
            .ear = 4,
            .perk = 14,
            .tail = 26,
            .tailCurl = -22};
}

PindrelPose lookingUp() {
    return {.crane = {1, -9},
            .nod = -40,
            .face = {.lids = 0, .gaze = {.8, -.4}, .brows = .8, .mouth = .2},
            .ear = 6,
            .perk = -10,
            .tail = 12};
}

PindrelPose crouching() {
    return {.chest = {4, -42},
            .hips = {-51, -43},
            .arch = 4,
            .neck = 22,
            .nod = -10,
            .face = {.gaze = {.9, -.2}, .worry = -.2, .smile = .9},
            .ear = -4,
            .earCurl = 20,
            .tail = 16};
}

PindrelPose leaping() {
    return {.chest = {16, -64},
            .hips = {-46, -60},
            .arch = -4,
            .neck = 26,
            .nod = 12,
            .face = {.lids = 0, .gaze = {.9, .2}, .brows = .8, .smile = 1, .mouth = .4, .tongue = .4},
            .ear = 56,
            .earCurl = -24,
            .perk = -26,
            .tail = -22,
            .tailCurl = -50,
            .nearFore = {{52, -30}, 50},
            .farFore = {{62, -42}, 35},
            .nearHind = {{-92, -12}, 75},
            .farHind = {{-78, -6}, 65},
            .spin = -26};
}

PindrelPose diving() {
    return {.arch = 5,
            .neck = 2,
            .nod = -10,
            .face = {.lids = 0, .gaze = {.7, .7}, .brows = 1, .smile = 1, .mouth = .3},
            .ear = 108,
            .earCurl = 44,
            .perk = -20,
            .tail = 10,
            .tailCurl = -10,
            .nearFore = {{36, -4}, -20},
            .farFore = {{52, -12}, -28},
            .nearHind = {{-72, -20}, 65},
            .farHind = {{-56, -16}, 50},
            .spin = 19};
}

PindrelPose landing() {
    return {.chest = {14, -45},
            .hips = {-42, -49},
            .neck = 20,
            .nod = 7,
            .face = {.lids = 1, .joy = 1, .smile = 1},
            .ear = 46,
            .earCurl = 64,
            .perk = 24,
            .tail = 26,
            .tailCurl = 14};
}

PindrelPose lying() {
    return {.chest = {10, -27},
            .hips = {-44, -23},
            .arch = 3,
            .tail = -26,
            .nearFore = {{52, 0}},
            .farFore = {{66, -3}},
            .nearHind = {{-26, 1}},
            .farHind = {{-20, -3}}};
}

PindrelPose asleep(double breath) {
    PindrelPose pose = lying();
    pose.chest.y += 1 - 2 * breath;
    pose.arch = 5 + 6 * breath;
    pose.neck = 70;
    pose.crane = {8, 15};
    pose.nod = 9 - 4 * breath;
    pose.face = {.lids = 1, .brows = .3 * breath - .2, .worry = .4, .smile = .8, .mouth = .1 * breath};
    pose.ear = 22 + 3 * breath;
    pose.earCurl = 26;
    pose.perk = 20 - 8 * breath;
    pose.tail = -74;
    pose.tailCurl = -26 + 14 * breath;
    return pose;
}

}  // namespace pindrel

}  // namespace art
