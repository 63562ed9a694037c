/*
 * Puts films into a scene, and silences a screen's channels and room music once it has hidden.
 */
#include "actors/game_scene.hpp"

namespace pindrel {

Film& GameScene::addFilm(std::string_view name, double top) {
    const char* extension = game.deviceInfo.platform == Platform::Win32 ? ".ogv" : ".mp4";
    auto& film = add<Film>(context(), "videos/" + std::string(name) + extension, fullStage);
    film.anchor = topLeft;
    film.y = top;
    // Checked each frame so that a settings change takes effect while the film runs; the line
    // after covers the time before the first frame.
    film.eachFrame([this, &film] { film.isMuted = !game.gameSettings.sfxActive; });
    film.isMuted = !game.gameSettings.sfxActive;
    return film;
}

void Screen::didHide() {
    game.audio.stopAll();
    game.setRoomMusic(std::nullopt);
}

void Screen::playAmbience(std::string_view file, Ms fadeIn) {
    game.audio.replace(ambienceChannel, file, {.loops = loopForever, .fadeIn = fadeIn});
}

}  // namespace pindrel
