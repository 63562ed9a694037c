#pragma once

#include "actors/game_scene.hpp"
#include "actors/pindrel_one_shots.hpp"
#include "props/cards.hpp"
#include "quarnel/settings_menu.hpp"

namespace pindrel {

/// The title screen: Pindrel's bedroom on the night before, with Start or Continue and the settings. A new game begins
/// with him going to bed.
class MainMenu : public Screen, public CardHost {
public:
    explicit MainMenu(Game& shared);

    void startGame(bool newGame) override;

private:
    void didShow() override;

    Group& addBedroom();
    void addTitle();
    void addSettings();
    void showProgress();
    [[nodiscard]] bool buttonsWork() const;

    Script pressStart();
    void pressContinue();
    void showAnniversaryCard(bool newGame);
    void showCard(SceneId card, bool newGame);
    Script slideSettings(bool opening);
    Script playIntro();

    SideStrip strip_{game};
    Group& bedroom_ = addBedroom();
    PindrelIntro& sleeper_ = bedroom_.add<PindrelIntro>(game);
    Group& title_ = addGroup();
    SettingsMenu& settings_;
    Ref<Image> settingsIcon_;
    Ref<Image> startButton_;
    Ref<Image> continueButton_;
};

}  // namespace pindrel
