#pragma once

#include "kit/film/camera.hpp"

/// The scenery of the opening film. Each set is painted as it is made.
namespace art::films {

/// Pindrel's street, with the house apart from it.
struct Street {
    Street();
    /// `action` goes between the neighbours and the kerb.
    void shoot(const Camera& camera, const Canvas::Steps& action) const;
    /// The plot, so many seconds after the house has left it and its water main behind.
    static void drawHole(Canvas& c, double seconds);

    static constexpr Point home{512, 480};
    Canvas night, neighbourhood, kerbside;
    Canvas rooted, aloft;
};

/// A bough of the tree next door, against the Moon.
struct Lookout {
    Lookout();
    /// Three tugs that set out from the Moon, and are past us when `way` is 1.
    static void drawFleet(Canvas& c, double way, double time);

    static constexpr Point perch{130, 186};
    Canvas sky, roofs, bough;
};

/// The bed and the window above it, in the coordinates of the house's interior.
struct Bedroom {
    Bedroom();
    void drawPassingSky(Canvas& c, double time) const;

    Canvas room, cloud;
};

struct CloudTops {
    CloudTops();
    Canvas sky, far, near;
};
/// She roosts on (0, 0) in a nightcap, until `alarm` brings her head up.
void drawGoose(Canvas& c, double alarm, double lookUp);

struct Space {
    Space();
    Canvas stars, earth, moon;
};

}  // namespace art::films
