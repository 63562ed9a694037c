// The two cut-scenes with which the house begins and ends the story.

#include "actors/pindrel_one_shots.hpp"
#include "rooms/int_house/int_house.hpp"

namespace pindrel {

Script IntHouse::wakeOnTheMoon() {
    auto& sleeper = placed(bed_.add<PindrelIntro>(game), {2819, 629});
    sleeper.setSequence("wake");
    auto& stretcher = hidden(placed(bed_.add<PindrelStretch>(game), {3195, 650}));
    hidden(hero).place(3005, 616);

    // The film of the landing from outside gives way to the last moment of it from inside.
    const DeviceInfo& device = game.deviceInfo;
    Film& film = addFilm("01.5_house_landing",
                         device.platform == Platform::Win32 ? -device.videoOffset : -device.verticalOffset);
    camera.isVisible = false;
    film.play();
    co_await film.passes(0s);
    camera.isVisible = true;
    const Wait landed = settleOntoTheMoon(*sky.children().front());
    co_await film.passes(3.9s);
    film.remove();
    playAmbience(houseAmbience, 0ms);
    co_await landed;

    co_await veskTimer(400ms);
    co_await sleeper.wake();
    sleeper.remove();
    hero.isVisible = true;
    hero.move(3200, roomFloor, Gait::Slow);
    music_.start(/*carryOn=*/false);
    co_await waitForPlayer();

    hero.isVisible = false;
    stretcher.isVisible = true;
    stretcher.play();
    co_await veskTimer(2000ms);
    stretcher.remove();
    hero.isVisible = true;
    game.gameState.gameInProgress = true;
    game.startAutoSave();
    game.allowTouch();
}

/// The view rises in the window, and the house shakes as it touches down while the sky stays still.
Script IntHouse::settleOntoTheMoon(Node& bedroomSky) {
    static constexpr double jolts[] = {3, -3, 1, -1, -1};
    bedroomSky.y = 312;
    const Wait risen = bedroomSky.to({.y = 0}, 4000ms);
    co_await veskTimer(100ms);
    game.refreshAudio();
    game.audio.play(sfxChannelSix, "audio/sfx/Int_House-House_Landing.wav");
    if (!game.audio.isPlaying(ambienceChannel)) playAmbience(moonAmbience, 750ms);
    co_await risen;

    const double level = camera.roomGroup.y;
    for (const double jolt : jolts) {
        bedroomSky.to({.y = -jolt}, 100ms);
        co_await camera.roomGroup.to({.y = level + jolt}, 100ms);
    }
    camera.roomGroup.y = level;
    bedroomSky.y = 0;
}

/// It is the night before it all began. The camera leaves him asleep and drifts off towards the dog cave.
Script IntHouse::sleepThroughTheNight() {
    hero.isVisible = false;
    dresser_.showSlidAside();
    dresser_.showDrawersShut();
    auto& sleeper = ground.add<PindrelIntro>(game);
    sleeper.moveTo({2819, PindrelIntro::bedCorner.y + sleeper.halfHeight});
    sleeper.play("breathe");
    Image& street = addScenery(camera.roomGroup, {"int_house/Ext_Neighborhood.jpg", {0, 0, 1024, 768}});

    camera.isVisible = false;
    co_await veskTimer(1600ms);
    camera.isVisible = true;
    game.refreshAudio();
    playAmbience("audio/sfx/Int_House-Outside_Ambience.wav", 1500ms);
    game.fadeIn(1500ms);
    co_await veskTimer(5000ms);
    street.remove();
    playAmbience("audio/sfx/Ambience-Main_Menu.wav", 0ms);
    co_await veskTimer(3000ms);
    camera.panTo(0, 0, Pace::custom(150));
    co_await veskTimer(*camera.waitTime() - 2500ms);
    game.fadeOut(SceneId::IntDogCave, 1500ms);
}

}  // namespace pindrel
