#pragma once

#include "actors/game_scene.hpp"
#include "props/close_control.hpp"

namespace pindrel {

struct OverlayKind {
    bool isItemOverlay = true;  ///< Keeps the Tab key from opening the inventory over it.
    bool answersTab = true;     ///< Tab closes it and brings the inventory back.
    bool allowsTouch = false;   ///< It is opened with touch off, and turns it on once it is up.
};

/// The frame of the full-screen close-ups: a dimmed room, the content, and a close control. It closes on a tap beside
/// the content, on the control or on Tab, and keeps the shared flags right however it ends.
class Overlay : public GameScene {
protected:
    Overlay(Game& shared, const OverlayKind& kind = {});

    Rectangle& dimLayer;
    Group& content = addGroup();
    CloseControl& closeControl;

    [[nodiscard]] bool isClosing() const { return isClosing_; }
    /// Whether its controls take input: it has faded in, and is not closing.
    [[nodiscard]] bool isOpen() const { return isShown_ && !isClosing_; }
    /// A group at the stage's centre in which a 768-high layout fits the stage.
    Group& addFittedGroup();
    void hover(Node& node, CursorShape cursor = CursorShape::Hover);
    /// A control that works while the overlay is open.
    void onTap(Node& node, Callback action);

    /// Marks it as closing and calls `leave`.
    void close();
    /// Whether the player may close it just now.
    [[nodiscard]] virtual bool mayClose() const { return true; }
    [[nodiscard]] virtual bool mayCloseByTab() const { return mayClose(); }
    /// How it goes. By default, with a cross-fade.
    virtual void leave() { game.hideOverlay(overlayFade); }

    void didShow() override;
    void didHide() override;
    /// Brings the inventory back if Tab closed it.
    void handOver(Scene& parent) override;

private:
    OverlayKind kind_;
    TouchLock openedUnder_;
    bool isShown_ = false;
    bool isClosing_ = false;
    bool closedByTab_ = false;
};

}  // namespace pindrel
