#pragma once

#include "engine/audio/channels.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/viewport.hpp"
#include "engine/input/alerts.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scenes/director.hpp"

namespace engine {

struct EngineConfig {
    StageConfig stage;
    std::string alertFont;
    /// Whether the pointer is a mouse, which also reports where it is while no button is down.
    bool hasMouse = true;
};

/// A stage with scenes, input and sound. The platform drives it with `handle`, `step` and `drawList`; the game builds
/// on its parts. It reads no clock and no device itself, so it runs the same in a window and in a test.
class Engine {
public:
    Engine(const Ports& platform, const EngineConfig& settings);
    ~Engine();

    const Ports ports;
    const EngineConfig config;
    Context context{ports};
    Channels audio{context.scheduler, ports};
    /// What is added here lies above every scene and overlay, and outlives them.
    Group stage{context};
    Director director{stage};
    Pointer pointer{stage};
    Alerts alerts{context, config.stage.size, config.alertFont};

    Signal<PointerEvent> mouse;
    Signal<KeyEvent> keys;
    Signal<AppEvent> lifeCycle;

    [[nodiscard]] Ms now() const { return context.scheduler.now(); }
    /// Sends the exit event once the running callback has returned.
    void requestExit();
    /// After the exit event nothing runs any more.
    [[nodiscard]] bool hasExited() const { return hasExited_; }

    /// Delivers an event at once; no time passes.
    void handle(const Event& event);
    /// Runs one frame of game time.
    void step();
    [[nodiscard]] DrawList drawList() const;
    /// What may come into view without being opened first: the pictures of hidden objects, and those asked for ahead.
    [[nodiscard]] std::vector<std::shared_ptr<Picture>> hiddenPictures() const;

private:
    void receive(const PointerEvent& event);
    void receive(const KeyEvent& event);
    void receive(AppEvent event);

    bool hasExited_ = false;
};

}  // namespace engine
