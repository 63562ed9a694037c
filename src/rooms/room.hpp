#pragma once

#include "actors/game_scene.hpp"
#include "rooms/scenery.hpp"

namespace pindrel {

inline constexpr std::string_view moonAmbience = "audio/sfx/Ambience-Ext_Moon.wav";

struct RoomPlan {
    Size size;
    double floor;  ///< The y of the hero's centre as he walks.
    std::span<const Scenery> sky;
    std::span<const Scenery> ground;
    std::optional<Music> music;
    std::string_view ambience = moonAmbience;
    double parallax = defaultParallax;
    Look look = Look::Light;
    /// Whether a wide screen simply loses the room's top rows. If not, the room allows for them in its camera targets.
    bool cropsTop = true;
};

/// A doorway in the back of a room.
struct Door {
    Rect hotspot;
    double doorstep;  ///< The nose x at which he comes out of it, and from which he goes straight in.
    Point inside;     ///< Where he walks to.
    SceneId leadsTo;
};

/// The frame of the ten rooms: layers, hero and camera, the floor's touches, exits, the usual entries, autosave and
/// clearing up. A room adds its props and hotspots in its constructor, back to front, with `addHero` at his place in
/// that order, and says in `enter` how he arrives.
class Room : public Screen {
protected:
    Room(Game& shared, const RoomPlan& plan);

    Camera& camera;
    Group& sky = camera.bgGroup;
    Group& ground = camera.mgGroup;
    Hero& hero;
    double roomFloor;

    /// Starts the entry. `from` is the main menu for a continued game. Touch is off until the entry allows it.
    virtual void enter(SceneId from) = 0;
    /// Answers a tap that nothing else took, at `spot` in room coordinates. By default he walks there.
    virtual void tapFloor(const Touch& touch, Point spot);
    /// Volumes, then the room's music and ambience.
    virtual void startAudio();

    /// In a room that does not crop its top: the camera's y that shows its bottom.
    [[nodiscard]] double bottomView() const { return game.stageHeight - plan_.size.height; }

    // Building

    /// Brings the hero in front of all that has been added so far, and puts his nose at `noseX` on the floor.
    void addHero(double noseX);
    /// A hotspot on the ground layer with hover feedback.
    Rectangle& addTapSpot(const Rect& frame, Callback action, CursorShape cursor = CursorShape::Hover);
    /// Makes a hotspot answer, and show its cursor, only while `isActive` holds. Otherwise its touches go to the floor.
    void limitTo(Node& hotspot, const Condition& isActive, CursorShape cursor = CursorShape::Hover);
    Rectangle& addLeftExit(SceneId destination);
    /// He walks `overshoot` past the room's end.
    Rectangle& addRightExit(SceneId destination, double overshoot = exitOvershoot, double width = exitWidth);
    Rectangle& addDoor(const Door& door);

    /// Clears a flag that says where he stands as soon as he walks off, whatever sent him, or gets into a boot.
    void clearWhenHeMoves(bool& flag);

    // Entries

    /// Fades in, starts the audio, and allows touch when the picture is there.
    Script appear();
    enum class Follow { No, WithCamera };
    /// Fades in, starts the audio, walks him to `noseX` after `delay`, and allows touch when he is there.
    Script walkIn(double noseX, Follow follow, Ms delay = {});

    // Moving on

    /// Walks there with the camera, then fades to the other room.
    Script leaveBy(Point spot, SceneId destination);
    /// The house's place in the world, whichever of its two rooms that now is.
    [[nodiscard]] SceneId homeGround() const;

    void roomTouch(const Touch& touch) { game.roomTouch(touch, roomFloor); }
    Wait waitForPlayer() { return hero.wait(); }
    Wait waitForCamera() { return camera.wait(); }

    void willHide() override;

private:
    static constexpr double exitWidth = 100;
    static constexpr double exitOvershoot = 300;

    void didShow() final;
    bool touchFloor(const Touch& touch);
    [[nodiscard]] Rect exitFrame(double left, double width) const;
    Script goThrough(Door door);

    RoomPlan plan_;
};

}  // namespace pindrel
