/*
 * Runs the flap of the box and the prize behind it. One of seven lid pictures shows at a time, and
 * the prize appears only with the last, until the room state says it is taken. A tap on the prize
 * fades in a close-up over a darkened stage, and a tap there puts the Dog Tag in the inventory.
 * The scripts hold isBusy while they run, and hiding the panel shuts the box again.
 */
#include "props/treat_box.hpp"

namespace pindrel {

namespace {

constexpr Rect wholePicture{0, 0, fullStage.width, fullStage.height};
constexpr double lidDrag = 115;
constexpr Ms lidStep = 60ms;

std::string picture(const std::string& name) {
    return "images/overlays/treat_box/" + name;
}

}  // namespace

TreatBox::TreatBox(Game& shared) : Panel(shared, CloseIcon::White) {
    for (int index = 0; index < lidPictures; ++index) {
        lids_[index] = &content.addImage(picture("TreatBox0" + std::to_string(index + 1) + ".jpg"), wholePicture);
    }
    Rectangle& surface = content.addHotspot(wholePicture);
    onDrag(surface, CursorShape::VerticalDrag, [this, &surface](const Touch& touch) { dragLid(touch, surface); });

    prize_ = content.addImage(picture("Cave_Prize.png"), Rect{301, 361, 140, 96});
    darkLayer_ = content.addRect(wholePicture, black);
    closeUp_ = content.addImage(picture("Cave_PrizeCloseup.png"), game.stageCentre, {404, 490});
    onTap(*prize_, [this] { examinePrize(); });
    onTap(*closeUp_, [this] { takePrize(); });
    onTap(*darkLayer_, [this] { takePrize(); });
    hover(*darkLayer_, CursorShape::Walk);
    // Gives the first opening the same state as later ones. The class is named because a virtual
    // call in a constructor reaches no further than this class anyway.
    TreatBox::didHide();
}

void TreatBox::didHide() {
    showLid(0);
    // Examining fades the prize out, so a box closed before the prize was taken needs it opaque
    // again.
    prize_->alpha = 1;
    darkLayer_->alpha = closeUp_->alpha = 0;
}

void TreatBox::showLid(int shown) {
    lid_ = shown;
    for (int index = 0; index < lidPictures; ++index) lids_[index]->isVisible = index == shown;
    prize_->isVisible = shown == lidPictures - 1 && !game.roomState.intDogCave.prizeTaken;
}

void TreatBox::dragLid(const Touch& touch, const Node& surface) {
    if (!touch.moved()) return;
    game.openInventory(touch, surface);
    const double down = touch.travel().y;
    // Travel of 120 down picks lid 6, 120 up picks lid 0, and anything within 115 either way keeps
    // the present lid.
    const int target = down > lidDrag ? lidPictures - 1 : down < -lidDrag ? 0 : lid_;
    if (target == lid_) return;
    game.releaseFocus(surface);
    moveLid(target);
}

Script TreatBox::moveLid(int target) {
    isBusy = true;
    // Moves one picture at a time in either direction; from 0 to 6 takes six steps, or about 360
    // ms.
    while (lid_ != target) {
        co_await after(lidStep);
        showLid(lid_ + (target > lid_ ? 1 : -1));
    }
    isBusy = false;
}

Script TreatBox::examinePrize() {
    isBusy = true;
    game.audio.replace(sfxChannelThree, "audio/sfx/Prize-PickUp.wav");
    prize_->to({.alpha = 0}, overlayFade);
    darkLayer_->to({.alpha = overlayAlpha}, overlayFade);
    co_await closeUp_->to({.alpha = 1}, overlayFade);
    isBusy = false;
}

Script TreatBox::takePrize() {
    isBusy = true;
    game.audio.replace(sfxChannelThree, "audio/sfx/Prize-Unwrap.wav");
    closeUp_->alpha = 0;
    co_await game.veskTimer(200ms);
    // The prize is already at alpha 0 here; this flag keeps it hidden when didHide makes it opaque
    // again.
    game.roomState.intDogCave.prizeTaken = true;
    game.invAddItem(Item::DogTag, Arrival::Animated);
    co_await darkLayer_->to({.alpha = 0}, overlayFade);
    isBusy = false;
}

}  // namespace pindrel
