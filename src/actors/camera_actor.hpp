#pragma once

#include "actors/pindrel_actor.hpp"

namespace pindrel {

/// How fast a pan goes, in units a second.
struct Pace {
    double speed;
    double whenRedirected;  ///< For a pan that a tap on the floor starts in the middle of another.

    static constexpr Pace custom(double speed) { return {speed, 0.82 * speed}; }
};

inline constexpr Pace walkingPace{275, 225};
inline constexpr Pace runningPace{425, 350};
inline constexpr double defaultParallax = 0.75;

/// Holds a room's layers and scrolls them: the middle layer, with the floor and all that stands on it, and the sky
/// behind it by a fraction of that. Apart from the x of `panTo`, targets are positions of the middle layer, and so
/// zero or negative.
class Camera : public Group {
public:
    Camera(VeskEngine& game, Size room, double parallax);

    Group& roomGroup = addGroup();
    Group& bgGroup = roomGroup.addGroup();
    Group& mgGroup = roomGroup.addGroup();

    /// Whom the next `panTo` looks ahead of, after a tap on the floor.
    Ref<Hero> subject;
    bool playerTouched = false;

    [[nodiscard]] double currXOffset() const { return 0 - mgGroup.x; }
    [[nodiscard]] double currYOffset() const { return 0 - mgGroup.y; }
    [[nodiscard]] bool isMoving() const { return currTrans_.isPending(); }
    /// The length of the last pan and a little more.
    [[nodiscard]] std::optional<Ms> waitTime() const { return waitTime_; }

    void setRoomSize(Size room) { maxXOffset_ = stageWidth_ - room.width; }
    /// Jumps there, and puts the sky at the same place unless told another.
    void position(Point ground, std::optional<Point> sky = std::nullopt);
    /// Centres a room x, as far as the room's ends allow. Without a y the height stays as it is.
    void panTo(double roomX, std::optional<double> groundY = std::nullopt, Pace pace = walkingPace);
    void panToOffset(double groundX, std::optional<double> groundY = std::nullopt, Pace pace = walkingPace);
    void panDown(double groundY, Pace pace = walkingPace);
    void stop() { currTrans_.cancel(); }

    /// Done when the last pan is over. Takes the place of an earlier wait.
    Wait wait();

private:
    void panSideways(double groundX, double groundY);
    void pan(Point target, double distance);
    [[nodiscard]] double verticalReach(double groundY) const;

    double stageWidth_;
    double maxXOffset_ = 0;
    double bgParallax_;
    double panSpeed_ = walkingPace.speed;
    std::optional<Ms> waitTime_ = 0ms;
    Wait currTrans_;
    Wait waitTimer_;
};

}  // namespace pindrel
