/*
 * Runs a close-up from its dimmed backdrop to its end, and keeps the game's overlay flags in step.
 * The constructor raises the flags, didShow() opens the controls to input, close() shuts them off
 * before leave() starts the exit, and didHide() lowers the flags. Overrides of didShow() and
 * didHide() must call these, or the controls stay dead or the flags stay up.
 */
#include "props/overlay.hpp"

namespace pindrel {

Overlay::Overlay(Game& shared, const OverlayKind& kind)
    : GameScene(shared),
      dimLayer(addRect({0, 0, fullStage.width, fullStage.height}, Colour::grey(0, overlayAlpha))),
      closeControl(add<CloseControl>(
          game, CloseIcon::White, [this] { close(); }, [this] { return isOpen() && mayClose(); })),
      kind_(kind),
      openedUnder_(game.lastTouchLock()) {
    game.itemOverlay = kind.isItemOverlay;
    game.overlaySceneShown = true;
    const auto closeIfAllowed = [this] {
        if (mayClose()) close();
    };
    game.onTap(dimLayer, closeIfAllowed, [this] { return isOpen(); });

    if (!kind.answersTab || !game.deviceInfo.hasCursor) return;
    game.engine.keys.connect(*this, [this](const KeyEvent& key) {
        if (!key.releases(Key::Tab) || !game.playerControl() || !isOpen() || !mayCloseByTab()) return;
        closedByTab_ = true;
        close();
    });
}

Group& Overlay::addFittedGroup() {
    Group& group = content.addGroup(game.stageCentre);
    group.setScale(game.deviceInfo.reductionFactor);
    return group;
}

void Overlay::hover(Node& node, CursorShape cursor) {
    game.hover(node, {.cursor = cursor, .showHoverWhenOverlayPresent = true});
}

void Overlay::onTap(Node& node, Callback action) {
    game.onTap(node, std::move(action), [this] { return isOpen(); });
    hover(node);
}

void Overlay::close() {
    // This is set before leaving starts, so isOpen() turns false and a second tap during the fade
    // can't close it again.
    isClosing_ = true;
    leave();
}

void Overlay::didShow() {
    isShown_ = true;
    if (kind_.allowsTouch) game.allowTouch(openedUnder_);
}

void Overlay::didHide() {
    game.itemOverlay = false;
    game.overlaySceneShown = false;
}

// Only a close by Tab leads on to the inventory; a tap beside the content or on the control just
// ends the overlay.
void Overlay::handOver(Scene&) {
    // With touch off, a cut-scene has begun beneath it, and the inventory would end by turning touch on.
    if (!closedByTab_ || !game.playerControl()) return;
    game.disableTouch();
    game.showInventory();
}

}  // namespace pindrel
