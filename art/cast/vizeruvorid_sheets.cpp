/*
 * Builds the colour sheets of Vizeruvorid in the house, the lift and the hall, and that of the
 * remote he loses. A bake function lists poses in the order of its frame names, and the index of a
 * frame picks the pose, which `drawStanding` paints under a placement that sets the way he faces.
 * Poses are mostly blends of the shared ones, finished by `with`. List and names have to keep the
 * same length and order.
 */
#include "cast/vizeruvorid_sheets.hpp"

#include "cast/emotes.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

using namespace squirrel;

namespace {

using Pose = SquirrelPose;

// Every frame has the ground at y 0. Those of the house are offset as the game offsets him between sequences.
constexpr Rect uninviteFrame{-135, -146, 270, 150};
constexpr Rect turnFrame{-135, -176, 270, 180};
// This frame and the next mirror each other about x 0, -38 to 137 against -137 to 38, and so do
// the two house placements at 8 and -8. Change one of a pair and the other must follow.
constexpr Rect leftHopFrame{-38, -176, 175, 180};
constexpr Rect rightHopFrame{-137, -176, 175, 180};
constexpr Rect liftFrame{-40, -176, 190, 180};
constexpr Rect hallFrame{-50, -176, 270, 180};
constexpr Rect remoteFrame{-102, -126, 239, 180};

// Poses are written facing right, so it is the mirror that turns him left.
constexpr Placement facingLeft{.mirror = true};
constexpr Placement leftInHouse{.at = {8, 0}, .mirror = true};
constexpr Placement rightInHouse{.at = {-8, 0}};

// Shadow, figure and `held` share one placement. What he holds is therefore given in the pose's
// own coordinates, as `drawUninvite` does with `nearHand`.
void drawStanding(Canvas& canvas, const Placement& place, const Pose& pose, const Canvas::Steps& held = {}) {
    canvas.at(place, [&] {
        drawSquirrelShadow(canvas, pose);
        drawVizeruvorid(canvas, pose, held);
    });
}

// Works on a copy, so the caller's pose stays as it was. `shift` replaces the old one and is not
// added to it: left out, it cancels whatever shift a blend brought along.
Pose with(Pose pose, const Expression& face, Point shift = {}) {
    pose.face = face;
    pose.shift = shift;
    return pose;
}

/// Eyes screwed shut, just before a take.
Pose wincing() {
    Pose pose = with(landing(), {.lids = 1, .brows = -1, .worry = -.8, .smile = -.6});
    pose.lean = 4;
    pose.tail = 8;
    pose.stretch = {1.05, .86};
    return pose;
}

/// The game moves him during the fourth to seventh drawings, and holds the eighth.
void addHops(Sheet& sheet, const std::string& stem, Rect frame, const Placement& place) {
    // The shifts are heights alone, 8, 32, 36 and 13 for the fourth to seventh drawings. A
    // sideways shift here would add to the game's own movement.
    const std::vector<Pose> poses{pompous(),
                                  with(mix(pompous(), crouching(), .55), smug),
                                  with(crouching(), smug),
                                  with(springing(), serene, {0, -8}),
                                  with(mix(springing(), soaring(), .7), serene, {0, -32}),
                                  with(mix(soaring(), dropping(), .5), serene, {0, -36}),
                                  with(dropping(), smug, {0, -13}),
                                  with(mix(landing(), pompous(), .45), smug)};
    // Captures copies, because the sheet is baked by `bakeHouse` after this call has ended, when
    // `poses` is gone.
    sheet.add(frameNames(stem, "01 to 15 odd"), frame,
              [=](Canvas& canvas, const FrameName& name) { drawStanding(canvas, place, poses.at(name.index)); });
}

/// He whips the envelope from behind his back and offers it at arm's length, as one might to a dog.
void drawUninvite(Canvas& canvas, const FrameName& name) {
    const double t = name.index;
    // Drawings 1 and 4 have no key and are blended from their neighbours. Face, nod and both paws
    // are then set over the blend, so changing those in the keyed poses has no effect.
    Pose pose = keyed<Pose>(t, {{0, mix(pompous(), crouching(), .3)},
                                {2, presenting()},
                                {3, presenting()},
                                {5, mix(pompous(), crouching(), .4)},
                                {6, pompous()}});
    pose.face = t == 2 || t == 3 ? serene : smug;
    pose.nod = keyed(t, {{0, 2}, {2, -16}, {5, 2}, {6, -14}});
    pose.farHand = pompous().farHand;
    // Seven entries in each table, for the names 01 to 13 odd. Up to index 3 the paw is behind
    // him, and at 4 it has come round to the front. The turns are not blended, so 382 draws as 22.
    constexpr Point hands[] = {{-22, -34}, {-34, -50}, {-40, -68}, {-36, -76}, {22, -40}, {43, -44}, {36, -47}};
    constexpr double turns[] = {150, 205, 235, 255, 382, 345, 355};
    pose.nearHand = hands[name.index];
    const auto drawEnvelope = [&] {
        // The envelope's origin lies 27 from the paw along the envelope's own direction, so the
        // two swing as one stiff piece. It is smaller on the first drawing, .6 against .92.
        const Placement place{pose.nearHand + polar(27, turns[name.index]), turns[name.index], name.index ? .92 : .6};
        canvas.at(place, [&] { drawSealedEnvelope(canvas); });
    };
    drawStanding(canvas, leftInHouse, pose, drawEnvelope);
}

void bakeHouse(Tray& tray) {
    Sheet sheet("F-Anim-All", 714, 922);
    sheet.allowOverhang(30);
    // The hops go first, since the repeats below name their opening drawings. The turn thus begins
    // on the stance of one hop and ends on that of the other.
    addHops(sheet, "F_LHop", leftHopFrame, leftInHouse);
    addHops(sheet, "F_RHop", rightHopFrame, rightInHouse);
    sheet.repeat("F_Turn01@2x", "F_LHop01@2x", {}, turnFrame);
    sheet.add("F_Turn11@2x", turnFrame, [](Canvas& canvas) {
        Pose pose = with(facingFront(), serene, {0, -4});
        pose.tail = -6;
        pose.hatLift = 3;
        drawStanding(canvas, {}, pose);
    });
    sheet.repeat("F_Turn13@2x", "F_RHop01@2x", {}, turnFrame);
    sheet.add(frameNames("F_UnInvite", "01 to 13 odd"), uninviteFrame, drawUninvite);
    sheet.repeat("F_UnInviteREST@2x", "F_LHop01@2x", {}, uninviteFrame);
    sheet.bake(tray);
}

/// He arrives expecting applause, finds the dog, leaps out of his hat on the sixth drawing, and jabs at the button.
void bakeLift(Tray& tray) {
    constexpr Expression peeking{.lids = .45, .gaze = {1, 0}, .brows = 1, .smile = .5};
    constexpr Expression staring{.lids = 0, .alarm = .7, .gaze = {1, 0}, .brows = 1, .smile = -.3};
    constexpr Expression sheepish{
        .lids = .1, .joy = .4, .alarm = .4, .brows = 1, .worry = 1.2, .smile = 1, .mouth = .2};
    Pose leap = with(startled(), aghast, {2, -14});
    leap.stretch = {.9, 1.12};
    leap.tail = -2;
    // Copied once `leap` is finished, so that face and tail carry over. Stretch, height and hat
    // are what differ.
    Pose peak = leap;
    peak.stretch = {1, 1};
    peak.shift.y = -22;
    peak.hatLift = 24;
    peak.hatTilt = 14;
    Pose frozen = mix(startled(), Pose{}, .3);
    frozen.face = aghast;
    frozen.monoclePop = -1;
    // The blend has gone only .3 of the way to the default pose. The feet are taken from it whole,
    // so that he stands as he normally does.
    frozen.nearFoot = Pose{}.nearFoot;
    frozen.farFoot = Pose{}.farFoot;
    // At `reach` 1 he leans by 6 with his paw at x 48, and at 0 he draws it back to 34. The list
    // ends on 1, 0, 1.
    const auto jabbing = [&](double reach) {
        return Pose{.lean = reach * 6,
                    .side = .8,
                    .face = sheepish,
                    .ears = 34,
                    .tail = 5,
                    .bristle = .5,
                    .nearHand = {14, -50},
                    .farHand = {34 + reach * 14, -58},
                    .hatTilt = -12,
                    .monoclePop = -1};
    };
    const std::vector<Pose> poses{presenting(),
                                  with(mix(presenting(), pompous(), .3), peeking),
                                  with(mix(presenting(), Pose{}, .6), staring),
                                  with(mix(presenting(), crouching(), .6), staring),
                                  wincing(),
                                  leap,
                                  peak,
                                  with(mix(peak, frozen, .4), aghast, {1, -9}),
                                  with(mix(frozen, landing(), .4), aghast),
                                  frozen,
                                  jabbing(1),
                                  jabbing(0),
                                  jabbing(1)};
    Sheet sheet("F-Anim-Take", 512, 1024);
    sheet.allowOverhang(50);
    // Thirteen names for thirteen poses. References will do here, since the sheet is baked before
    // these locals go.
    sheet.add(frameNames("F_Take", "01, 07 to 29 odd"), liftFrame, [&](Canvas& canvas, const FrameName& name) {
        // The doors hide nothing outside this.
        canvas.within(box(-60, -192, 142, 200), [&] {
            const Pose& pose = poses.at(name.index);
            drawStanding(canvas, facingLeft, pose);
            // The open mouth decides, so a new pose gets the marks by its face alone. They rise
            // with him: a shift of -22 takes them from -104 to -126.
            if (pose.face.mouth > .9) drawJolt(canvas, {-4, -104 + pose.shift.y}, 44, 165, 235);
        });
    });
    sheet.bake(tray);
}

/// While he has the remote his paw keeps to this spot, since the remote is a still picture of its own.
constexpr Point remotePaw{25, -31};

std::vector<Pose> noticingTheDog() {
    constexpr Expression glancing{.lids = .4, .gaze = {1, -.2}, .brows = .8, .smile = .7};
    constexpr Expression dawning{.lids = 0, .alarm = .6, .gaze = {}, .brows = 1, .smile = -.2};
    const Pose proud = with(pompous(), serene);
    Pose take = startled();
    take.farHand = {34, -66};
    take.hatLift = 9;
    Pose stiff = mix(take, Pose{}, .35);
    stiff.face = aghast;
    stiff.monoclePop = -1;
    std::vector<Pose> poses{proud,
                            with(pompous(), glancing),
                            with(mix(pompous(), Pose{}, .5), glancing),
                            with(mix(pompous(), Pose{}, .5), glancing),
                            proud,
                            proud,
                            with(mix(pompous(), facingFront(), .8), dawning),
                            wincing(),
                            take,
                            stiff,
                            wincing()};
    for (Pose& pose : poses) {
        // Undoes the squash that `wincing` brings, which would carry the paw off its spot. The
        // next line then pins the paw in all eleven poses, whatever they set before.
        pose.stretch = {1, 1};
        pose.nearHand = remotePaw;
    }
    return poses;
}

std::vector<Pose> losingTheRemote() {
    Pose fling = with(startled(), aghast, {0, -6});
    fling.nearHand = {30, -58};
    fling.hatLift = 6;
    Pose grab = with(springing(), aghast);
    grab.monoclePop = -1;
    grab.tail = 4;
    const Pose horror{
        .lean = 8,
        .nod = 12,
        .face = {.lids = 0, .alarm = 1, .gaze = {.8, .9}, .brows = 1, .worry = 1.2, .smile = -1, .mouth = .55},
        .ears = 30,
        .tail = 6,
        .bristle = .6,
        .nearHand = {2, -70},
        .farHand = {38, -62},
        .monoclePop = -1};
    Pose despair = sulking();
    despair.face.lids = 1;
    despair.tail = 6;
    despair.nearHand = {27, -76};
    Pose blanching = with(crouching(), aghast, {14, 0});
    blanching.bristle = 1;
    Pose spring = with(springing(), gleeful, {32, 2});
    Pose leap = with(soaring(), gleeful, {32, 0});
    Pose dive = with(dropping(), gleeful, {30, -6});
    return {fling,   grab,      with(mix(grab, horror, .6), aghast), horror, mix(horror, despair, .6),
            despair, blanching, with(riding(), gleeful, {30, 0}),    spring, leap,
            dive};
}

/// The last four drawings also land him on the saddle in 1902, so the colour drains from him just before the flash.
void bakeHall(Tray& tray) {
    // Must stay the index of `blanching`: eleven poses come from `noticingTheDog`, and six more go
    // before it in `losingTheRemote`. A pose added ahead of it moves this number too.
    constexpr int blanches = 17;
    std::vector<Pose> poses = noticingTheDog();
    for (const Pose& pose : losingTheRemote()) poses.push_back(pose);
    Sheet sheet("F-Anim-Pres_Take", 512, 1024);
    sheet.allowOverhang(50);
    const auto names =
        frameNames("F_PTake", "001 to 007 odd, 021 to 031 odd, 051 to 059 odd, 083, 085, 105, 107, 121 to 125 odd");
    sheet.add(names, hallFrame, [&](Canvas& canvas, const FrameName& name) {
        const Pose& pose = poses.at(name.index);
        // On the drawing at `blanches` both versions are painted, the grey one over the coloured
        // at .55. After it the grey one stands alone, and without a shadow.
        if (name.index <= blanches) drawStanding(canvas, facingLeft, pose);
        if (name.index < blanches) return;
        canvas.faded(name.index == blanches ? .55 : 1,
                     [&] { canvas.greyed([&] { canvas.at(facingLeft, [&] { drawVizeruvorid(canvas, pose); }); }); });
    });
    sheet.bake(tray);
}

void drawGrippingFingers(Canvas& canvas) {
    // Given in the remote's own coordinates, and drawn after it so that the fingers lie on top.
    for (const double y : {13., 18., 23.}) {
        canvas.piece(strip(polyline({{15, y + 1}, {7, y}}), 5.5, 5).exact(), palette::snow,
                     {.strength = .3, .lift = .7});
    }
}

/// It flies from his paw, hits the floor on the fifth drawing, bounces, and lies there blinking.
void bakeRemote(Tray& tray) {
    // Ten placements for ten names. The angles run on past a full turn, and it comes to rest at
    // -450, a turn and a quarter, after rocking 8 degrees beyond.
    const std::vector<Placement> flight{{{-36, -44}, -20},  {{-54, -92}, -70},  {{-66, -112}, -170}, {{-72, -76}, -260},
                                        {{-76, -20}, -335}, {{-80, -46}, -390}, {{-82, -34}, -430},  {{-82, -13}, -458},
                                        {{-82, -11}, -450}, {{-82, -11}, -450}};
    Sheet sheet("Remote-Anim", 256, 256);
    sheet.allowOverhang(30);
    sheet.add(frameNames("Remote", "01, 51 to 67 odd"), remoteFrame, [&](Canvas& canvas, const FrameName& name) {
        const Placement& place = flight.at(name.index);
        // From the eighth drawing on it stays within 13 of the floor, and gets a shadow there.
        if (name.index >= 7) canvas.shadow({place.at.x + 6, 0}, 26, 4);
        canvas.at(place.at, place.turn, remoteScale, [&] {
            // The ninth and tenth placements are the same, so this flag alone makes the blink.
            drawRemote(canvas, name.index == 8);
            if (name.index == 0) drawGrippingFingers(canvas);
        });
        // The remote is at y -20 here, which puts the jolt at -6, close to the floor it strikes.
        if (name.index == 4) drawJolt(canvas, place.at + Point{0, 14}, 22, 185, 355);
    });
    sheet.bake(tray);
}

}  // namespace

void addVizeruvoridSheets(Cookbook& cookbook) {
    cookbook.add("cast/vizeruvorid_house", bakeHouse, 2);
    cookbook.add("cast/vizeruvorid_lift", bakeLift);
    cookbook.add("cast/vizeruvorid_hall", bakeHall, 2);
    cookbook.add("cast/vizeruvorid_remote", bakeRemote);
}

}  // namespace art
