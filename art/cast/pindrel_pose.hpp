#pragma once

#include "kit/paint/geometry.hpp"

namespace art {

struct Paw {
    Point at;         ///< Its sole. It stays there whatever the body does.
    double tilt = 0;  ///< Toes down.
};

struct Expression {
    double lids = .08;  ///< 1 is shut.
    double joy = 0;     ///< Pushes the cheeks up into the eyes, and makes shut eyes smile.
    double alarm = 0;   ///< Widens the eyes and shrinks the pupils.
    Point gaze{.55, .1};
    double brows = 0;   ///< Raised.
    double worry = .2;  ///< Below 0 it is a frown.
    double smile = .7;
    double mouth = 0;   ///< 1 is a yawn.
    double tongue = 0;  ///< How far it hangs out.
};

/// How Pindrel holds himself. Left alone he stands on (0, 0) and faces right, from x -101 to 101 and 192 high.
struct PindrelPose {
    Point chest{11, -61};
    Point hips{-45, -60};
    double arch = 0;  ///< Humps his back, in units.

    double neck = 10;  ///< Leans forward from upright. With the chest, it alone places the collar.
    Point crane;       ///< Stretches the head away from the collar.
    double nod = 0;    ///< Nose down.
    /// The head's width across the picture: 1 in profile, less as it turns towards you, -1 looking back.
    double headTurn = 1;
    Expression face;

    double ear = 8;  ///< The long ear: 0 hangs, 90 streams behind, 180 stands up.
    double earCurl = 0;
    double perk = 0;  ///< The short ear, tipped forward.
    double tail = 0;  ///< Raised towards his head.
    double tailCurl = 0;

    Paw nearFore{{7, 0}};
    Paw farFore{{27, -2}};
    Paw nearHind{{-58, 0}};
    Paw farHind{{-37, -2}};

    /// These carry the whole of him, paws and all. He spins about his middle, and stretches from the ground.
    Point shift;
    double spin = 0;
    Point stretch{1, 1};

    bool inBoot = false;  ///< His hind legs are out of sight.
    bool mustache = false;
    bool bowTie = false;
};

Paw mix(const Paw& from, const Paw& to, double amount);
Expression mix(const Expression& from, const Expression& to, double amount);
PindrelPose mix(const PindrelPose& from, const PindrelPose& to, double amount);

/// Poses to start from, and to go between with `keyed<PindrelPose>`.
namespace pindrel {

/// How far one whole `phase` of the trot carries him.
constexpr double strideLength = 160;

PindrelPose trotting(double phase);
PindrelPose sitting();
PindrelPose sniffing();
PindrelPose lookingUp();
PindrelPose crouching();
/// Stretched out, on the way up from a jump.
PindrelPose leaping();
/// Forepaws first, on the way down.
PindrelPose diving();
/// Just down, with his ears still falling.
PindrelPose landing();
/// Lying with his head up.
PindrelPose lying();
/// `breath` goes from 0 (out) to 1 (in).
PindrelPose asleep(double breath = 0);

}  // namespace pindrel

}  // namespace art
