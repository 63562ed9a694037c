#pragma once

#include "actors/camera_actor.hpp"
#include "actors/pindrel_actor.hpp"

namespace pindrel {

struct WalkOptions {
    bool pan = true;
};

/// The one object that scenes are handed: the shared state and operations, together with the present room's hero and
/// camera and the walks that need both.
class Game : public VeskEngine {
public:
    using VeskEngine::VeskEngine;

    // Both turn null by themselves when their scene goes.
    Ref<Hero> player;
    Ref<Camera> camera;

    /// Sends the hero's nose there, and the camera after it. In a boot he only gets out of it.
    void walkTo(double x, double y, const WalkOptions& options = {});
    /// Brings the hero's nose to the nearer side of something, facing it.
    void walkToObject(const Rect& object, const WalkOptions& options = {});
    /// For a figure that is placed by its top-left corner, in room coordinates.
    void walkToObject(const Figure& object, const WalkOptions& options = {});
    /// Answers a tap on the floor.
    void roomTouch(const Touch& touch, double roomFloor);

    Wait waitForPlayer() { return player->wait(); }
    Wait waitForCamera() { return camera->wait(); }

private:
    void stepBackAndTurn(double edge, double turningPoint, const WalkOptions& options);
};

}  // namespace pindrel
