/*
 * Turns requests to show part of a room into timed moves of its two layers. The pan methods choose
 * a speed and a target, sideways targets are held within the room, and pan() replaces the running
 * transition and records its length for wait().
 */
#include "actors/camera_actor.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pindrel {

namespace {

constexpr double lookAhead = 100;
constexpr Ms pauseAfterPan = 100ms;

Point between(Point from, Point to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

}  // namespace

Camera::Camera(VeskEngine& game, Size room, double parallax)
    : Group(game.engine.context), stageWidth_(game.stageWidth), bgParallax_(parallax) {
    setRoomSize(room);
}

void Camera::position(Point ground, std::optional<Point> sky) {
    stop();
    mgGroup.moveTo(ground);
    bgGroup.moveTo(sky.value_or(ground));
}

void Camera::panTo(double roomX, std::optional<double> groundY, Pace pace) {
    // Without a tap, a pan that interrupts another keeps the current speed and ignores `pace`.
    if (!isMoving()) {
        panSpeed_ = pace.speed;
    } else if (playerTouched) {
        panSpeed_ = pace.whenRedirected;
    }
    if (std::exchange(playerTouched, false) && subject) {
        roomX += subject->facing() == Facing::Left ? -lookAhead : lookAhead;
    }
    panSideways(stageWidth_ / 2 - roomX, groundY.value_or(mgGroup.y));
}

void Camera::panToOffset(double groundX, std::optional<double> groundY, Pace pace) {
    panSpeed_ = pace.speed;
    panSideways(groundX, groundY.value_or(mgGroup.y));
}

void Camera::panDown(double groundY, Pace pace) {
    panSpeed_ = pace.speed;
    pan({mgGroup.x, groundY}, verticalReach(groundY));
}

void Camera::panSideways(double groundX, double groundY) {
    // On a stage 1000 wide, a room of 1800 lets x run from -800 to 0, and centring 700 gives -200.
    const Point target{std::clamp(groundX, maxXOffset_, 0.0), groundY};
    const double distance = std::abs(target.x - mgGroup.x);
    // A pan that stays against the left end takes its time from the change of height, if there is one.
    const bool isVertical = groundX > 0 && distance == 0 && groundY != mgGroup.y;
    pan(target, isVertical ? verticalReach(groundY) : distance);
}

/// Not the distance between the two heights but the sum of their sizes. The rooms' speeds are chosen for this measure.
double Camera::verticalReach(double groundY) const {
    // From -100 to -300 this gives 400, not 200.
    return std::abs(mgGroup.y - std::abs(groundY));
}

void Camera::pan(Point target, double distance) {
    // Chosen before stop(), which cancels the transition that isMoving() asks about.
    const Ease ease = isMoving() ? Ease::OutSine : Ease::InOutSine;
    stop();
    const Point ground = mgGroup.position();
    const Point sky = bgGroup.position();
    // Relative to where the sky is now, so an offset given to position() lasts. At a parallax of
    // 0.75, ground moving by -200 takes the sky -150.
    const Point skyTarget = sky + between({}, target - ground, bgParallax_);
    // 550 units at 275 a second take 2 s, which makes the wait 2.1 s.
    const Ms duration = 1000ms * distance / panSpeed_;
    currTrans_ = animate(duration, ease, [=, this](double t) {
        mgGroup.moveTo(between(ground, target, t));
        bgGroup.moveTo(between(sky, skyTarget, t));
    });
    waitTime_ = duration + pauseAfterPan;
}

Wait Camera::wait() {
    // Empty once a wait has run out, until the next pan sets it.
    if (!waitTime_) return {};
    waitTimer_.cancel();
    return waitTimer_ = after(*waitTime_, [this] { waitTime_.reset(); });
}

}  // namespace pindrel
