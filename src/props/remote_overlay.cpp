/*
 * Lays two hidden pictures over the remote's button and decides, when the finger lifts, whether
 * the press counts. A press that counts records the activation, blinks and beeps for two seconds
 * and closes the overlay, after which the parent scene is told to start the machine. Any other
 * press ends in an error sound and leaves the overlay open.
 */
#include "props/remote_overlay.hpp"

#include "props/remotes.hpp"

namespace pindrel {

namespace {

constexpr const char* casePicture = "images/overlays/remote/Remote_BG.png";

}  // namespace

RemoteOverlay::RemoteOverlay(Game& shared) : Overlay(shared) {
    constexpr Size buttonSize{258, 258};
    Group& remote = addFittedGroup();
    remote.addImage(casePicture, {}, fullStage);
    Circle& button = remote.addHotspot({}, buttonSize.width / 2);
    pressedButton_ = hidden(remote.addImage("images/overlays/remote/Remote_Button02.png", {}, buttonSize));
    litButton_ = hidden(remote.addImage("images/overlays/remote/Remote_Button03.png", {}, buttonSize));
    game.onDrag(
        button, [this](const Touch& touch) { touchButton(touch); }, [this] { return isOpen(); });
    hover(button);
}

void RemoteOverlay::prefetch(Game& game, Owner& asker) {
    game.engine.context.prefetch(asker, casePicture, Drawn::Whole);
}

void RemoteOverlay::touchButton(const Touch& touch) {
    pressedButton_->isVisible = !touch.ended();
    if (touch.began()) game.audio.replace(squirrelSFXNine, "audio/sfx/Gift-Button_Press.wav");
    if (!touch.ended()) return;
    game.audio.replace(squirrelSFXNine, "audio/sfx/Gift-Button_Release.wav");
    if (game.currentScene() == SceneId::Int1902Cavern && game.roomState.int1902Cavern.vedazozeroRepaired) {
        activate();
    } else {
        game.audio.replace(squirrelSFXTen, "audio/sfx/Panel-Error.wav");
    }
}

Script RemoteOverlay::activate() {
    constexpr int blinks = 15;
    // Read by handOver after closing, to choose the machine's start over the ordinary return to
    // the room.
    isActivated_ = true;
    game.disableTouch();
    // A walk that he is still on must not end in anything that hands touch back.
    game.player->cancelWaits();
    game.roomState.int1902Cavern.vedazozeroActivated = true;
    game.audio.replace(squirrelSFXTen, remoteBeepSound, {.loops = loopForever});
    const auto blink = [this] { litButton_->isVisible = !litButton_->isVisible; };
    // Fifteen toggles at 133 ms take 1995 ms, which fits the wait below; the odd number leaves the
    // button lit.
    every(133ms, blink, blinks);
    co_await veskTimer(2000ms);
    close();
}

void RemoteOverlay::didHide() {
    Overlay::didHide();
    game.audio.stop(squirrelSFXNine);
    // The beep loops forever, so it goes on until this stops it.
    game.audio.stop(squirrelSFXTen);
}

void RemoteOverlay::handOver(Scene& parent) {
    if (isActivated_) {
        // A cast to a reference throws if it fails, so the scene for Int1902Cavern must be a
        // RemoteHost.
        dynamic_cast<RemoteHost&>(parent).activateVedazozero();
    } else {
        Overlay::handOver(parent);
    }
}

}  // namespace pindrel
