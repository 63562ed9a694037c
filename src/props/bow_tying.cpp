/*
 * Turns swipes on the paper into folds and plays them as scripts. A swipe that fits a row starts
 * fold, which plays the pictures, enters the next state and, at the tied bow, swaps the inventory
 * items. Leaving runs the rows backwards until the paper is flat. Both scripts are held in busy_,
 * which shuts out swipes and closing while one runs.
 */
#include "props/bow_tying.hpp"

#include "quarnel/touch_pause.hpp"

namespace pindrel {

namespace {

constexpr Ms falseFoldHold = 300ms;
constexpr Ms unfoldingHold = 150ms;
constexpr Ms admiringHold = 500ms;

}  // namespace

BowTying::BowTying(Game& shared)
    : Overlay(shared), paper_(content.addImage(statePicture(flatPaper), game.stageCentre, fullStage)) {
    game.onDrag(
        paper_, [this](const Touch& touch) { swipe(touch); }, [this] { return isOpen() && !isBusy(); });
    hover(paper_, CursorShape::Drag);
    enterState(flatPaper);
}

void BowTying::prefetch(Game& game, Owner& asker) {
    game.engine.context.prefetch(asker, statePicture(flatPaper), Drawn::Whole);
}

void BowTying::swipe(const Touch& touch) {
    if (!touch.moved()) return;
    const Fold* made = findFold(state_, touch, game.deviceInfo.stage.size, game.deviceInfo.hasCursor);
    if (made == nullptr) return;
    // Travel counts from where the touch began, so a finger held down could fold again: a left
    // swipe on flat paper springs back to 'A' with its travel still over 200.
    game.releaseFocus(paper_);
    busy_ = fold(*made);
}

void BowTying::enterState(char state) {
    state_ = state;
    paper_.setFile(statePicture(state));
    // This must come before the new requests, which are made under the same owner.
    upcoming_.cancelAll();
    context().prefetch(upcoming_, statePicture(state), Drawn::Whole);
    for (const Fold& next : allFolds()) {
        // On the way out the paper only goes back, so false and forward folds need no pictures.
        if (next.from != state || (isClosing() && next.to >= state)) continue;
        for (const std::string& picture : next.pictures()) context().prefetch(upcoming_, picture, Drawn::Whole);
        context().prefetch(upcoming_, statePicture(next.to), Drawn::Whole);
    }
}

Script BowTying::play(const Fold& fold) {
    game.audio.replace(sfxChannelFour, "audio/sfx/BowTie-Fold.wav");
    const std::vector<std::string> pictures = fold.pictures();
    for (const std::string& picture : pictures) {
        paper_.setFile(picture);
        co_await after(frameTime);
    }
    if (fold.to == fold.from) {
        co_await after(falseFoldHold);
        // The last picture is showing already, so the way back starts at the one before it.
        for (auto picture = pictures.rbegin() + 1; picture != pictures.rend(); ++picture) {
            paper_.setFile(*picture);
            co_await after(frameTime);
        }
    }
    enterState(fold.to);
}

Script BowTying::fold(const Fold& fold) {
    co_await play(fold);
    if (state_ != tiedBow) co_return;
    paper_.onHover = nullptr;
    co_await after(admiringHold);
    co_await to({.alpha = 0}, overlayFade);
    game.invRemoveItem(Item::AstronautTP);
    // If the hero's walk has led into a cut-scene meanwhile, an arrival would hand touch back in the middle of it.
    game.invAddItem(Item::BowTie, game.playerControl() ? Arrival::Animated : Arrival::Silent);
    // A silent arrival is followed by hiding the overlay from here.
    if (!game.playerControl()) game.hideOverlay();
}

Script BowTying::unfoldAndGo() {
    // Lives in the coroutine's frame, so it lasts through all the waits until the script ends.
    const TouchPause pause(game);
    co_await after(unfoldingHold);
    // Each pass ends in an earlier state, so from 'D' it plays three folds: to 'C', 'B' and 'A'.
    while (state_ != flatPaper) {
        co_await play(unfoldFrom(state_));
        co_await after(unfoldingHold);
    }
    co_await to({.alpha = 0}, overlayFade);
    game.hideOverlay();
}

void BowTying::didHide() {
    Overlay::didHide();
    game.audio.stop(sfxChannelFour);
}

}  // namespace pindrel
