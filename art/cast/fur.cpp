/*
 * Grows locks along an edge and merges them into the shape, which gives a single outline.
 */
#include "cast/fur.hpp"

#include "kit/paint/dice.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art {

Shape furred(Shape shape, const Shape& edge, const Locks& locks) {
    for (int k = 0; k < locks.count; ++k) {
        // With noise between 0 and 1, each lock stays inside its own slot: of five, the third
        // roots between .44 and .56.
        const double t = (k + .2 + .6 * latticeNoise(k, 1)) / locks.count;
        const double length = locks.length * (.75 + .5 * latticeNoise(k, 2));
        const Shape spine = bentLine(length, edge.angleAt(t) + locks.angle * .7, locks.angle * .6);
        shape = shape.with(strip(spine.moved(edge.pointAt(t)), locks.width, .6));
    }
    return shape;
}

}  // namespace art
