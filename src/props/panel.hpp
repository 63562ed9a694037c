#pragma once

#include "actors/game.hpp"
#include "props/close_control.hpp"

namespace pindrel {

/// The frame of the close-ups that belong to a room, such as the hatch or the party sign. Unlike an overlay, a panel
/// lives as long as the visit, hidden until it is shown, and the inventory can be opened over it. No touch gets past
/// it.
class Panel : public Group {
public:
    /// Fades in. Touch is off meanwhile, and on afterwards.
    Script show();
    /// Fades out, likewise, unless what the panel has set going is to allow touch itself.
    Script hide(bool thenAllowTouch = true);

protected:
    Panel(Game& shared, CloseIcon closeIcon);

    Game& game;
    Group& content = addGroup();
    /// Set while it fades; set it, too, while an animation of the panel's own runs. Its controls then ignore touches.
    bool isBusy = false;

    /// Brings the pictures up to date, just before the fade in.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// Controls, with their hover feedback.
    void onTap(Node& node, Callback action);
    void onDrag(Node& node, CursorShape cursor, std::function<void(const Touch&)> handler);
    void hover(Node& node, CursorShape cursor = CursorShape::Hover);
};

}  // namespace pindrel
