/*
 * Bakes two sheets: the pilot's hop, and the capsule landing, opening and closing. A drawing is
 * picked by `name.index`, its place in the list of frame names, so the tables of poses must keep
 * the order and length of those lists. The opening ends with the pilot standing exactly as the hop
 * begins, at the same spot and scale, which lets one sheet follow the other. Sheets are filled
 * first and baked last.
 */
#include "cast/squirrel_sheets.hpp"

#include "cast/capsule.hpp"
#include "cast/squirrel.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

using namespace squirrel;

namespace {

/// Both frames have the ground at y 0. The squirrel's lies where the game puts it on the capsule's, so that the sprite
/// takes over from the pilot drawn in the capsule's frames without a jump.
constexpr Rect capsuleFrame{-140, -372, 380, 400};
// Covers x 36 to 206 and y -153 to 27 in the capsule's coordinates, so both sheets can use
// `landingSpot` unchanged.
constexpr Rect squirrelFrame{36, -153, 170, 180};
constexpr Point landingSpot{150, 0};

void drawPilot(Canvas& canvas, Point place, const SquirrelPose& pose) {
    canvas.at(place, 0, squirrelScale, [&] { drawSquirrel(canvas, pose); });
}

// The shadow is that of the default standing pose, whatever pose is drawn over it.
void drawLandedPilot(Canvas& canvas, const SquirrelPose& pose) {
    canvas.at(landingSpot, 0, squirrelScale, [&] { drawSquirrelShadow(canvas); });
    drawPilot(canvas, landingSpot, pose);
}

/// The game lifts and moves him from the fourth drawing on, and sets him down with the last.
void bakeHop(Tray& tray) {
    // Eight poses for the eight odd names from 01 to 15. The first is the default stance, which
    // also ends the capsule's opening.
    const std::vector<SquirrelPose> poses{
        {},        mix(landing(), crouching(), .3), crouching(), springing(), mix(springing(), soaring(), .6),
        soaring(), mix(soaring(), dropping(), .7),  dropping()};
    Sheet sheet("S-Anim-All", 512, 256);
    sheet.add(frameNames("Squirrel_Hop", "01 to 15 odd"), squirrelFrame, [&](Canvas& canvas, const FrameName& name) {
        SquirrelPose pose = poses.at(name.index);
        // The first three are on the ground, so they get a shadow and keep their own faces. From
        // here on he is drawn without one, still at `landingSpot`, because the movement isn't in
        // the drawings.
        if (name.index < 3) return drawLandedPilot(canvas, pose);
        pose.face = {.joy = .3, .brows = .8, .smile = 1, .mouth = .35};
        drawPilot(canvas, landingSpot, pose);
    });
    sheet.bake(tray);
}

void drawGrounded(Canvas& canvas, const CapsulePose& pose, const Canvas::Steps& inside = {}) {
    canvas.shadow({4, -1}, 78, 8);
    drawCapsule(canvas, pose, inside);
}

/// It touches down on the fifth drawing, and then swallows its parachute.
void addLanding(Sheet& sheet) {
    // Counted from 0, so this is the fifth name, 47.
    constexpr int touchdown = 4;
    // Ten poses for ten names: 01, four from 41 to 47, and five from 57 to 65. `at` throws if the
    // names outnumber them.
    const std::vector<CapsulePose> poses{{.legs = 0, .parachute = 1},
                                         {.legs = .4, .sway = 2, .parachute = 1},
                                         {.legs = 1.15, .sway = 1, .parachute = 1},
                                         {.parachute = 1, .slump = .1},
                                         {.squat = 8, .parachute = 1, .slump = .7},
                                         {.squat = 3, .parachute = .84, .slump = 1},
                                         {.squat = -3, .parachute = .6, .slump = .5},
                                         {.squat = -5, .parachute = .26},
                                         {.squat = 5, .lid = 5},
                                         {}};
    // The poses are captured by copy because the sheet is baked after this function has returned,
    // when a reference would dangle.
    sheet.add(frameNames("Capsule_Landing", "01, 41 to 47 odd, 57 to 65 odd"), capsuleFrame,
              [poses](Canvas& canvas, const FrameName& name) {
                  CapsulePose pose = poses.at(name.index);
                  pose.crewed = true;
                  // In the air there is no shadow beneath the capsule.
                  if (name.index >= touchdown) canvas.shadow({4, -1}, 78, 8);
                  drawCapsule(canvas, pose);
              });
}

// One drawing of the opening. Steps that leave out the pilot still hold a default one, so it is
// the index, not the data, that keeps him hidden.
struct Exit {
    CapsulePose capsule;
    Point place;  ///< Of the pilot's feet.
    SquirrelPose pilot;
};

/// The lid rattles and flies open, and the pilot vaults out. He lands on the tenth drawing.
void addOpening(Sheet& sheet) {
    // From `firstSeen` until `firstClear` he is behind the capsule's rim; from `firstClear` he is
    // in front of everything.
    constexpr int firstSeen = 2;
    constexpr int firstClear = 6;
    // The lid overshoots and settles: 118, 98, 107, then 104. Being `constexpr`, this can be read
    // in the lambda below that captures nothing.
    constexpr double open = 104;
    const std::vector<Exit> steps{{{.squat = 2, .lid = 7, .crewed = true}},
                                  {{.squat = 6, .crewed = true}},
                                  {{.squat = -3, .lid = 58}, {8, -52}, {.face = {.lids = 1}, .tail = 20}},
                                  {{.lid = open + 14}, {8, -84}, {.face = {.gaze = {1, .4}, .brows = 1}, .tail = 16}},
                                  {{.squat = 6, .lid = open - 6}, {6, -70}, crouching()},
                                  {{.squat = -3, .lid = open + 3}, {34, -122}, springing()},
                                  {{.lid = open}, {82, -136}, soaring()},
                                  {{.lid = open}, {120, -104}, mix(soaring(), dropping(), .6)},
                                  {{.lid = open}, {142, -46}, dropping()},
                                  {{.lid = open}, landingSpot, landing()},
                                  {{.lid = open}, landingSpot}};
    sheet.add(
        frameNames("Capsule_Opening", "01 to 21 odd"), capsuleFrame, [steps](Canvas& canvas, const FrameName& name) {
            const Exit& step = steps.at(name.index);
            drawGrounded(canvas, step.capsule, [&] {
                if (name.index < firstSeen || name.index >= firstClear) return;
                // Cuts away whatever lies lower than 4 under the rim, so he seems to stand inside.
                canvas.outside(box(-200, capsuleRim + 4, 400, 200), [&] { drawPilot(canvas, step.place, step.pilot); });
            });
            // An exact comparison works because the last two steps copy `landingSpot`. A place
            // merely close to it would lose him his shadow.
            if (step.place == landingSpot) return drawLandedPilot(canvas, step.pilot);
            if (name.index >= firstClear) drawPilot(canvas, step.place, step.pilot);
        });
    // The first pilot to land stops to blink at the dog.
    sheet.add(frameNames("Capsule_Opening", "31a, 33a, 35a"), capsuleFrame, [](Canvas& canvas, const FrameName& name) {
        drawGrounded(canvas, {.lid = open});
        // Half shut, then shut, and in the third drawing he is gone from beside the open capsule.
        if (name.index < 2) drawLandedPilot(canvas, {.face = {.lids = name.index ? 1 : .5}});
    });
    // The lid falls from 62 to 4 while the capsule dips by 5, and then it rests closed.
    const std::vector<CapsulePose> closing{{.lid = 62}, {.squat = 5, .lid = 4}, {}};
    sheet.add(frameNames("Capsule_Opening", "31b, 33b, 35b"), capsuleFrame,
              [closing](Canvas& canvas, const FrameName& name) { drawGrounded(canvas, closing.at(name.index)); });
}

void bakeCapsule(Tray& tray) {
    // The sheet must outlive both calls that fill it, since `bake` comes after them.
    Sheet sheet("Capsule-Anim", 1024, 2048);
    sheet.allowOverhang(30);
    addLanding(sheet);
    addOpening(sheet);
    sheet.bake(tray);
}

}  // namespace

void addSquirrelSheets(Cookbook& cookbook) {
    cookbook.add("cast/squirrel_hop", bakeHop);
    cookbook.add("cast/squirrel_capsule", bakeCapsule, 2);
}

}  // namespace art
