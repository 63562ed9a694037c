/*
 * Builds the column of settings controls and reacts to taps on them. Positions come from row(),
 * which puts everything on the centre line of the side strip and picks the height by screen shape.
 * Every control is registered through listen(), so it answers only while the menu is shown and not
 * busy. The sound switches change the game's settings directly and are saved when the menu is
 * hidden; the track switch and the restart are scripts that hold a touch pause while they run.
 */
#include "quarnel/settings_menu.hpp"

#include "quarnel/touch_pause.hpp"

namespace pindrel {

namespace {

constexpr Colour captionColour = Colour::grey(0.588);
constexpr Size dividerSize{60, 2};

const char* switchSuffix(bool isOn) {
    return isOn ? "_On.png" : "_Off.png";
}

const char* trackName(bool restored) {
    return restored ? "Restored" : "Original";
}

double captionGap(const DeviceInfo& device) {
    return device.byShape(12, 11);
}

/// The strip lets the room show through, and pale grey alone would be lost on a dark one.
void addBacking(Group& menu, const Text& caption) {
    // The extra width makes room for the rounded ends: a caption of 60 by 18 gets a backing of 78
    // by 18 with a corner radius of 9, so 9 remains on either side.
    const Size size{caption.width + caption.height, caption.height};
    Rectangle& backing = menu.addRect(Rect::centredAt(caption.position(), size), white);
    backing.cornerRadius = size.height / 2;
    // The backing is added after its caption and would otherwise cover it.
    backing.toBack();
}

}  // namespace

// The strip lies against the right edge with the icon on its centre line: on a stage 1000 wide, a
// strip of 200 has left = 800 and the icon at x = 900.
SideStrip::SideStrip(const VeskEngine& game)
    : width(game.deviceInfo.byShape(200, 130)),
      left(game.stageWidth - width),
      iconSize(game.deviceInfo.byShape(40, 30)),
      touchRadius(game.deviceInfo.byShape(20, 25)),
      settingsIcon{left + width / 2, game.stageHeight - 37} {}

SettingsMenu::SettingsMenu(VeskEngine& game, Callback showControls) : Group(game.engine.context), game_(game) {
    for (const Point divider : {row(147, 100), row(286, 203), row(416, 300), row(546, 397)}) {
        addImage("images/UI/settings/Settings_Divider.png", divider, dividerSize);
    }
    addSwitch("MUSIC", row(98, 64), game.gameSettings.musicActive);
    addTrackSwitch(row(223, 155));
    addSwitch("SOUND", row(367, 263), game.gameSettings.sfxActive);
    const char* restartSuffix = game.gameState.gameInProgress ? "_ResetOn.png" : "_ResetOff.png";
    addButton("RESTART", row(497, 360), restartSuffix, [this](Image& icon) {
        // Looked up at each tap, because the state may have changed since the menu was built.
        if (game_.gameState.gameInProgress) askToRestart(icon);
    });
    addButton("CONTROLS", row(627, 459), "_Info.png", [show = std::move(showControls)](Image&) { show(); });
}

void SettingsMenu::setIsVisible(bool isShown) {
    isShown_ = isShown;
    // Hiding the menu saves what addSwitch() changed. Inventory::hide() saves as well, which
    // covers closing the panel with the settings still showing.
    if (!isShown) game_.saveSettings();
}

std::string SettingsMenu::picture(std::string_view suffix) const {
    return "images/UI/settings/Settings" + game_.deviceInfo.shapeTag() + std::string(suffix);
}

Point SettingsMenu::row(double standardY, double wideY) const {
    return {strip_.settingsIcon.x, game_.deviceInfo.byShape(standardY, wideY)};
}

void SettingsMenu::addCaption(const char* text, Point control, double controlHeight) {
    const double size = game_.deviceInfo.byShape(18, 12);
    // Distance from the control's centre up to the caption's: for a control 40 high in the first
    // shape, 20 + 12 + 18 / 2 = 41.
    const double rise = controlHeight / 2 + captionGap(game_.deviceInfo) + size / 2;
    addBacking(*this, addText({text, mediumFont, size}, control - Point{0, rise}, captionColour));
}

void SettingsMenu::addButton(const char* caption, Point centre, std::string_view suffix,
                             std::function<void(Image&)> action) {
    Image& icon = addImage(picture(suffix), centre, {strip_.iconSize, strip_.iconSize});
    addCaption(caption, centre, strip_.iconSize);
    // The icon is captured by reference, so it must live as long as the hotspot; both are children
    // of this menu.
    listen(addHotspot(centre, strip_.touchRadius), [&icon, action = std::move(action)] { action(icon); });
}

// Keeps a reference to the setting itself, which must outlive the menu. A tap flips it, then the
// picture and the audio are brought into line.
void SettingsMenu::addSwitch(const char* caption, Point centre, bool& isOn) {
    addButton(caption, centre, switchSuffix(isOn), [this, &isOn](Image& icon) {
        isOn = !isOn;
        icon.setFile(picture(switchSuffix(isOn)));
        game_.refreshAudio();
    });
}

void SettingsMenu::addTrackSwitch(Point centre) {
    const DeviceInfo& device = game_.deviceInfo;
    const bool restored = game_.gameSettings.restoredMusic;
    const double knobSize = device.byShape(30, 20);
    // The slot is two knobs wide, so half a knob either way from its centre puts the knob flush
    // with an end: a knob of 30 in a slot of 60 sits at +15 for the restored track and -15 for the
    // original.
    knobTravel_ = knobSize / 2;

    listen(addImage(picture("_TrackSlot.png"), centre, {2 * knobSize, knobSize}), [this] { switchTrack(); });
    const Point knob = centre + Point{restored ? knobTravel_ : -knobTravel_, 0};
    knob_ = addImage(picture("_TrackButton.png"), knob, {knobSize, knobSize});
    addCaption("TRACK", centre, knobSize);

    const double size = device.byShape(12, 10);
    // Distance from the slot's centre down to the track name: (30 + 12 + 12) / 2 = 27 in the first
    // shape, and (20 + 11 + 10) / 2 - 2 = 18.5 in the second.
    const double drop = (knobSize + captionGap(device) + size) / 2 - device.byShape(0, 2);
    trackName_ =
        addText({trackName(restored), "Montserrat-MediumItalic.ttf", size}, centre + Point{0, drop}, captionColour);
    addBacking(*this, *trackName_);
}

void SettingsMenu::listen(Node& control, Callback action) {
    // The condition is a callback, so it can follow isShown_ and isBusy_ as they change after the
    // control is registered.
    game_.onTap(control, std::move(action), [this] { return isShown_ && !isBusy_; });
    game_.hover(control, {.showHoverWhenInventoryOpen = true});
}

Script SettingsMenu::switchTrack() {
    const TouchPause pause(game_);
    // Worked out before swapMusic(), while the setting still tells which end the knob is at. The
    // name shown is read after the swap.
    const double otherEnd = strip_.settingsIcon.x + (game_.gameSettings.restoredMusic ? -knobTravel_ : knobTravel_);
    co_await knob_->to({.x = otherEnd}, 200ms, Ease::InOutQuad);
    game_.swapMusic();
    game_.saveSettings();
    trackName_->setText(trackName(game_.gameSettings.restoredMusic));
    game_.refreshAudio();
}

Script SettingsMenu::askToRestart(Image& icon) {
    const TouchPause pause(game_);
    icon.to({.rotation = -360}, 300ms, Ease::InOutQuad);
    // Waits a little longer than the 300 ms spin, so that the reset below does not cut it short.
    co_await after(350ms);
    // A full turn looks the same as none; going back to 0 gives the next spin a turn to make.
    icon.rotation = 0;
    // The picture and the game change only after this wait has ended.
    co_await game_.confirm(*this, "Restart Adventure", "Are you sure?");
    icon.setFile(picture("_ResetOff.png"));
    game_.resetGame();
}

}  // namespace pindrel
