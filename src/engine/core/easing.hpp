#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, OutExpo };

/// How far along a tween is after the fraction `t` of its time. Exactly 1 at the end.
double eased(Ease ease, double t);

}  // namespace engine
