#pragma once

#include "actors/game.hpp"

namespace pindrel {

/// What every screen and overlay of the game starts from.
class GameScene : public Scene {
public:
    explicit GameScene(Game& shared) : Scene(shared.engine.context), game(shared) {}

protected:
    /// A timer that ends with the room.
    Wait veskTimer(Ms delay) { return game.veskTimer(delay); }
    Wait veskTimer(Ms delay, Callback action) { return when(veskTimer(delay), std::move(action)); }

    /// Adds a film, such as "01_opening_movie", in front of all else in the scene, with its top edge at `top`. It is in
    /// the platform's format, and is heard just when SOUND is on.
    Film& addFilm(std::string_view name, double top);

    Game& game;
};

/// A scene that fills the stage: a room, the menu, the credits. It starts with touch off, and leaves no timer, sound or
/// music behind.
class Screen : public GameScene {
public:
    using GameScene::GameScene;

protected:
    void willShow() override { game.disableTouch(); }
    void willHide() override { game.veskTimerCleanup(); }
    void didHide() override;

    /// Loops it on the ambience channel, in place of what played there.
    void playAmbience(std::string_view file, Ms fadeIn = 3000ms);
};

}  // namespace pindrel
