#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// The measures of the strip at the right edge that holds the inventory and the settings.
struct SideStrip {
    explicit SideStrip(const VeskEngine& game);

    static constexpr Ms slideTime = 350ms;
    static constexpr double openIconAngle = 135;

    double width;
    double left;
    double iconSize;     ///< Of the controls and of the settings icon.
    double touchRadius;  ///< Likewise.
    Point settingsIcon;
};

/// The column of five controls: MUSIC, TRACK, SOUND, RESTART and CONTROLS. Its host, the inventory or the main menu,
/// slides it into view and tells it when it has arrived.
class SettingsMenu : public Group {
public:
    /// `showControls` is how the host brings up the info card.
    SettingsMenu(VeskEngine& game, Callback showControls);

    [[nodiscard]] bool getIsVisible() const { return isShown_; }
    /// Hiding it saves the settings.
    void setIsVisible(bool isShown);
    [[nodiscard]] bool getIsTransitioning() const { return isBusy_; }
    void setIsTransitioning(bool isBusy) { isBusy_ = isBusy; }

private:
    [[nodiscard]] std::string picture(std::string_view suffix) const;
    [[nodiscard]] Point row(double standardY, double wideY) const;
    void addCaption(const char* text, Point control, double controlHeight);
    void addButton(const char* caption, Point centre, std::string_view suffix, std::function<void(Image&)> action);
    void addSwitch(const char* caption, Point centre, bool& isOn);
    void addTrackSwitch(Point centre);
    void listen(Node& control, Callback action);

    Script switchTrack();
    Script askToRestart(Image& icon);

    VeskEngine& game_;
    SideStrip strip_{game_};
    bool isShown_ = false;
    bool isBusy_ = false;
    Ref<Image> knob_;
    double knobTravel_ = 0;  ///< From the slot's middle to either end.
    Ref<Text> trackName_;
};

}  // namespace pindrel
