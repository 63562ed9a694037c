/*
 * Shows a gift box that opens in two stages: a tap knocks the closed box away, then the button
 * inside can be pressed. Releasing the button plays the explosion film if the house still stands,
 * and otherwise just gives touch back. The outcome is kept in the room state, which handOver reads
 * to tell the parent scene.
 */
#include "props/gift.hpp"

namespace pindrel {

namespace {

std::string picture(const std::string& name) {
    return "images/overlays/gift_box/ExtPT_Gift" + name + ".png";
}

double filmTop(const Game& game) {
    return game.stageCentre.y - fullStage.height / 2 + game.deviceInfo.byShape(0.0, game.deviceInfo.videoOffset);
}

}  // namespace

Gift::Gift(Game& shared)
    : Overlay(shared, {.isItemOverlay = false, .answersTab = false, .allowsTouch = true}),
      openBox_(box_.addImage(picture("Open"), {}, {721, 720})),
      button_(box_.addHotspot({-260, -260, 520, 520})),
      pressedButton_(hidden(box_.addImage(picture("Active"), {}, {512, 512}))),
      closedBox_(box_.addImage(picture("Closed"), {}, {720, 720})),
      film_(addFilm("02_midpoint_explosion", filmTop(game))) {
    (giftOpen_ ? closedBox_ : openBox_).isVisible = false;
    onTap(closedBox_, [this] { knockBoxAway(); });
    game.onDrag(
        button_, [this](const Touch& touch) { touchButton(touch); }, [this] { return isOpen(); });
    hover(button_);
}

void Gift::prefetch(Game& game, Owner& asker) {
    for (const char* box : {"Closed", "Open"}) game.engine.context.prefetch(asker, picture(box), Drawn::Whole);
}

void Gift::didShow() {
    Overlay::didShow();
    // The open box lies under the closed one and is left out while the overlay appears; it must be
    // there before a tap uncovers it.
    openBox_.isVisible = true;
    game.player->rest();
}

Script Gift::knockBoxAway() {
    constexpr double farBelow = 1536;
    // The move is in the box's own units, so its scale is divided out: at 0.5 the picture goes to
    // 2.4, which shows as 1.2.
    const double scale = box_.yScale;
    game.disableTouch();
    game.audio.replace(sfxChannelFour, "audio/sfx/Gift-Open.wav");
    co_await closedBox_.to({.y = (farBelow - game.stageCentre.y) / scale, .scale = 1.2 / scale}, 750ms, Ease::InQuad);
    closedBox_.isVisible = false;
    giftOpen_ = true;
    // The current scene must be a GiftHost, or the cast throws std::bad_cast.
    dynamic_cast<GiftHost&>(*game.engine.director.scene()).openGift();
    game.allowTouch();
}

void Gift::touchButton(const Touch& touch) {
    // The pressed picture covers the button from the first touch until the finger lifts.
    pressedButton_.isVisible = !touch.ended();
    if (touch.began()) game.audio.replace(sfxChannelFour, "audio/sfx/Gift-Button_Press.wav");
    if (touch.ended()) releaseButton();
}

/// The house blows up once the button has clicked back, unless it is in pieces already.
Script Gift::releaseButton() {
    game.disableTouch();
    // Read before the wait, so the choice rests on how the house stood at the release.
    const bool houseStands = !game.roomState.extHouse.houseDestroyed;
    co_await game.audio.replace(sfxChannelFour, "audio/sfx/Gift-Button_Release.wav");
    if (houseStands) {
        // Touch is not given back here: explode goes on to hide the overlay.
        explode();
    } else {
        game.allowTouch();
    }
}

Script Gift::explode() {
    // Playing starts here, and `ending` is kept so that the script can wait for points within the
    // film first and for its end last.
    const Wait ending = film_.play();
    co_await film_.passes(0s);
    game.audio.setVolume(ambienceChannel, 0);
    // The box and the dimming go only once the film has started, so the scene is not bared before
    // it.
    dimLayer.isVisible = content.isVisible = closeControl.isVisible = false;
    game.player->flip();
    game.player->rest();
    co_await film_.passes(5s);
    game.refreshAudio();
    co_await ending;
    // This must come before hiding, since handOver asks for it.
    game.roomState.extHouse.houseDestroyed = true;
    game.hideOverlay();
}

Script Gift::fadeAway() {
    // It would show through the fading box.
    if (!giftOpen_) openBox_.isVisible = false;
    co_await to({.alpha = 0}, overlayFade);
    game.hideOverlay();
}

void Gift::didHide() {
    Overlay::didHide();
    game.audio.stop(sfxChannelFour);
}

void Gift::handOver(Scene& parent) {
    // The test is of the room, not of this visit, so a house destroyed earlier is reported again.
    if (game.roomState.extHouse.houseDestroyed) dynamic_cast<GiftHost&>(parent).houseDestroyed();
}

}  // namespace pindrel
