#include "cast/crat_sheets.hpp"

#include <cmath>
#include <numeric>

#include "cast/crat.hpp"
#include "kit/paint/pictures.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

namespace {

constexpr Rect frame{-310, -492, 710, 520};
/// The pass puts the still picture this much higher than the sprites.
constexpr double stillLift = 21;

/// The larger sheets have room for eight drawings of him and no more, whatever he does in them, so an action spends
/// them where it moves most and comes back to one where it holds or repeats a beat. `drawings` lists the distinct
/// poses, and `frames` which of them each frame shows.
void bake(Tray& tray, Sheet sheet, const std::vector<FrameName>& names, const std::vector<CratPose>& drawings,
          const std::vector<int>& frames) {
    sheet.allowOverhang(60);
    sheet.add(names, frame,
              [&](Canvas& canvas, const FrameName& name) { drawCrat(canvas, drawings.at(frames.at(name.index))); });
    sheet.bake(tray);
}

/// Each frame a drawing of its own.
std::vector<int> inTurn(std::size_t count) {
    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

/// `pose` with its loose parts, which lag behind whatever the head and body do, put where they have got to.
CratPose trailing(CratPose pose, double ears, double tail) {
    pose.ears = ears;
    pose.tail = tail;
    return pose;
}

void bakeWaiting(Tray& tray) {
    bake(tray, {"C-Anim-Blink_01", 714, 482}, frameNames("C_Blink", "01"), {CratPose{}}, {0});
    // The lids come down heavy enough to nod his head, and the ears flick up again as they open.
    const CratPose shut{.crane = {0, 3}, .lids = 1, .smile = -.6, .ears = 4, .tail = 6};
    const CratPose opening{.crane = {0, 1}, .lids = .74, .smile = -.55, .ears = -3, .tail = 4};
    bake(tray, {"C-Anim-Blink_02", 714, 962}, frameNames("C_Blink", "11, 13"), {shut, opening}, inTurn(2));
    savePicture(tray, "images/rooms/ext_crat_pass/Dummy_Crat.png", frame.moved({0, -stillLift}),
                [](Canvas& canvas) { drawCrat(canvas); });
}

/// He draws himself up, swoops down on the dog, sniffs him twice, looks him up and down, and sits back to where the
/// still picture can take over.
void bakeInspection(Tray& tray) {
    const CratPose close{
        .lean = 21, .crane = {-42, 58}, .tilt = -14, .look = -.8, .lids = .3, .gaze = {-.8, .7}, .tail = 14};
    // The head swings out first and drops after, so it travels on an arc and not a ruled line.
    const auto reaching = [&](double amount) {
        CratPose pose = mix(CratPose{}, close, amount);
        pose.crane = {close.crane.x * amount, close.crane.y * amount * std::abs(amount)};
        return pose;
    };
    const CratPose drawingBack{.lean = -4,
                               .breath = .6,
                               .squash = -.3,
                               .crane = {6, -5},
                               .tilt = 4,
                               .lids = .4,
                               .brow = .4,
                               .ears = -5,
                               .tail = -12};
    // Also the way back, so its ears hang between the two ways they might trail.
    CratPose swooping = trailing(reaching(.4), 2, -8);
    swooping.lids = .36;
    swooping.squash = -.1;
    CratPose arriving = trailing(reaching(.85), 12, 4);
    arriving.squash = .2;
    // His weight carries him too far; the belly spreads and the ears are still catching up.
    CratPose overshoot = trailing(reaching(1.1), 5, 12);
    overshoot.squash = .45;
    overshoot.sniff = .2;
    const CratPose settled = trailing(close, -3, 16);
    CratPose sniffing = trailing(close, -7, 20);
    sniffing.crane += {3, -6};
    sniffing.tilt = -9;
    sniffing.lids = .62;
    sniffing.sniff = 1;
    sniffing.breath = .4;
    CratPose judging = trailing(close, 0, 30);
    judging.crane += {6, -4};
    judging.brow = 1;
    judging.lids = .42;
    judging.tilt = -5;
    judging.gaze = {-1, .2};
    judging.smile = -1;
    enum { rest, back, swoop, arrive, over, hold, sniff, judge };
    bake(tray, {"C-Anim-No_01", 1426, 1922}, frameNames("C_No", "01 to 11 odd, 21 to 29 odd, 49, 51"),
         {{}, drawingBack, swooping, arriving, overshoot, settled, sniffing, judging},
         {rest, back, swoop, arrive, over, hold, sniff, hold, sniff, hold, judge, swoop, rest});
}

/// Eyes shut, he shakes his head twice, each swing smaller than the last, and opens them on the same sour look.
void bakeRefusal(Tray& tray) {
    // The body turns against the head, ears and whiskers trail behind each swing, and the tail answers them.
    const auto shaking = [](double look, double trail) {
        return CratPose{.lean = -look,
                        .crane = {14 + 14 * look, 3 - 4 * std::abs(look)},
                        .tilt = 4 * look,
                        .look = look,
                        .lids = 1,
                        .smile = -1,
                        .ears = trail,
                        .tail = -6 - trail};
    };
    // Through the middle the head hangs lower than at either end, so it swings on an arc.
    CratPose passingRight = shaking(-.12, -16);
    passingRight.crane.y += 4;
    CratPose passingLeft = shaking(-.18, 16);
    passingLeft.crane.y += 4;
    // The head swings back a touch past where it rests.
    const CratPose opening{.crane = {2, 2}, .look = -.42, .lids = .8, .smile = -.8, .ears = 4, .tail = -2};
    enum { left, toRight, right, toLeft, lessLeft, lessRight, opened, rest };
    bake(tray, {"C-Anim-No_02", 1426, 1922}, frameNames("C_No", "53 to 73 odd"),
         {shaking(-.88, -4), passingRight, shaking(.62, 6), passingLeft, shaking(-.7, -5), shaking(.4, 7), opening, {}},
         {left, toRight, right, toLeft, lessLeft, toRight, lessRight, toLeft, lessLeft, opened, rest});
}

constexpr CratArm nearPawOnKnee{{150, -78}, {70, -4}};
constexpr CratArm farPawOnKnee{{-172, -84}, {-142, -2}};

CratPose bracing() {
    return {.lean = 9,
            .squash = .15,
            .crane = {-6, 14},
            .tilt = -4,
            .lids = .7,
            .ears = 5,
            .nearArm = nearPawOnKnee,
            .farArm = farPawOnKnee,
            .tail = 20};
}

/// A sigh, and paws to knees. The last four drawings, played backwards, also settle him again.
void bakeSigh(Tray& tray) {
    const CratPose inhaling{.lean = -2,
                            .breath = 1,
                            .squash = -.3,
                            .tilt = 6,
                            .lids = .3,
                            .gaze = {.2, -.7},
                            .brow = .3,
                            .ears = -6,
                            .tail = -16};
    const CratPose exhaling{
        .lean = 3, .breath = -.9, .squash = .35, .crane = {-2, 12}, .tilt = -5, .lids = 1, .ears = 7, .tail = 12};
    // On the way up the ears lag low, on the way down they lag high; the tail answers each a beat late.
    const CratPose fillingUp = trailing(mix(CratPose{}, inhaling, .55), 3, -2);
    const CratPose emptying = trailing(mix(inhaling, exhaling, .5), -9, -18);
    const auto reachingDown = [&](double amount, double ears) {
        return trailing(mix(exhaling, bracing(), amount), ears, mix(12., 20., amount) + 4 * (1 - amount));
    };
    enum { rest, filling, full, emptied, slumped, reach, nearly, braced };
    bake(tray, {"C-Anim-Walk_01", 1426, 1916}, frameNames("C_Walk", "01 to 19 odd"),
         {{}, fillingUp, inhaling, emptying, exhaling, reachingDown(.35, 9), reachingDown(.75, 8), bracing()},
         {rest, filling, full, full, emptied, slumped, reach, nearly, braced, braced});
}

/// He squats to push, heaves himself up, waves the guest through, and shuffles aside, bobbing on each step.
void bakeShuffle(Tray& tray) {
    const CratPose standing{.hips = {14, -134},
                            .lean = 3,
                            .crane = {0, 8},
                            .look = -.4,
                            .lids = .45,
                            .smile = .7,
                            .nearArm = {{188, -128}, {272, -186}},
                            .farArm = {{-160, -76}, {-70, -40}},
                            .tail = 22};
    // Squashed down on his knees: the push before he rises, and the landing when he sits again.
    CratPose heaving = mix(bracing(), standing, .12);
    heaving.lean = 15;
    heaving.squash = .8;
    heaving.crane = {-8, 20};
    heaving.lids = 1;
    heaving.ears = 10;
    heaving.tail = 24;
    heaving.nearArm = nearPawOnKnee;
    // Drawn up tall as he comes off the ground, halfway up, with his ears and tail still down where he was and the
    // waving arm a beat behind.
    CratPose rising = mix(bracing(), standing, .62);
    rising.squash = -.6;
    rising.crane = {4, -6};
    rising.ears = 12;
    rising.tail = 10;
    rising.nearArm = {{178, -104}, {232, -124}};
    // Four drawings a stride: a foot up at each end of his sway, and his weight down on both between. What hangs
    // loose (ears, tail, the waving paw) swings a drawing behind the body.
    constexpr int stride = 4;
    // The game carries him up and to the left at 25 units a second each way; a drawing is shown for two frames.
    constexpr double drawingSeconds = 2 / 30.;
    constexpr Point onTheWay = Point{25, 25} * drawingSeconds;
    const auto stepping = [&](int step) {
        const double phase = double(step) / stride;
        const double sway = swing(phase + .25);
        const double late = swing(phase);
        const double lift = step % 2 == 0 ? 1 : 0;
        CratPose pose = standing;
        pose.hips += Point{8 * sway, 5 - 9 * lift};
        pose.squash = .25 * (1 - lift) - .15 * lift;
        pose.lean -= 3 * sway;
        pose.tilt = -3 * sway + 2 * late;
        pose.crane.y += 4 - 6 * lift;
        pose.ears = 9 * late - 3 * lift;
        pose.tail = standing.tail - 14 * late;
        pose.nearArm.elbow += Point{0, 6} * late;
        pose.nearArm.paw += Point{-16, 14} * late;
        // A foot is up in one drawing of the four and down in the other three, through which it goes back as far as
        // he goes on, so that it stays where it stands. The far foot is up in the first, the near one in the third.
        const auto planted = [&](int upIn) {
            const int sinceUp = (step - upIn + stride) % stride;
            return sinceUp == 0 ? Point{-5, -19} : onTheWay * (sinceUp - 2);
        };
        pose.farFoot += planted(0);
        pose.nearFoot += planted(2);
        return pose;
    };
    std::vector<FrameName> names = frameNames("C_Blink", "01");
    for (const FrameName& name : frameNames("C_Walk", "21 to 25 odd, 45 to 53 odd"))
        names.push_back({name.name, name.number, name.index + 1});
    // The last frame is not played; it shares the drawing before it.
    std::vector<int> frames = inTurn(8);
    frames.push_back(frames.back());
    bake(tray, {"C-Anim-Walk_02", 1426, 2038}, names,
         {{}, heaving, rising, standing, stepping(0), stepping(1), stepping(2), stepping(3)}, frames);
}

}  // namespace

void addCratSheets(Cookbook& cookbook) {
    cookbook.add("cast/crat_waiting", bakeWaiting, 2);
    cookbook.add("cast/crat_inspection", bakeInspection, 4);
    cookbook.add("cast/crat_refusal", bakeRefusal, 4);
    cookbook.add("cast/crat_sigh", bakeSigh, 4);
    cookbook.add("cast/crat_shuffle", bakeShuffle, 4);
}

}  // namespace art
