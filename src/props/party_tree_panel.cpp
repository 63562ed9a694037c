/*
 * Runs a covered control panel whose button or gears send for a lift. Dropping an item on a latch
 * turns it; once isUnlatched() holds, the cover slides off and the gears beneath can be dragged.
 * Winding them up calls Vizeruvorid, or the gift if he has already arrived. Progress is kept in
 * tree_, which the constructor reads to lay out the latches and cover as they were left.
 */
#include "props/party_tree_panel.hpp"

#include <algorithm>

namespace pindrel {

namespace {

constexpr Point centre{fullStage.width / 2, fullStage.height / 2};
constexpr double looseAngle = -90;
constexpr double coverDrop = 700;
/// Between the small gear and the bottom of the screen, where the screen is too short for the whole panel.
constexpr double bottomMargin = 6;

std::string picture(const std::string& name) {
    return "images/overlays/party_tree_panel/Panel_" + name;
}

}  // namespace

PartyTreePanel::PartyTreePanel(Game& shared, Lift& lift)
    : Panel(shared, CloseIcon::Gray), lift_(lift), gears_(content.add<GearTrain>(game, [this] { liftIsWoundUp(); })) {
    // The panel is drawn for a 4:3 screen and cut evenly above and below on wider ones. Where that would cut into the
    // small gear, it rises just enough to show it whole.
    const double offset = game.deviceInfo.verticalOffset;
    const double lowestInView = fullStage.height - offset;
    // If the offset is 96 and the gear with its margin reaches 10 below the lowest visible line, y
    // becomes -96 - 10 = -106. When the gear fits, the second part is 0.
    content.y = -offset - std::max(0., GearTrain::lowest + bottomMargin - lowestInView);
    // The gears were added to content while the members were set up, so the background has to go
    // behind them.
    content.addImage(picture("BG.jpg"), centre, fullStage).toBack();
    const auto isUncovered = [this] { return tree_.panelOpen; };
    for (Image* gear : {&gears_.bigGear(), &gears_.smallGear()}) {
        onDrag(*gear, CursorShape::Drag, [this, gear](const Touch& touch) { gears_.drag(*gear, touch); });
        // While the cover is on, the gears let touches through. The hover that onDrag() gave them
        // has no such condition, so it is set again below with one.
        Game::passTouchesUnless(*gear, isUncovered);
        game.hover(*gear, {.cursor = CursorShape::Drag, .showHoverWhenOverlayPresent = true, .onlyWhile = isUncovered});
    }

    cover_.addImage(picture("Cover.png"), centre, {358, 638});
    game.itemDropZones.panelTopLatch = addLatch(165, tree_.topLatchLoosed);
    game.itemDropZones.panelBottomLatch = addLatch(603, tree_.bottomLatchLoosed);
    addButton();
    cover_.isVisible = !tree_.panelOpen;
}

DropZone PartyTreePanel::addLatch(double centreY, bool& isLoose) {
    Image& latch = cover_.addImage(picture("Latch.png"), {centre.x, centreY}, {70, 70});
    latch.rotation = isLoose ? looseAngle : 0;
    // A loosened latch can be tightened again, but only until isUnlatched() holds; after that the
    // cover is on its way off and neither latch takes a drop.
    return {.area = latch,
            .receive = [this, &latch, &isLoose] { turn(latch, isLoose); },
            .isReady = [this] { return game.panelShown && !isBusy && !isUnlatched(); }};
}

void PartyTreePanel::addButton() {
    constexpr Size size{158, 158};
    Image& button = cover_.addImage(picture("Button01.png"), centre, size);
    Image& pressed = hidden(cover_.addImage(picture("Button02.png"), centre, size));
    // This is a drag handler because it needs both ends of the touch: the press swaps the picture
    // and sounds, and only the release acts.
    onDrag(button, CursorShape::Hover, [this, &pressed](const Touch& touch) {
        pressed.isVisible = !touch.ended();
        if (touch.began()) game.audio.replace(sfxChannelFour, "audio/sfx/Panel-Button_Press.wav");
        if (!touch.ended()) return;
        game.audio.replace(sfxChannelFour, "audio/sfx/Panel-Button_Release.wav");
        if (tree_.vizeruvoridArrived) {
            game.audio.replace(sfxChannelThree, "audio/sfx/Panel-Error.wav");
        } else {
            callVizeruvorid(/*byGears=*/false);
        }
    });
}

void PartyTreePanel::willShow() {
    // Under a fading cover they would show through.
    gears_.isVisible = tree_.panelOpen;
    gears_.reset();
}

void PartyTreePanel::didShow() {
    gears_.isVisible = true;
    // The game was left between the second latch and the cover's slide.
    if (isUnlatched() && !tree_.panelOpen) openCover();
}

Script PartyTreePanel::turn(Image& latch, bool& isLoose) {
    game.disableTouch();
    game.audio.replace(sfxChannelFour,
                       isLoose ? "audio/sfx/Panel-Latch_Tighten.wav" : "audio/sfx/Panel-Latch_Loosen.wav");
    co_await latch.to({.rotation = isLoose ? 0 : looseAngle}, 300ms);
    // The flag changes after the movement, since the angle and the sound are chosen from its old
    // value. isUnlatched() must then see the new one. Touch comes back here only if the cover
    // stays on; otherwise openCover() turns it on when it has finished.
    isLoose = !isLoose;
    if (isUnlatched()) {
        openCover();
    } else {
        game.allowTouch();
    }
}

Script PartyTreePanel::openCover() {
    game.disableTouch();
    co_await game.veskTimer(600ms);
    game.audio.replace(sfxChannelFour, "audio/sfx/Panel-Open.wav");
    co_await cover_.to({.y = coverDrop}, 500ms);
    cover_.isVisible = false;
    // This waits until the cover is down, so a game left earlier finds the latches loose and the
    // panel still shut, and didShow() runs the slide again. From here on the gears take drags.
    tree_.panelOpen = true;
    game.invRemoveItem(Item::DogTag);
    lift_.openPanel();
    co_await game.veskTimer(200ms);
    game.dismissInventory();
    game.allowTouch();
}

void PartyTreePanel::liftIsWoundUp() {
    if (tree_.vizeruvoridArrived) {
        callGift();
    } else {
        callVizeruvorid(/*byGears=*/true);
    }
}

Script PartyTreePanel::callVizeruvorid(bool byGears) {
    game.disableTouch();
    co_await after(500ms);
    // The gears go back to zero for the next winding, which will call the gift once Vizeruvorid
    // has arrived.
    tree_.gearOneRotation = tree_.gearTwoRotation = 0;
    tree_.fwElevatorRising = true;
    lift_.raiseVizeruvoridElevator(byGears);
    // Touch stays off after the fade, because the lift now under way is to allow it itself.
    hide(/*thenAllowTouch=*/false);
}

Script PartyTreePanel::callGift() {
    game.disableTouch();
    // The arrival sound runs on a timer of its own and is heard at 200 ms, while the lift waits
    // until 750 ms.
    when(game.veskTimer(200ms), [this] { game.audio.replace(sfxChannelFour, "audio/sfx/Elevator-Arrival.wav"); });
    co_await after(750ms);
    tree_.giftElevatorRising = true;
    lift_.raiseGiftElevator();
    hide(/*thenAllowTouch=*/false);
}

}  // namespace pindrel
