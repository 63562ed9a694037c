/*
 * Maps a tween's time fraction to its progress with one closed formula per curve, keeping no
 * state.
 */
#include "engine/core/easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {

double eased(Ease ease, double t) {
    // Without this OutExpo would end at 1 - 2^-10, about 0.999, short of its target.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutSine: return std::sin(t * std::numbers::pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}

}  // namespace engine
