#pragma once

#include "cast/squirrel_pose.hpp"
#include "kit/film/camera.hpp"
#include "kit/film/encoding.hpp"
#include "kit/film/film.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/synth/body.hpp"
#include "kit/synth/voice.hpp"
#include "rooms/moon/terrain.hpp"
#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

/// The props, effects and noises that more than one film needs, along with the kit that all of them do.
namespace art::films {

/// Lays a painted piece of scenery somewhere other than where it was painted.
void place(Canvas& c, const Canvas& piece, const Placement& placement);
/// Where something is that was thrown from `from` so many seconds ago.
Point thrown(Point from, Point velocity, double gravity, double seconds);

template <class Pose>
Pose wearing(Pose pose, const Expression& face) {
    pose.face = face;
    return pose;
}
/// Sets a squirrel's feet going. A whole `phase` is two steps, and carries him four times `reach`.
SquirrelPose stepping(SquirrelPose pose, double phase, double reach);

/// A capsule under a sycamore rotor, with its tail at `at` and a rope from there to a hook.
void drawTug(Canvas& c, Point at, Point hook, double time, double slack = 0);
/// Where the tug flies that is hooked to one of `house::towEyes`.
Point tugStation(int which, double time);
/// The house with its clod of earth, in its own coordinates.
constexpr Rect houseArea{-500, -780, 1240, 1300};
/// The house, painted as `aloft`, under its three tugs.
void drawConvoy(Canvas& c, const Canvas& aloft, double time);

struct Billows {
    Point reach;  ///< How far they roll to either side, and how high.
    double size;
    Colour colour = palette::dust;
    int count = 14;
};
/// Clouds that roll out from `centre` and shrink away as `age` goes from 0 to 1.
void drawBillows(Canvas& c, Point centre, double age, const Billows& billows);

/// A brass counter, 300 wide, whose drums roll to show the year.
void drawCounter(Canvas& c, double year);
constexpr double pastYear = 1902;
constexpr double presentYear = 2004;

/// More ground in front of a room's own, which ends where a film's camera can still see.
void drawApron(Canvas& c, double left, double width);
/// The valley in which the house stands, in the coordinates of its room.
struct Valley {
    Valley();
    void shoot(const Camera& camera) const;

    static constexpr Point home{750, 420};
    static constexpr Placement house{{680, 590}, 0, .55};
    Canvas sky;
    Canvas ground;
};

Clip snore();
Clip rotors(const synth::Curve& level, const synth::Curve& hertz);
/// A squirrel's cry, which rises or falls from one pitch to the other.
Clip yelp(std::string_view vowels, double seconds, double fromHertz, double toHertz);
Clip snigger();
/// The first seconds of an ambience, faded in and out.
Clip stretchOf(const Clip& ambience, double seconds);

}  // namespace art::films
