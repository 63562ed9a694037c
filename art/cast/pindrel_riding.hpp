#pragma once

#include <vector>

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

/// Pindrel and his boots. He starts on (0, 0), rides a little way ahead of that, and hops out farther on still.
namespace art::pindrel {

constexpr Point bootPlace{130, 0};
constexpr Point dismountPlace{243, 0};
/// The boot swells by this much to hold him.
constexpr double bootSwell = 1.16;

enum class Boot { Moon, Para };

struct Canopy {
    double size = 0;  ///< 0 is packed away.
    double open = 1;
    double lean = 0;
    bool fallen = false;
};

/// One drawing of the dog and the boot together. While `pose.inBoot`, the pose is measured from the boot's sole and
/// goes wherever the boot goes.
struct Ride {
    PindrelPose pose;
    Placement boot{bootPlace};
    Canopy canopy;
    double sparkle = 0;  ///< How far the stars have flown with which the boot comes and goes; 0 shows none.
};

/// At ease in the boot.
Ride riding();

std::vector<Ride> mounting();       ///< 11 drawings; he drops in on the 6th.
std::vector<Ride> dismounting();    ///< 10 drawings; he lands on the 8th, and the boot is gone.
std::vector<Ride> quickDismount();  ///< 7 of those; he lands on the 5th.
std::vector<Ride> bouncing();       ///< 8 drawings of a hop on the spot.
/// 22 drawings: he jumps on the 3rd, the parachute opens on the 8th, and the boot comes to hang at `end`.
std::vector<Ride> floating(Point end);
/// 15 drawings: the boot comes down and stays, and he hops out.
std::vector<Ride> touchingDown();

/// Where and how large the boot is drawn: swollen while he is in it.
Placement drawnBoot(const Ride& ride);
void drawRide(Canvas& canvas, const Ride& ride, Boot boot);
/// Draws in the coordinates of the ride's pose.
void withRider(Canvas& canvas, const Ride& ride, const Canvas::Steps& draw);

}  // namespace art::pindrel
