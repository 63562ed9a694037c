/*
 * Builds the grey sheets of the cavern. A bake function names the frames of a sheet and hands them
 * to `addInGreys`, which calls a plain draw function with the index of the frame; that function
 * looks up or works out what to show. Pose tables and frame names are tied by nothing but their
 * order and length, so they have to change together. Poses are written facing right, and mirrored
 * when they are drawn.
 */
#include "cast/vizeruvorid_1902.hpp"

#include "cast/emotes.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_head.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/vedazozero.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

using namespace squirrel;

namespace {

using Pose = SquirrelPose;

// Its middle, (-.5, -77), is also the centre of the speed lines in `drawLanding`. A change here
// moves them, while the ball stays where its `shift` puts it.
constexpr Rect landFrame{-120, -167, 239, 180};
// Reaches as far left as right, so that the mirrored rides fit too. Its bottom, 146, lies 6 below
// the ground.
constexpr Rect rideFrame{-250, -324, 500, 470};  // about the front hub
constexpr Rect tantrumFrame{-200, -273, 400, 300};

/// Adds frames that `draw` draws by their index, in greys.
void addInGreys(Sheet& sheet, const std::vector<FrameName>& names, Rect frame, void (*draw)(Canvas&, int)) {
    // `draw` is a plain function and carries no state, so the index alone settles what a frame
    // shows.
    sheet.add(names, frame,
              [draw](Canvas& canvas, const FrameName& name) { canvas.greyed([&] { draw(canvas, name.index); }); });
}

/// Falling, flattened, and rolled up in a ball that the game spins about the middle of the frame.
void drawLanding(Canvas& canvas, int index) {
    Pose falling = startled();
    falling.spin = -16;
    falling.nod = 10;
    falling.face.gaze = {.3, 1};
    falling.tail = -4;
    falling.hatLift = 8;
    falling.nearFoot = {{2, -12}, -40};
    falling.farFoot = {{20, -20}, -55};
    Pose flattened = landing();
    flattened.face = {.lids = 1, .worry = 1, .smile = -1, .mouth = .3};
    flattened.stretch = {1.25, .62};
    const Pose ball{.hips = {-22, -28},
                    .lean = 42,
                    .nod = 50,
                    .face = flattened.face,
                    .ears = 40,
                    .tail = -6,
                    .tailCurl = -.8,
                    .nearHand = {10, -22},
                    .farHand = {22, -24},
                    .nearFoot = {{-8, -6}, -24},
                    .farFoot = {{4, -9}, -30},
                    .hatLift = -4,
                    .monoclePop = -1,
                    .shift = {-4, -18}};
    const Pose poses[] = {falling, flattened, ball};
    canvas.at({.mirror = true}, [&] { drawVizeruvorid(canvas, poses[index]); });
    // Speed lines belong to the ball alone: three arcs of 75 degrees that start 120 apart, which
    // leaves gaps of 45.
    if (index < 2) return;
    for (const double start : {20., 140., 260.})
        canvas.line(arc(landFrame.centre(), 75, start, start + 75), palette::snow, 4, .8);
}

/// The rest drawing lies on its side; ten steps on it is nearly upright, which is how he carries it.
void drawTumblingRemote(Canvas& canvas, int index) {
    // Twelve frames of 30 degrees close the circle, so the tumble can loop without a jump. Index
    // 10 gives 84 + 300 = 384, a full turn and 24 degrees.
    canvas.at({}, 84 + 30 * index, remoteScale, [&] { drawRemote(canvas); });
}

/// Seen from `side` as in `vedazozero::drawOncoming`.
void drawRider(Canvas& canvas, double side, double bob) {
    constexpr Point carriedRemote{72, -10};
    constexpr int carriedRemoteIndex = 10;
    Pose front = facingFront();
    front.hips = {0, -20};
    front.face = gleeful;
    front.face.gaze = {0, .4};
    front.ears = 22;
    front.tail = -9 + 9 * bob;
    front.tailCurl = .9 - .25 * bob;
    // Seen head on, the grips run from 34 to 48 across, at about y -190. With the saddle at -170,
    // these paws meet them at 41 and -194.
    front.nearHand = {-41, -24};
    front.farHand = {41, -24};
    front.hatLift = 3 * std::abs(bob);
    front.hatTilt = -7 * bob;
    // At 0 this is `front` and at 1 the profile pose, in which the bob has no part. In between,
    // the near paw gets a place of its own instead of the blend.
    Pose pose = mix(front, riding(), side);
    if (side > 0 && side < 1) pose.nearHand = {-5, -24};
    canvas.at({{vedazozero::saddle.x * side, vedazozero::saddle.y}}, [&] {
        canvas.at({{carriedRemote.x * side, carriedRemote.y - 20 * (1 - side)}},
                  [&] { drawTumblingRemote(canvas, carriedRemoteIndex); });
        canvas.at({.mirror = true}, [&] { drawVizeruvorid(canvas, pose); });
    });
}

/// From riding right, through coming on, to riding left. In the two profiles the game supplies the wheels.
void drawRide(Canvas& canvas, int index) {
    struct Heading {
        double side;  ///< Below 0 he goes right.
        double tilt;
        double pedals;
        double bob = 0;  ///< Of his hat and tail, from -1 to 1.
    };
    // He comes on a little from the side: far off, down the tunnel, a penny-farthing seen dead ahead is a thin stroke,
    // and its big wheel is what says what it is. The road bends that way too.
    // A swerve shows the profile for two frames between two of the turning views, so those lie as near the profile
    // as they do to coming on, and he does not leap across the saddle and back.
    constexpr double comingOn = -.34;
    // Halfway between 1 and .34, which is .67.
    constexpr double turning = (1 - comingOn) / 2;
    constexpr Heading headings[] = {
        {-1, 0, 0},       {-turning, 3, 40}, {comingOn, 0, 0}, {comingOn, -1.6, 120, -1}, {comingOn, 1.6, 240, 1},
        {turning, 3, 40}, {1, 0, 0}};
    const Heading& heading = headings[index];
    const double side = std::abs(heading.side);
    constexpr Point ground{0, vedazozero::wheelRadius};
    // The shadow lies outside the mirror, so it needs the signed `side` to fall towards the back
    // wheel: -.34 puts it about 20 to the left. The two profiles get none here.
    if (side < 1) canvas.shadow(ground + Point{60 * heading.side, -2}, 46 + 150 * side, 7, .6);
    canvas.at({.at = ground, .mirror = heading.side < 0}, [&] {
        // Leans the machine about the foot of its big wheel: the rotated offset brings `ground`
        // back to the origin of the outer placement whatever the tilt. Turned about the hub, the
        // wheel would slide along the road.
        canvas.at({(-ground).rotated(-heading.tilt), -heading.tilt}, [&] {
            const auto rider = [&] { drawRider(canvas, side, heading.bob); };
            if (side < 1) return vedazozero::drawOncoming(canvas, side, heading.pedals, rider);
            // In profile he sits in front of the whole frame, whereas `drawOncoming` paints the
            // handlebars over him.
            vedazozero::drawFrame(canvas);
            rider();
        });
    });
}

// One drawing of the tantrum. `hat`, `hatTurn` and the crushing of the hat count when `pose.hat`
// is false. `crushed` goes from 0 to 1, and also sets the size of the dust under a stamp.
struct Fit {
    Pose pose;
    Point hat;  ///< Where it is, once it is off his head.
    double hatTurn = 0;
    double crushed = 0;
    enum { Quiet, Steam, Scream, Stamp } mark = Quiet;
};

/// He gapes after the machine, and comes to the boil.
std::vector<Fit> simmering() {
    const Pose gaping{
        .side = .7,
        .nod = -24,
        .face = {.lids = 0, .alarm = .5, .gaze = {.4, -1}, .brows = 1, .worry = 1, .smile = -.8, .mouth = .4},
        .ears = 20,
        .tail = -8,
        .nearHand = {-8, -26},
        .farHand = {36, -72}};
    // `shiver` is 0 for the pose that the blends lead to, then -1 and 1 for the two that shake.
    // The hat lifts by 4 at 1 and by nothing at -1, and `drawFit` takes the size and height of the
    // steam from that lift.
    const auto boiling = [](double shiver) {
        Pose pose = facingFront();
        pose.side = .2;
        pose.hips = {1.5 * shiver, -21};
        pose.nod = 3 * shiver;
        pose.crane = {0, 4};
        pose.face = furious;
        pose.face.gaze = {};
        pose.cheeks = 1;
        pose.ears = 30;
        pose.tail = 3 * shiver;
        pose.bristle = .8 + .2 * shiver;
        pose.nearHand = {-29, -25 + shiver};
        pose.farHand = {29, -25 - shiver};
        pose.hatLift = 2 + 2 * shiver;
        pose.hatTilt = -5 * shiver;
        return pose;
    };
    Pose swelling = mix(gaping, boiling(0), .85);
    swelling.stretch = {.96, 1.05};
    return {{gaping},
            {mix(gaping, boiling(0), .3)},
            {mix(gaping, boiling(0), .6)},
            {swelling},
            {.pose = boiling(-1), .mark = Fit::Steam},
            {.pose = boiling(1), .mark = Fit::Steam}};
}

Pose raging(Point shift, double flail, Point stretch = {1, 1}) {
    // Negative y is up. `flail` swings the arms against each other, and in the air the feet as
    // well: at 1 the paws are at -50 and -86.
    const bool aloft = shift.y < 0;
    Pose pose{.hips = {0, aloft ? -30 : -24},
              .lean = -6 + 5 * flail,
              .side = .45,
              .nod = -10 + 6 * flail,
              .face = furious,
              .ears = 24,
              .tail = -8 + 10 * flail,
              .tailCurl = .5,
              .bristle = 1,
              .nearHand = {-42, -68 + 18 * flail},
              .farHand = {42, -68 - 18 * flail},
              .nearFoot = {{-13, 0}},
              .farFoot = {{13, 0}},
              .hat = false,
              .monoclePop = aloft ? 1. : -1.,
              .shift = shift,
              .stretch = stretch};
    pose.face.mouth = 1.15;
    if (aloft) {
        pose.nearFoot = {{-17, -10 - 9 * flail}, 30};
        pose.farFoot = {{17, -10 + 9 * flail}, 30};
    }
    return pose;
}

/// He blows his hat off, howls, jumps on it three times, and sees what he has done.
std::vector<Fit> boilingOver() {
    constexpr Point hat{62, -2};
    Pose howling = raging({}, 0, {.96, 1.06});
    howling.nod = -26;
    howling.face.lids = 1;
    howling.nearHand = {-40, -92};
    howling.farHand = {40, -92};
    const auto hatless = [](Pose pose, const Expression& face, Point shift = {}) {
        pose.hat = false;
        pose.bristle = .6;
        pose.monoclePop = -1;
        pose.face = face;
        pose.shift = shift;
        return pose;
    };
    // He stands on the hat, so his height shrinks as it is crushed: 23 at .6, 16 at .85 and 11 at
    // 1. That height makes `raging` take him for aloft, which is why hips, monocle and feet are
    // set again here.
    const auto stamping = [&](double height, Point nearFoot, Point farFoot) {
        Pose pose = raging({hat.x, -height}, 0, {1.1, .9});
        pose.hips.y = -22;
        pose.nod = 10;
        pose.face.mouth = .5;
        pose.nearHand = {-34, -28};
        pose.farHand = {36, -28};
        pose.monoclePop = -1;
        // The foot's height doubles as its angle: at y 0 it lies flat, and one lifted to -22 is
        // also turned by -22 degrees.
        pose.nearFoot = {nearFoot, nearFoot.y};
        pose.farFoot = {farFoot, farFoot.y};
        return pose;
    };
    Expression glaring = furious;
    glaring.gaze = {1, 1};
    // Eighteen drawings, one for each F_Tantrum name. The hat tumbles on as far as 372, a full
    // turn and 12 degrees, before it lies straight at 0.
    return {{raging({0, -10}, 0, {.88, 1.18}), {0, -158}, -6, 0, Fit::Scream},
            {raging({0, -36}, 1), {14, -176}, 50, 0, Fit::Scream},
            {raging({0, -44}, -1), {44, -176}, 140, 0, Fit::Scream},
            {raging({0, -28}, 1), {66, -140}, 230, 0, Fit::Scream},
            {raging({}, -.5, {1.14, .84}), {68, -70}, 320},
            {raging({}, .5), hat - Point{0, 4}, 372},
            {howling, hat, 0, 0, Fit::Scream},
            {hatless({.nod = 14}, glaring), hat},
            {hatless(crouching(), glaring, {-8, 0}), hat},
            {hatless(springing(), furious, {16, -44}), hat},
            {raging({46, -84}, 1), hat},
            {hatless(dropping(), glaring, {60, -62}), hat},
            {stamping(23, {-7, 0}, {7, 0}), hat, 0, .6, Fit::Stamp},
            {raging({hat.x, -50}, -1), hat, 0, .5},
            {stamping(16, {-6, 0}, {20, -22}), hat, 0, .85, Fit::Stamp},
            {stamping(11, {-22, -22}, {4, 0}), hat, 0, 1, Fit::Stamp},
            {hatless({.nod = 22, .ears = 16}, {.alarm = .7, .gaze = {0, 1}, .brows = 1, .worry = 1, .smile = -.6},
                     {hat.x - 4, -11}),
             hat, 0, 1},
            {hatless(sulking(), glum, {hat.x - 4, -11}), hat, 0, 1}};
}

void drawFit(Canvas& canvas, const Fit& fit) {
    const Pose& pose = fit.pose;
    const Point head = pose.shift + Point{2, -88};
    drawSquirrelShadow(canvas, pose);
    if (!pose.hat) canvas.at({fit.hat, fit.hatTurn}, [&] { drawTopHat(canvas, fit.crushed); });
    drawVizeruvorid(canvas, pose);
    // The marks follow him sideways but not upwards. The scream adds his height itself, through
    // `head.y`.
    canvas.at({{pose.shift.x, 0}}, [&] {
        canvas.bothSides(0, [&] {
            if (fit.mark == Fit::Scream) drawJolt(canvas, {0, head.y}, 58, -52, 4);
            if (fit.mark == Fit::Stamp) drawPuff(canvas, {34 + 14 * fit.crushed, -8}, 5 + 5 * fit.crushed);
            if (fit.mark != Fit::Steam) return;
            drawPuff(canvas, {45, -112 - pose.hatLift}, 4 + pose.hatLift / 2);
            drawPuff(canvas, {58 + pose.hatLift, -126 - pose.hatLift}, 8 + pose.hatLift / 2);
        });
    });
}

void drawTantrum(Canvas& canvas, int index) {
    std::vector<Fit> fits = simmering();
    // Indices 0 to 5 are the simmering and 6 to 23 the rest. `at` throws if there are more names
    // than drawings.
    for (const Fit& fit : boilingOver()) fits.push_back(fit);
    // He is nearer to us here than on the ledges.
    canvas.at({.scale = 1.12, .mirror = true}, [&] { drawFit(canvas, fits.at(index)); });
}

void bakeSmallSheets(Tray& tray) {
    Sheet land("F-Anim-Land", 256, 512);
    land.allowOverhang(20);
    addInGreys(land, frameNames("F_Land", "01 to 05 odd"), landFrame, drawLanding);
    land.bake(tray);

    Sheet remote("Remote_Flip-Anim", 256, 256);
    addInGreys(remote, frameNames("Remote_Flip", "01 to 23 odd"), {-40, -40, 79, 80}, drawTumblingRemote);
    remote.bake(tray);
}

void bakeRide(Tray& tray) {
    Sheet sheet("F-Anim-Ride", 1024, 1024);
    addInGreys(sheet, frameNames("F_Ride", "01, 03, 05, 05a, 05b, 07, 09"), rideFrame, drawRide);
    sheet.bake(tray);
}

void bakeTantrum(Tray& tray) {
    std::vector<FrameName> names = frameNames("F_PreTantrum", "01 to 07 odd, 09a, 09b", "");
    for (FrameName name : frameNames("F_Tantrum", "03 to 15 odd, 27 to 37 odd, 41, 43, 47 to 51 odd", "")) {
        // Renumbered to run on from the first list, since `drawTantrum` looks both up in one.
        // Taken before the push, the size is the right index: 6 for the first of them.
        name.index = static_cast<int>(names.size());
        names.push_back(name);
    }
    Sheet sheet("F-Anim-Tantrum", 1024, 1024);
    addInGreys(sheet, names, tantrumFrame, drawTantrum);
    sheet.bake(tray);
}

}  // namespace

void addVizeruvorid1902Sheets(Cookbook& cookbook) {
    cookbook.add("cast/vizeruvorid_1902_arrival", bakeSmallSheets);
    cookbook.add("cast/vizeruvorid_1902_ride", bakeRide, 2);
    cookbook.add("cast/vizeruvorid_1902_tantrum", bakeTantrum, 2);
}

}  // namespace art
