#include "cast/crat_sheets.hpp"

#include "cast/crat.hpp"
#include "kit/paint/pictures.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

namespace {

constexpr Rect frame{-310, -492, 710, 520};
/// The pass puts the still picture this much higher than the sprites.
constexpr double stillLift = 21;

/// A sheet has room for about eight drawings of him, so each action comes back to some of its poses.
void bake(Tray& tray, Sheet sheet, const std::vector<FrameName>& names, const std::vector<CratPose>& poses) {
    sheet.allowOverhang(60);
    sheet.add(names, frame, [&](Canvas& canvas, const FrameName& name) { drawCrat(canvas, poses.at(name.index)); });
    sheet.bake(tray);
}

void bakeWaiting(Tray& tray) {
    bake(tray, {"C-Anim-Blink_01", 714, 482}, frameNames("C_Blink", "01"), {CratPose{}});
    bake(tray, {"C-Anim-Blink_02", 714, 962}, frameNames("C_Blink", "11, 13"),
         {{.lids = 1, .ears = 3, .tail = 8}, {.lids = .76, .ears = -2, .tail = 4}});
    savePicture(tray, "images/rooms/ext_crat_pass/Dummy_Crat.png", frame.moved({0, -stillLift}),
                [](Canvas& canvas) { drawCrat(canvas); });
}

/// He leans in, sniffs, looks the dog up and down, and sits back, to where the still picture can take over.
void bakeInspection(Tray& tray) {
    const CratPose drawingBack{.lean = -3, .breath = .4, .tilt = 3, .lids = .4, .brow = .4, .ears = -4, .tail = -10};
    const CratPose close{
        .lean = 21, .crane = {-42, 58}, .tilt = -14, .look = -.8, .lids = .3, .gaze = {-.8, .7}, .tail = 14};
    CratPose overshoot = mix(CratPose{}, close, 1.1);
    overshoot.ears = -9;
    CratPose halfWay = mix(CratPose{}, close, .4);
    halfWay.ears = 10;
    CratPose nearly = mix(CratPose{}, close, .8);
    nearly.ears = 7;
    CratPose sniffing = close;
    sniffing.sniff = 1;
    sniffing.lids = .62;
    sniffing.tilt = -9;
    CratPose judging = close;
    judging.brow = 1;
    judging.lids = .42;
    judging.tilt = -5;
    judging.gaze = {-1, .2};
    judging.smile = -1;
    judging.tail = 30;
    bake(tray, {"C-Anim-No_01", 1426, 1922}, frameNames("C_No", "01 to 11 odd, 21 to 29 odd, 49, 51"),
         {{}, drawingBack, halfWay, nearly, overshoot, close, sniffing, close, sniffing, close, judging, halfWay, {}});
}

void bakeRefusal(Tray& tray) {
    // His ears and whiskers trail behind each swing.
    const auto shaking = [](double look, double trail) {
        return CratPose{.lean = -look,
                        .crane = {14 + 14 * look, 0},
                        .tilt = 4 * look,
                        .look = look,
                        .lids = 1,
                        .smile = -1,
                        .ears = trail,
                        .tail = 14 * look};
    };
    const CratPose left = shaking(-.85, -8), right = shaking(.6, 8), goingRight = shaking(-.1, -11),
                   goingLeft = shaking(-.15, 11);
    bake(tray, {"C-Anim-No_02", 1426, 1922}, frameNames("C_No", "53 to 73 odd"),
         {left,
          goingRight,
          right,
          goingLeft,
          left,
          goingRight,
          right,
          goingLeft,
          shaking(-.72, -5),
          {.lids = .76, .smile = -.8, .ears = 3},
          {}});
}

constexpr CratArm nearPawOnKnee{{150, -78}, {70, -4}};
constexpr CratArm farPawOnKnee{{-172, -84}, {-142, -2}};

CratPose bracing() {
    return {.lean = 9,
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
    const CratPose inhaling{
        .lean = -2, .breath = 1, .tilt = 6, .lids = .3, .gaze = {.2, -.7}, .brow = .3, .ears = -4, .tail = -14};
    const CratPose exhaling{.lean = 2, .breath = -.9, .crane = {0, 9}, .tilt = -4, .lids = 1, .ears = 6, .tail = 12};
    const CratPose between = mix(CratPose{}, inhaling, .5);
    bake(tray, {"C-Anim-Walk_01", 1426, 1916}, frameNames("C_Walk", "01 to 19 odd"),
         {{},
          between,
          inhaling,
          inhaling,
          between,
          exhaling,
          mix(CratPose{}, bracing(), .12),
          mix(CratPose{}, bracing(), .42),
          mix(CratPose{}, bracing(), .78),
          bracing()});
}

/// He heaves himself up, waves the guest through, and shuffles aside.
void bakeShuffle(Tray& tray) {
    const CratPose standing{.hips = {14, -134},
                            .lean = 3,
                            .crane = {0, 8},
                            .look = -.4,
                            .lids = .45,
                            .smile = .7,
                            .nearArm = {{188, -128}, {272, -186}},
                            .farArm = {{-160, -76}, {-70, -40}},
                            .tail = 52};
    CratPose heaving = mix(bracing(), standing, .3);
    heaving.lean = 14;
    heaving.lids = 1;
    heaving.ears = 10;
    heaving.nearArm = nearPawOnKnee;
    CratPose rising = mix(bracing(), standing, .8);
    rising.ears = -7;
    const auto stepping = [&](double sway, double lift) {
        CratPose pose = standing;
        pose.hips += Point{8 * sway, 4 - 4 * lift};
        pose.lean -= 3 * sway;
        pose.tilt = -3 * sway;
        pose.ears = -6 * sway;
        pose.tail += 18 * sway;
        (sway > 0 ? pose.farFoot : pose.nearFoot) += Point{-5, -19} * lift;
        return pose;
    };
    std::vector<FrameName> names = frameNames("C_Blink", "01");
    for (const FrameName& name : frameNames("C_Walk", "21 to 25 odd, 45 to 53 odd"))
        names.push_back({name.name, name.number, name.index + 1});
    bake(tray, {"C-Anim-Walk_02", 1426, 2038}, names,
         {{},
          heaving,
          rising,
          standing,
          stepping(1, 1),
          stepping(.3, 0),
          stepping(-1, 1),
          stepping(-.3, 0),
          stepping(-.3, 0)});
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
