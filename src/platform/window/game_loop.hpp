#pragma once

#include "engine/engine.hpp"
#include "platform/sound/mixer.hpp"
#include "platform/window/presenter.hpp"
#include "platform/window/step_clock.hpp"

namespace platform {

/// Runs an engine in a window. Events reach it as they come, between its steps, and the screen is painted whenever
/// that has changed something, as often as the display can show it; so what follows the pointer is not held to the
/// game's frame rate. The rest of the time it sleeps. While the window is minimised, time and sound stand still.
class GameLoop {
public:
    /// `mixer` may be null.
    GameLoop(engine::Engine& engine, const Window& window, MediaLibrary& library, Mixer* mixer);

    /// Returns after the exit event.
    void run();
    [[nodiscard]] int paintings() const { return presenter_.paintings(); }

private:
    using Clock = StepClock::Clock;

    void takeEvents(Clock::time_point waitUntil);
    void take(const SDL_Event& event);
    void take(const SDL_WindowEvent& event);
    void take(const SDL_KeyboardEvent& event);
    void point(engine::PointerEvent::Action action, int x, int y);
    void send(const engine::Event& event);
    void setSuspended(bool suspended);

    void runSteps();
    void paint();
    [[nodiscard]] Clock::time_point nextDuty() const;

    engine::Engine& engine_;
    const Window& window_;
    MediaLibrary& library_;
    Mixer* mixer_;
    Presenter presenter_;

    StepClock steps_{Clock::now()};
    Clock::time_point earliestPaint_;
    bool mayHaveChanged_ = true;
    bool isSuspended_ = false;
};

}  // namespace platform
