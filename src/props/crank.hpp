#pragma once

#include "quarnel/engine_names.hpp"

namespace pindrel {

inline constexpr const char* gearRotateSound = "audio/sfx/Gear-Rotate.wav";
inline constexpr const char* gearStuckSound = "audio/sfx/Gear-Stuck.wav";

/// Reads a drag round a wheel or a gear, one movement at a time.
class Crank {
public:
    /// 1 if this step of the touch went clockwise about `centre`, -1 if anticlockwise, and 0 if neither.
    int turn(const Touch& touch, Point centre) {
        const Point from = last_ - centre;
        const Point to = touch.at - centre;
        last_ = touch.at;
        // The cross product takes the short way round, where a difference of angles would jump left of the centre.
        const double swept = touch.moved() ? from.x * to.y - from.y * to.x : 0;
        return swept > 0 ? 1 : swept < 0 ? -1 : 0;
    }

private:
    Point last_;
};

}  // namespace pindrel
