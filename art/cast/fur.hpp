#pragma once

#include "kit/paint/shape.hpp"

namespace art {

struct Locks {
    int count = 5;
    double length = 14;
    double width = 10;
    double angle = 30;  ///< How far each turns from the way its edge runs; clockwise.
};

/// A shape with pointed locks of fur growing along `edge`. Each lock keeps its size however the edge bends.
Shape furred(Shape shape, const Shape& edge, const Locks& locks);

}  // namespace art
