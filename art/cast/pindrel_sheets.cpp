/*
 * Turns the hero's poses into the frames of his sprite sheets, and registers a baking function for
 * each group of sheets. A baker joins a frame rectangle, a painter and an action, which gives the
 * pose for a drawing's number counted from 1. NumberedSheet names frames in the order they are
 * added, so there the order of the calls is part of the result; the other sheets are given their
 * names and look up each drawing by its place among them. The boot sheets take theirs from lists
 * of rides, some split between two sheets.
 */
#include "cast/pindrel_sheets.hpp"

#include <array>

#include "cast/disguise.hpp"
#include "cast/pindrel.hpp"
#include "cast/pindrel_actions.hpp"
#include "cast/pindrel_bedtime.hpp"
#include "cast/pindrel_riding.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"

namespace art {

using namespace pindrel;

namespace {

using Pose = PindrelPose;
using Action = std::function<Pose(double drawing)>;

// Each frame is given as it lies around the spot where the hero stood when its sprite took over, so that he stays put
// wherever the game places that sprite.

constexpr Point centre{0, -90};
constexpr Rect restFrame = Rect::around(centre, 202, 220);
constexpr Rect walkFrame = Rect::around(centre, 250, 260);
constexpr Rect reachFrame = walkFrame.moved({16, 0});
constexpr Rect idleFrame = Rect::around(centre + Point{-15, -3}, 260, 220);
// Centred halfway along the step, since the hero starts at one end and finishes at the other and
// one frame must hold both.
constexpr Rect climbUpFrame = Rect::around(centre + stepUp / 2, 400, 400);
constexpr Rect climbDownFrame = Rect::around(centre + stepDown / 2, 400, 400);

constexpr Rect mountFrame = Rect::around(centre + Point{46, -62}, 390, 340);
constexpr Rect dismountFrame{-93, -378, 500, 395};
constexpr Rect floatFrame{-283, -320, 500, 390};
// From this frame's middle, (24, -180.5), the boot's place lies 106 across and 180.5 down; from
// the float frame's middle, (-33, -125), floatEnd lies 106 and 181. Change either rectangle and
// floatEnd must move with it, or the boot jumps between the two animations.
constexpr Rect touchdownFrame{-226, -378, 500, 395};
/// Where the boot must hang in the float's frame to come down on its place in the touchdown's.
constexpr Point floatEnd{73, 56};

constexpr Rect stretchFrame{-132, -203, 228, 220};
constexpr Rect shakeFrame{-140, -242, 260, 260};
constexpr Rect lookDownFrame{-144, -198, 260, 217};
constexpr Rect landFrame{-152, -198, 260, 217};
/// In the house's coordinates.
constexpr Rect bedFrame{2692, 503, 254, 252};

constexpr double halfShut = .55;

/// A sheet whose frames have no names of their own, and are numbered as they are added.
class NumberedSheet {
public:
    using Painter = std::function<void(Canvas&, const Pose&)>;

    NumberedSheet(const std::string& stem, int width, int height)
        : sheet_(stem, width, height), names_(frameNames(stem + "_", "001 to 999")) {}

    Sheet& sheet() { return sheet_; }

    // Takes the next free name, so a frame put in the middle of a baker renumbers all that follow.
    // The names end at 999, and at() throws beyond them.
    void add(Rect frame, Drawing draw) { sheet_.add(names_.at(count_++).name, frame, std::move(draw)); }

    void add(Rect frame, const Painter& paint, const Pose& pose) {
        add(frame, [=](Canvas& canvas) { paint(canvas, pose); });
    }

    void add(Rect frame, const Painter& paint, const Action& action, int drawings) {
        for (int drawing = 1; drawing <= drawings; ++drawing) add(frame, paint, action(drawing));
    }

private:
    Sheet sheet_;
    std::vector<FrameName> names_;
    std::size_t count_ = 0;
};

// The shadow's painter takes y = 0 for the floor, so the pose is moved by -groundY and the canvas
// by groundY. With the ground at -40, a pose standing at -40 is handed over as 0 and its shadow is
// drawn 40 higher up.
void drawOnGround(Canvas& canvas, const Pose& pose, double groundY) {
    canvas.at({{0, groundY}}, [&] { drawPindrelShadow(canvas, shifted(pose, {0, -groundY})); });
    drawPindrel(canvas, pose);
}

void drawStanding(Canvas& canvas, const Pose& pose) {
    drawOnGround(canvas, pose, 0);
}

NumberedSheet::Painter climber(Point step) {
    return [step](Canvas& canvas, const Pose& pose) {
        // He casts no shadow from the moment he leaves one level until he is within a tenth of the
        // next. For a step 100 across, x = 0 puts the shadow at 0, x = 50 leaves it out and x = 90
        // puts it at step.y. This relies on step.x being positive.
        const bool overTheEdge = pose.shift.x > 0 && pose.shift.x < step.x * .9;
        if (overTheEdge) return drawPindrel(canvas, pose);
        drawOnGround(canvas, pose, pose.shift.x > 0 ? step.y : 0);
    };
}

void drawOnBed(Canvas& canvas, const Pose& pose) {
    drawOnGround(canvas, pose, inBed(0).shift.y);
}

Pose trot(double drawing) {
    return trotting((drawing - 1) / 16);
}

/// The trot's sixteen drawings, the 9th and 10th each followed by the same with a blink.
Pose trotWithBlink(double drawing) {
    if (drawing == 10) return withLids(trot(9), 1);
    if (drawing == 12) return withLids(trot(10), halfShut);
    // Discounts the added drawings to find the trot's own number: 11 gives trot(10), 13 gives
    // trot(11) and 18 gives trot(16).
    return trot(drawing - (drawing > 10) - (drawing > 12));
}

/// The trot's blink is also the blink at rest in the dark, so there his eyes only rise and fall, and are level then.
Pose glideWithBlink(double drawing) {
    // Climbs from -8 at the first drawing to 0 at the 9th, stays there through the 12th while he
    // blinks, then runs from 1 to 6.
    const double beat = drawing <= 9 ? drawing - 9 : std::max(0., drawing - 12);
    return shifted(withLids({}, trotWithBlink(drawing).face.lids), {0, 3 * swing(beat / 8)});
}

// Climbing takes 001 to 016, the dark 017 to 035, reaching down and waiting 036 to 071, the two
// blinks 072 to 077, and the rest runs on to 113. Only frames added at the end leave these numbers
// as they are.
void bakeStandard(Tray& tray) {
    const Pose sitter = waiting(24);
    NumberedSheet frames("P-Anim-Standard", 2048, 2048);
    frames.add(climbDownFrame, climber(stepDown), climbingDown, 8);
    frames.add(climbUpFrame, climber(stepUp), climbingUp, 8);
    frames.add(walkFrame, drawPindrelInTheDark, glideWithBlink, 18);
    frames.add(restFrame, drawPindrelInTheDark, {});
    frames.add(reachFrame, drawStanding, reachingDown, 12);
    frames.add(idleFrame, drawStanding, waiting, 24);
    for (const double lids : {1., halfShut, sitter.face.lids})
        frames.add(idleFrame, drawStanding, withLids(sitter, lids));
    for (const double lids : {Expression{}.lids, 1., halfShut}) frames.add(restFrame, drawStanding, withLids({}, lids));
    frames.add(reachFrame, drawStanding, reachingUp, 12);
    frames.add(walkFrame, drawStanding, trotWithBlink, 18);
    frames.add(restFrame, drawStanding, {});
    frames.add(walkFrame, drawStanding, turning, 5);
    frames.sheet().bake(tray, Sheet::Twin::BlackAndWhite);
}

void bakeClothing(Tray& tray) {
    const std::array pieces{drawWornBowTie, drawWornMustache};
    NumberedSheet frames("P-Clothing", 1024, 512);
    const auto addAction = [&](Rect frame, const Action& action, int drawings) {
        for (const auto piece : pieces) frames.add(frame, piece, action, drawings);
    };
    const auto addRides = [&](Rect frame, const std::vector<Ride>& rides) {
        for (const auto piece : pieces) {
            // withRider makes the piece go with the boot while he is in it. The ride is copied,
            // because the vector is a temporary that ends with the addRides call.
            for (const Ride& ride : rides)
                frames.add(frame, [=](Canvas& canvas) { withRider(canvas, ride, [&] { piece(canvas, ride.pose); }); });
        }
    };
    addAction(climbDownFrame, climbingDown, 8);
    addAction(climbUpFrame, climbingUp, 8);
    addAction(reachFrame, reachingDown, 12);
    addAction(idleFrame, waiting, 1);
    frames.add(reachFrame, drawWornBowTie, {});
    frames.add(reachFrame, drawWornMustache, reachingUp, 12);
    // Unlike addAction, this gives each piece its trot and its standing frame together. The
    // blink's two extra drawings differ from the trot only in the lids, so the clothes need none
    // for them.
    for (const auto piece : pieces) {
        frames.add(walkFrame, piece, trot, 16);
        frames.add(walkFrame, piece, {});
    }
    addRides(mountFrame, mounting());
    addRides(dismountFrame, dismounting());
    addAction(walkFrame, turning, 5);
    frames.sheet().bake(tray);
}

void bakeIntro(Tray& tray) {
    constexpr int inhaling = 20;
    NumberedSheet frames("P-Anim-Intro", 2048, 2048);
    // He arrives and leaves beyond the ends of the one frame that both the menu and the house place alike.
    frames.sheet().allowOverhang(70);
    // Breath is 0 at the 1st drawing, 1 at the 20th and 0 again at the 39th, so going to bed
    // starts at 040 and waking up at 073.
    for (int drawing = 1; drawing < 2 * inhaling; ++drawing) {
        const double breath = ease::inOut(1 - std::abs(drawing - inhaling) / (inhaling - 1.));
        frames.add(bedFrame, [breath](Canvas& canvas) {
            drawOnBed(canvas, inBed(breath));
            drawSnore(canvas, inBed(breath), breath);
        });
    }
    frames.add(bedFrame, drawOnBed, goingToBed, 33);
    frames.add(bedFrame, drawOnBed, wakingUp, 36);
    frames.sheet().bake(tray);
}

/// Names `rides`, from the one at `first` on.
void addRides(Sheet& sheet, const std::vector<FrameName>& names, Rect frame, Boot boot, const std::vector<Ride>& rides,
              int first = 0) {
    // The index counts from 0 within these names, so with `first` at 3 the first name draws the
    // fourth ride. The names set the number of frames, and at() throws if they outrun the rides.
    sheet.add(names, frame,
              [=](Canvas& canvas, const FrameName& name) { drawRide(canvas, rides.at(first + name.index), boot); });
}

void bakeMoonBoot(Tray& tray) {
    Sheet first("P-Anim-MoonBoot_1", 1024, 1024);
    addRides(first, frameNames("MoonBoot_In", "01 to 21 odd"), mountFrame, Boot::Moon, mounting());
    // He gathers himself to jump out with the drawings in which he settled in, or the sheet would not hold them all.
    first.repeat("MoonBoot_Out01@2x", "MoonBoot_In17@2x", {}, dismountFrame);
    // Out03 stands for the second drawing of dismounting(), loaded(1). In13 is at (13 - 1) / 2 = 6
    // in mounting(), counted from 0, and that is loaded(1) too. If either list changes, all three
    // pairs must be matched again.
    first.repeat("MoonBoot_Out03@2x", "MoonBoot_In13@2x", {}, dismountFrame);
    first.repeat("MoonBoot_Out05@2x", "MoonBoot_In15@2x", {}, dismountFrame);
    addRides(first, frameNames("MoonBoot_Out", "07 to 11 odd"), dismountFrame, Boot::Moon, dismounting(), 3);
    first.bake(tray);

    Sheet second("P-Anim-MoonBoot_2", 512, 1024);
    addRides(second, frameNames("MoonBoot_Out", "13 to 19 odd"), dismountFrame, Boot::Moon, dismounting(), 6);
    second.bake(tray);
}

void bakeParaboot(Tray& tray) {
    Sheet in("P-Anim-Paraboot-In", 1024, 1024);
    addRides(in, frameNames("Paraboot_Hop", "01, 03"), mountFrame, Boot::Para, bouncing());
    addRides(in, frameNames("Paraboot_In", "01 to 21 odd"), mountFrame, Boot::Para, mounting());
    in.bake(tray);

    Sheet out("P-Anim-Paraboot-Out", 1024, 1024);
    addRides(out, frameNames("Paraboot_Hop", "05 to 15 odd"), mountFrame, Boot::Para, bouncing(), 2);
    addRides(out, frameNames("Paraboot_Land", "17 to 29 odd"), dismountFrame, Boot::Para, quickDismount());
    out.bake(tray);
}

void bakeFloat(Tray& tray) {
    Sheet sheet("P-Anim-Paraboot-Float_Land", 2048, 2048);
    // The crater shows the hero again 70 units beyond this sprite's frame, and the last drawing has to meet him.
    sheet.allowOverhang(90);
    addRides(sheet, frameNames("Paraboot_Float", "01 to 43 odd"), floatFrame, Boot::Para, floating(floatEnd));
    addRides(sheet, frameNames("Paraboot_Land", "01 to 29 odd"), touchdownFrame, Boot::Para, touchingDown());
    sheet.bake(tray);
}

/// A piece of the disguise that lets go at `start`, sails over his back along `flight` and dwindles away.
void drawFlungPiece(Canvas& canvas, int drawing, int start, const Shape& flight, void (*draw)(Canvas&)) {
    // Runs from 0 at `start` to 1 five drawings later, and outside that nothing is drawn. The cube
    // holds back the shrinking: halfway the size is still .925, and at the end .4.
    const double t = (drawing - start) / 5.;
    if (t >= 0 && t <= 1) canvas.at(flight.pointAt(t), -40 - 420 * t, 1 - .6 * t * t * t, [&] { draw(canvas); });
}

void drawShake(Canvas& canvas, int drawing) {
    constexpr int mustacheFlies = 8;
    constexpr int bowTieFlies = 10;
    Pose pose = shaking(drawing);
    // Each piece is worn up to the drawing before it flies, and the flung one appears on the very
    // next, so it is never missing or doubled at the change.
    pose.mustache = drawing < mustacheFlies;
    pose.bowTie = drawing < bowTieFlies;
    drawStanding(canvas, pose);
    drawFlungPiece(canvas, drawing, mustacheFlies, path("M 90 -160 C 70 -226 -70 -236 -118 -150"), drawMustache);
    drawFlungPiece(canvas, drawing, bowTieFlies, path("M 56 -84 C 76 -96 92 -70 94 -14"), drawBowTie);
}

void bakeOneShots(Tray& tray) {
    const auto bake = [&](Sheet sheet, const std::vector<FrameName>& names, Rect frame, void (*draw)(Canvas&, int)) {
        sheet.add(names, frame, [draw](Canvas& canvas, const FrameName& name) { draw(canvas, name.index + 1); });
        sheet.bake(tray);
    };
    // The names skip from 15 to 45 but the index does not: P_Stretch15 is drawing 8 and
    // P_Stretch45 is drawing 9.
    bake({"P-Anim-Stretch", 1024, 1024}, frameNames("P_Stretch", "01 to 15 odd, 45 to 57 odd"), stretchFrame,
         [](Canvas& canvas, int drawing) { drawStanding(canvas, stretching(drawing)); });
    bake({"P-Anim-Look_Down", 512, 1024}, frameNames("P_Look", "01 to 15 odd"), lookDownFrame,
         [](Canvas& canvas, int drawing) { drawStanding(canvas, discovered(drawing)); });
    bake({"P-Anim-Land", 256, 1024}, frameNames("P_Land", "01 to 09 odd"), landFrame,
         [](Canvas& canvas, int drawing) { canvas.greyed([&] { drawPindrel(canvas, falling(drawing)); }); });
    bake({"P-Anim-Shake", 1024, 1024}, frameNames("P_Shake", "01 to 37 odd"), shakeFrame, drawShake);
}

}  // namespace

void addPindrelSheets(Cookbook& cookbook) {
    cookbook.add("cast/pindrel_standard", bakeStandard, 6);
    cookbook.add("cast/pindrel_clothing", bakeClothing);
    cookbook.add("cast/pindrel_intro", bakeIntro, 4);
    cookbook.add("cast/pindrel_moon_boot", bakeMoonBoot, 2);
    cookbook.add("cast/pindrel_paraboot", bakeParaboot, 2);
    cookbook.add("cast/pindrel_float", bakeFloat, 3);
    cookbook.add("cast/pindrel_one_shots", bakeOneShots, 2);
}

}  // namespace art
