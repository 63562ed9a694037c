#pragma once

#include "actors/game.hpp"
#include "config.hpp"

namespace pindrel {

/// One run of Pindrel on some machine: the engine, the game on it, and what belongs to no scene, which is start-up,
/// the black bars, the two keys and the life cycle. It does nothing until its engine is sent the start event.
class App {
public:
    App(const Ports& ports, const DeviceInfo& device);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Engine engine;
    Game game;

private:
    void onLifeCycle(AppEvent event);
    void onKey(const KeyEvent& key);
    void start();
    void setUpDevice();
    void addBars();
    void openFirstScene();
};

}  // namespace pindrel
