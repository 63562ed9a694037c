/*
 * Runs the hatch from the saved room state: the dials stand for the current combination, and the
 * wheel starts at the saved rotation. Dial steps light or darken the green lamp as the combination
 * starts or stops matching. A drag on the rim is refused while the wheel is at its stop and still
 * locked; otherwise it moves the wheel and saves the angle at once. Reaching the far end starts
 * open, which marks the hatch open, tells the owner and swings the lid.
 */
#include "props/crater_hatch.hpp"

#include <algorithm>
#include <cmath>

namespace pindrel {

namespace {

constexpr std::string_view password = "KAVINOP";
constexpr double ringRadius = 358;
constexpr double hubRadius = 290;
// A quarter is exact in binary, so the angle adds up without drift, and the tests against 0 and
// the full turn can use plain equality.
constexpr double degreesPerMove = 0.25;
constexpr double dialPitch = 54;
constexpr Ms lampTime = 50ms;
/// Once unlocked, the lid swings open on its hinge at the left, edge on at the end, and the room shows behind it.
constexpr Ms lidSwing = 1200ms;
constexpr double lidEdgeOn = 0.02;

std::string picture(const std::string& name) {
    return "images/overlays/hatch/Hatch_" + name;
}

}  // namespace

CraterHatch::CraterHatch(Game& shared, Callback onOpened)
    : Panel(shared, CloseIcon::Gray), onOpened_(std::move(onOpened)) {
    content.addImage(picture("BG.jpg"), Rect{0, 0, fullStage.width, fullStage.height}).toBack();
    wheel_.rotation = crater_.hatchRotation;

    Circle& ring = wheel_.addHotspot({}, ringRadius);
    onDrag(ring, CursorShape::Drag, [this, &ring](const Touch& touch) { turnWheel(ring, touch); });
    // The hub lies over the ring and swallows its touches, which leaves a rim 68 wide, from 290 to
    // 358, to turn the wheel by.
    Circle& hub = wheel_.addHotspot({}, hubRadius);
    Game::swallowTouches(hub);
    hover(hub, CursorShape::Walk);

    // What is mounted on the wheel is laid out in the coordinates of its picture.
    Group& face = wheel_.addGroup({-fullStage.width / 2, -fullStage.height / 2});
    face.addImage(picture("Wheel.png"), Rect{0, 0, fullStage.width, fullStage.height});
    addLamps(face);
    addDials(face);
}

void CraterHatch::addLamps(Group& face) {
    constexpr Rect socket{504, 308, 16, 16};
    face.addImage(picture("RedLightOff.png"), socket);
    // The lit lamps share the socket of the unlit one and are shown by raising their alpha.
    litRedLamp_ = transparent(face.addImage(picture("RedLightOn.png"), socket));
    greenLamp_ = face.addImage(picture("GreenLight.png"), socket);
    greenLamp_->alpha = isUnlocked() ? 1 : 0;
}

void CraterHatch::addDials(Group& face) {
    // `symbol` is the saved letter itself, not a copy. The dials stand at 324, 378, 432 and so on,
    // and strips 50 wide leave gaps of 4.
    for (double left = 324; char& symbol : crater_.currentCombination) {
        Rectangle& strip = face.addHotspot({left + 1, 329, 50, 110});
        auto& dial = placed(face.add<LetterDial>(game, symbol), {left, 270});
        left += dialPitch;

        // The dials are locked as soon as the wheel has left its stop.
        const auto isFree = [this] { return crater_.hatchRotation == 0; };
        const auto touched = [this, &dial, &strip](const Touch& touch) { touchDial(dial, strip, touch); };
        game.onDrag(strip, touched, [this, isFree] { return !isBusy && isFree(); });
        game.hover(strip, {.showHoverWhenOverlayPresent = true, .onlyWhile = isFree});
    }
}

bool CraterHatch::isUnlocked() const {
    return std::ranges::equal(crater_.currentCombination, password);
}

// Acts once per touch, on release or as soon as the drag passes 80. A tap or an upward drag steps
// forward and a downward drag of 20 or more steps back: released at 10 it gives 1, at 30 it gives
// -1.
void CraterHatch::touchDial(LetterDial& dial, const Node& strip, const Touch& touch) {
    constexpr double longDrag = 80;
    constexpr double longestTap = 20;
    const double down = touch.travel().y;
    if (!touch.ended() && std::abs(down) <= longDrag) return;
    game.releaseFocus(strip);
    stepDial(dial, down < longestTap ? 1 : -1);
}

Script CraterHatch::stepDial(LetterDial& dial, int direction) {
    // Taken before the step, so that the bolt's sound and the lamp's change come only when the
    // lock changes sides, not at each letter.
    const bool wasUnlocked = isUnlocked();
    game.disableTouch();
    game.audio.replace(sfxChannelFour, "audio/sfx/Panel-Button_Press.wav");
    co_await dial.step(direction);
    if (isUnlocked() != wasUnlocked) {
        game.audio.replace(sfxChannelFour, wasUnlocked ? "audio/sfx/Int_Crater-Hatch_Lock_Engage.wav"
                                                       : "audio/sfx/Int_Crater-Hatch_Lock_Disengage.wav");
        greenLamp_->to({.alpha = wasUnlocked ? 0 : 1}, lampTime);
    }
    co_await game.veskTimer(100ms);
    game.allowTouch();
}

void CraterHatch::turnWheel(const Node& ring, const Touch& touch) {
    constexpr double fullTurn = RoomState::IntCrater::fullHatchTurn;
    // This comes before the check for movement, because the crank must note where the finger
    // landed to measure the first step from there.
    const int sense = crank_.turn(touch, game.stageCentre);
    if (!touch.moved()) return;
    // A wheel that has left its stop holds the bolts back, whatever a save says of the dials.
    if (!isUnlocked() && crater_.hatchRotation == 0) {
        game.releaseFocus(ring);
        refuse();
        return;
    }

    const double angle = std::clamp(crater_.hatchRotation + sense * degreesPerMove, 0.0, fullTurn);
    // Pushing on against a stop changes nothing, so it neither repeats the sound nor opens the
    // hatch twice.
    if (angle == crater_.hatchRotation) return;
    wheel_.rotation = crater_.hatchRotation = angle;
    if (angle == 0 || angle == fullTurn) {
        game.audio.replace(sfxChannelFour, gearStuckSound);
    } else {
        game.audio.play(sfxChannelFour, gearRotateSound);
    }
    if (angle == fullTurn) open();
}

// The lamp takes 50 ms to light, stays lit for the other 50 of the timer and fades in 50. The
// dials take no new touch meanwhile.
Script CraterHatch::refuse() {
    isBusy = true;
    game.audio.replace(sfxChannelFour, "audio/sfx/Panel-Error.wav");
    litRedLamp_->to({.alpha = 1}, lampTime);
    co_await game.veskTimer(100ms);
    co_await litRedLamp_->to({.alpha = 0}, lampTime);
    isBusy = false;
}

Script CraterHatch::open() {
    game.disableTouch();
    isBusy = true;
    co_await game.veskTimer(250ms);
    // The state is set before the callback, so the owner finds the hatch open already.
    crater_.hatchOpen = true;
    onOpened_();
    // Not awaited: the lid swings while the sound plays, and the panel hides when the sound is
    // over.
    content.to({.xScale = lidEdgeOn}, lidSwing, Ease::InQuad);
    co_await game.audio.replace(sfxChannelFive, "audio/sfx/Int_Crater-Hatch_Open.wav");
    hide();
}

}  // namespace pindrel
