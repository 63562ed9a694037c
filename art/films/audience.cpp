/*
 * Draws a lecture audience reacting to a mood, and makes the crowd sounds that go with it. The
 * wall behind is painted once, when an Audience is built; each frame of a shot from react stamps
 * it and then draws the rows from the back forwards. A seat's number decides its guest, its timing
 * and its quirks, so these hold still from frame to frame while only time moves the pose. The
 * sounds are all built by crowd, which scatters many short voices at varied pitch and position.
 */
#include "films/audience.hpp"

#include <algorithm>
#include <utility>

#include "cast/squirrel.hpp"
#include "films/stagecraft.hpp"
#include "rooms/int_party_tree/hall.hpp"
#include "rooms/moon/festoons.hpp"

namespace art::films {

using namespace palette;

namespace {

constexpr Point lens{0, -215};

struct Row {
    double y;
    double scale;
    int seats;
    double gloom;
};
// Listed from back to front, which is also the drawing order, so nearer rows cover farther ones.
// Seats are numbered straight through: 0 to 8, 9 to 14 and 15 to 19. Changing a row's seats
// therefore shifts who sits behind it in the numbering, and `sleeper` must still fall in the last
// row.
constexpr Row rows[] = {{-10, 1.15, 9, .5}, {130, 1.6, 6, .26}, {330, 2.25, 5, 0}};
/// In the front row, and asleep whatever happens.
constexpr int sleeper = 18;

void drawBackWall(Canvas& c) {
    boards(c, box(c.area().grown(8)), cocoa, {.pitch = 58, .turn = 90});
    c.spray(box(c.area().grown(8)), ink, {0, -300}, {0, 100}, .7);
    c.bothSides(0, [&] {
        drawBunting(c, sagging({-560, -300}, {-60, -330}, 50));
        drawLantern(c, {-380, -420}, 190, 1.1);
    });
    c.piece(oval(lens, 96, 84, .15), oak, {.lift = 4});
    c.flat(oval(lens, 82, 70, .15), ink);
    metal(c, box(Rect::around(lens + Point{0, 8}, 104, 92), 12), velvet);
    c.piece(circle(lens, 38), brass);
    c.at({lens}, [&] {
        for (double angle = 0; angle < 360; angle += 36)
            c.flat(polygon({{}, polar(520, angle), polar(520, angle + 14)}), butter, .07);
    });
    c.glow(lens, 240, 200, butter, .8);
    // Laid after the glow and the rays, so the lens itself stays plain snow.
    c.flat(circle(lens, 27), snow);
}

SquirrelPose feeling(Mood mood, double phase) {
    SquirrelPose pose = squirrel::facingFront();
    // Shaking runs three times as fast as the tickled roll, which takes the phase as it is.
    const double shake = swing(phase * 3);
    switch (mood) {
        case Mood::Outraged:
            pose.face = squirrel::furious;
            pose.face.mouth = .5 + .3 * swing(phase * 1.5);
            pose.farHand = {40, -88 + 10 * shake};
            pose.bristle = .8;
            break;
        case Mood::Tickled:
            pose.face = {.lids = 1, .joy = 1, .brows = 1, .smile = 1, .mouth = .7 + .25 * shake};
            pose.farHand = {38, -70};
            pose.hips.y += 2.5 * shake;
            pose.spin = 7 * swing(phase);
            break;
        case Mood::Awed:
            pose.face = {.lids = 0, .alarm = .25, .brows = 1.4, .smile = 0, .mouth = .7};
            pose.nearHand = {-24, -68};
            pose.farHand = {24, -68};
            pose.crane.y = -4;
            pose.ears = -12;
            break;
    }
    // Set after the switch because the cases replace the whole face, and an earlier gaze would be
    // lost.
    pose.face.gaze = {0, -.3};
    return pose;
}

/// No two neighbours take the news alike.
SquirrelPose inCharacter(SquirrelPose pose, int seat) {
    const double girth = mix(.86, 1.14, latticeNoise(seat, 7));
    // Wider guests are shorter, by seven tenths of what would keep their area. A girth of 1.14
    // gives 1 / 1.14 = .877, and so a height of about .91.
    pose.stretch = {girth, mix(1., 1 / girth, .7)};
    pose.ears += 50 * latticeNoise(seat, 11) - 12;
    // Neighbours have consecutive numbers, so the remainder differs between them. These changes go
    // on top of the mood's pose and overrule it where they meet.
    switch (seat % 4) {
        case 0:  // Speechless.
            pose.cheeks = 1;
            pose.face.mouth = 0;
            pose.farHand = {8, -38};
            break;
        case 1:  // Tells his neighbour.
            pose.side = .75;
            pose.face.gaze = {.8, 0};
            break;
        case 2:  // Throws up both paws.
            // Mirrors the far hand, 6 farther out: when tickled, (38, -70) gives (-44, -70).
            pose.nearHand = {-pose.farHand.x - 6, pose.farHand.y};
            pose.face.mouth = 1;
            break;
        default: pose.face.lids = std::max(pose.face.lids, .55);
    }
    return pose;
}

/// In a bubble, so that it is his and not the row behind's.
void drawSnore(Canvas& c, double time) {
    // Swells at the same rate as the sleeper's mouth opens in drawRow. Scaling is about the tip of
    // the bubble's tail, which therefore stays put.
    c.at({-18, -78}, 0, 1 + .08 * swing(time * .6), [&] {
        c.cut(oval({-32, -30}, 21, 14).with(polygon({{-32, -20}, {-18, -24}, {}})), snow, 2);
        c.flat(lettering("z Z", {-32, -30}, {.size = 17, .face = Face::Black, .jitter = 1}), navy);
    });
}

void drawRow(Canvas& c, const Row& row, int firstSeat, Mood mood, double time) {
    for (int k = 0; k < row.seats; ++k) {
        const int seat = firstSeat + k;
        const double own = latticeNoise(seat, 3);
        // Each seat starts up to its own delay late: with `own` at .5 it begins at .15 seconds and
        // has arrived by .35. The same number shifts the phase, so guests do not move in step.
        SquirrelPose pose = mix(squirrel::facingFront(), feeling(mood, time + own),
                                ease::overshoot(progress(time, .3 * own, .3 * own + .2)));
        pose = inCharacter(pose, seat);
        if (seat == sleeper) {
            // Replaces the pose after the mood and the quirks have been applied, so neither
            // reaches him.
            pose = wearing(squirrel::facingFront(), {.lids = 1, .smile = .1, .mouth = .3 + .2 * swing(time * .6)});
            pose.spin = 11;
            pose.ears = 40;
        }
        // He sways and squashes as one piece, about his seat.
        const Placement seated{.at = {0, 12 * own},
                               .turn = .6 * std::exchange(pose.spin, 0) + 10 * (latticeNoise(seat, 5) - .5),
                               .mirror = own > .5,
                               .stretch = std::exchange(pose.stretch, {1, 1})};
        // Centres the row on x = 0. In the back row, seat 0 is at -4 * 102 * 1.15, about -469, and
        // seat 4 is at 0.
        c.at({(k - (row.seats - 1) / 2.) * 102 * row.scale, row.y}, 0, row.scale, [&] {
            c.piece(box(-48, -84, 96, 150, 26), wine);
            c.stroke(box(-48, -84, 96, 150, 26), bronze, 2.5);
            c.piece(box(-47, -8, 94, 30, 12), velvet);
            c.at(seated, [&] {
                SquirrelLook look = lecture_hall::guest(seat);
                if (seat == sleeper) look.hat = Headwear::Nightcap;
                drawSquirrel(c, pose, look);
            });
            // Drawn outside the `seated` frame, which may be mirrored and would turn the letters
            // round.
            if (seat == sleeper) drawSnore(c, time);
        });
    }
}

/// Many voices, each of which `voice` makes at its own pitch.
Clip crowd(const synth::Curve& level, double voicesPerSecond, const std::function<Clip(double)>& voice) {
    return synth::series({level, voicesPerSecond, .9}, [&](double, synth::Dice& dice) {
        const Clip clip = voice(dice.between(.75, 1.3));
        return clip.panned(dice.between(-.8, .8));
    });
}

Clip outcry(Mood mood) {
    return crowd(synth::plateau(.05, .35, .2), 26, [mood](double pitch) {
        if (mood == Mood::Tickled) return snigger().atSpeed(pitch);
        return mood == Mood::Outraged ? yelp("muu", .9, 400 * pitch, 310 * pitch)
                                      : yelp("uoo", .9, 420 * pitch, 610 * pitch);
    });
}

}  // namespace

Audience::Audience() : backWall_(painted({-540, -410, 1080, 820}, drawBackWall, 1)) {}

// The drawing function keeps `this` to reach the wall, so the Audience must outlive the Shot.
Shot Audience::react(Mood mood, double seconds) const {
    const auto draw = [this, mood](Canvas& c, double t) {
        c.stamp(backWall_);
        int seat = 0;
        for (const Row& row : rows) {
            c.tinted(ink, row.gloom, [&] { drawRow(c, row, seat, mood, t); });
            seat += row.seats;
        }
    };
    return {seconds, draw, {{0, sfx::level::clear, outcry(mood)}}};
}

Clip murmur(double seconds) {
    // The .3 and .6 at the ends account for the .9 taken off, so the parts add up to `seconds`,
    // which must be more than .9. Applause does the same with .3 and 1.5.
    return crowd(synth::plateau(.3, seconds - .9, .6), 22,
                 [](double pitch) { return yelp(pitch > 1 ? "mea" : "mou", .2, 430 * pitch, 380 * pitch); });
}

Clip applause(double seconds) {
    return crowd(synth::plateau(.3, seconds - 1.8, 1.5), 70,
                 [](double pitch) { return synth::air(synth::swell(.002, .03), 1700 * pitch, 2); });
}

}  // namespace art::films
