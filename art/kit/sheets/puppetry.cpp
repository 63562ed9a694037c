/*
 * Small pure functions for moving puppets: easing curves, timed pulses and swings, and the
 * geometry of limbs and tails. The later ones are built from the earlier, so a change to one curve
 * reaches the others that call it.
 */
#include "kit/sheets/puppetry.hpp"

namespace art {

double ease::linear(double t) {
    return t;
}

double ease::in(double t) {
    return t * t;
}

double ease::out(double t) {
    return 1 - in(1 - t);
}

double ease::inOut(double t) {
    return t * t * (3 - 2 * t);
}

double ease::anticipate(double t) {
    // Below zero until t is about 0.63, with -0.0875 at the halfway point, and exactly 1 at the
    // end.
    return t * t * (2.7 * t - 1.7);
}

double ease::overshoot(double t) {
    return 1 - anticipate(1 - t);
}

double progress(double time, double start, double end) {
    return std::clamp((time - start) / (end - start), 0., 1.);
}

double pulse(double time, double start, double end) {
    return time >= end ? 0 : swing(progress(time, start, end) / 2);
}

double swing(double phase) {
    return std::sin(radians(360 * phase));
}

double wobble(double t, double count) {
    return t <= 0 || t >= 1 ? 0 : swing(t * count) * ease::in(1 - t);
}

Point bendJoint(Point root, Point tip, double upper, double lower, double side) {
    const Point reach = tip - root;
    // Keeps the division below from dividing by zero when root and tip coincide.
    const double distance = std::max(reach.length(), 1e-6);
    if (distance >= upper + lower) return mix(root, tip, upper / (upper + lower));
    // By the law of cosines: bones of 5 and 5 over a distance of 6 put the joint 3 along and 4 to
    // the side. The clamp keeps the square root real when the tip is too near for the bones to
    // meet.
    const double along =
        std::clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
    return root + reach.unit() * along + reach.unit().normal() * (side * std::sqrt(upper * upper - along * along));
}

Shape bentLine(double length, double heading, double curl) {
    constexpr int steps = 24;
    Shape::Contour points{{}};
    for (int k = 0; k < steps; ++k)
        points.push_back(points.back() + polar(length / steps, heading + curl * (k + .5) / steps));
    return polyline(points);
}

}  // namespace art
