#pragma once

#include "cast/pindrel_pose.hpp"

namespace art {

/// How any squirrel holds himself. Left alone he stands on (0, 0) and faces right, from x -80 to 46; he is 130 high,
/// and 146 in a top hat. Hands and feet stay where they are put, whatever the body does.
struct SquirrelPose {
    Point hips{-4, -25};
    double lean = 0;  ///< Forward, about the hips.
    double puff = 0;  ///< 1 throws out the chest.
    double side = 1;  ///< 0 turns him to face us.

    double nod = 0;  ///< Nose down.
    Point crane;     ///< Stretches the head away from the collar.
    Expression face;
    double cheeks = 0;  ///< 1 is a held breath.
    double ears = 0;    ///< Laid back, in degrees.

    double tail = 0;      ///< Raised towards his head.
    double tailCurl = 1;  ///< 0 straightens it.
    double bristle = 0;   ///< 1 is a bottle brush.

    Point nearHand{15, -40};
    Point farHand{27, -44};
    Paw nearFoot{{-7, 0}};
    Paw farFoot{{8, -1}};

    /// Only Vizeruvorid has these.
    bool hat = true;
    double hatLift = 0;
    double hatTilt = 0;
    double hatCrush = 0;
    double monoclePop = 0;  ///< 1 flies out on its chain, -1 dangles.

    /// These carry the whole of him. He spins about his middle, and stretches from the ground.
    Point shift;
    double spin = 0;
    Point stretch{1, 1};
};

SquirrelPose mix(const SquirrelPose& from, const SquirrelPose& to, double amount);

/// Poses to start from, and to go between with `keyed<SquirrelPose>`.
namespace squirrel {

constexpr Expression smug{.lids = .48, .gaze = {.7, -.1}, .brows = .5, .worry = -.25, .smile = .6};
constexpr Expression serene{.lids = 1, .brows = 1, .worry = .1, .smile = 1};
constexpr Expression aghast{.lids = 0, .alarm = 1, .gaze = {.6, 0}, .brows = 1.4, .worry = .5, .smile = -1, .mouth = 1};
constexpr Expression furious{.lids = .36, .alarm = .4, .brows = -.8, .worry = -1.2, .smile = -1};
constexpr Expression gleeful{.lids = .2, .joy = .3, .brows = .2, .worry = -1, .smile = 1, .mouth = .45};
constexpr Expression glum{.lids = .55, .gaze = {.3, .9}, .worry = 1, .smile = -1};

/// Nose up and a paw on his lapel: how Vizeruvorid stands.
SquirrelPose pompous();
/// One arm flung out towards what he is proud of.
SquirrelPose presenting();
/// On tiptoe, with everything on end.
SquirrelPose startled();
SquirrelPose sulking();
/// Crouched on the saddle like a jockey, with his paws on the handlebars and his tail hooked round the remote.
SquirrelPose riding();
SquirrelPose facingFront();

/// The stages of a hop, in order. None of them leaves the spot.
SquirrelPose crouching();
SquirrelPose springing();
SquirrelPose soaring();
SquirrelPose dropping();
SquirrelPose landing();

}  // namespace squirrel

}  // namespace art
