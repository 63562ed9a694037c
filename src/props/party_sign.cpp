/*
 * Slides a picture taller than the stage between its top and bottom ends, on a tap or an upright
 * drag.
 */
#include "props/party_sign.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr Rect signFrame{0, 0, 1024, 950};
constexpr double slidingDrag = 125;

}  // namespace

PartySign::PartySign(Game& shared) : Panel(shared, CloseIcon::Gray) {
    content.addImage("images/rooms/ext_crat_pass/CPass_SignBG.jpg", signFrame);
    sign_ = content.addImage("images/rooms/ext_crat_pass/CPass_Sign.png", signFrame);
    onDrag(*sign_, CursorShape::VerticalDrag, [this](const Touch& touch) { touched(touch); });
}

void PartySign::touched(const Touch& touch) {
    if (touch.ended()) slide(sign_->y == 0);
    if (!touch.moved()) return;
    game.openInventory(touch, *sign_);
    if (std::abs(touch.travel().y) > slidingDrag) slide(touch.travel().y < 0);
}

Script PartySign::slide(bool toBottom) {
    isBusy = true;
    // Letting go of the touch keeps the end of a drag from counting as a tap and sliding the sign
    // back. On a 768-high stage the lower end is y = 768 - 950 = -182.
    game.releaseFocus(*sign_);
    co_await sign_->to({.y = toBottom ? game.stageHeight - signFrame.height : 0}, 350ms, Ease::InOutSine);
    isBusy = false;
}

}  // namespace pindrel
