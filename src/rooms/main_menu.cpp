/*
 * Puts the title over a bedroom scene and leads from its buttons into a new or a saved game.
 * `showProgress` chooses between Start, with a hero waiting out of sight, and Continue, with a
 * sleeper in bed. Start goes to a card or straight to `playIntro`; Continue goes to a card or to
 * `startGame`, which fades to the current room. The title buttons and the settings panel keep out
 * of each other's way through the visible and transitioning flags of `settings_`.
 */
#include "rooms/main_menu.hpp"

#include "rooms/scenery.hpp"

namespace pindrel {

namespace {

// The bedroom is laid out in the house's own coordinates.
constexpr Scenery bedroomPictures[] = {
    {"int_house/Int_Sky.jpg", {2338, -140, 904, 768}},
    {"int_house/Int_BG2.png", {2048, 0, 2048, 768}},
};
// The house x that lands at the menu's x 0. `justOutOfSight` at 2430 thus lands at -130, and
// `bedside` at 2878 at 318.
constexpr double bedroomLeft = 2560;
constexpr Point justOutOfSight{2430, 653};
constexpr Point bedside{2878, 619};

constexpr Ms menuFadeIn = 2000ms;
constexpr Ms continueFade = 1500ms;

std::string menuPicture(const std::string& name) {
    return "images/UI/main_menu/StartMenu" + name + ".png";
}

}  // namespace

MainMenu::MainMenu(Game& shared)
    : Screen(shared), settings_(add<SettingsMenu>(game, [this] {
          // With this flag cleared, `pressStart` no longer puts the info card before the intro.
          // `slideSettings` saves the change as the panel closes.
          game.gameSettings.firstGame = false;
          game.showOverlay(SceneId::InfoCard);
      })) {
    game.roomState.int1902Cavern.wentBackToTheFuture = false;
    sleeper_.placeCorner(PindrelIntro::bedCorner);
    addTitle();
    addSettings();
    showProgress();
    // RESTART ends the game in progress while the menu is up.
    eachFrame([this] {
        // `showProgress` hides Continue, so this runs once per restart and does not add another
        // hero on each frame.
        if (continueButton_->isVisible && !game.gameState.gameInProgress) showProgress();
    });
}

Group& MainMenu::addBedroom() {
    Group& bedroom = addGroup({-bedroomLeft, -2 * game.deviceInfo.verticalOffset});
    addScenery(bedroom, bedroomPictures);
    return bedroom;
}

void MainMenu::addTitle() {
    constexpr Size titleSize{425, 40};
    const Point name{690, game.deviceInfo.byShape(307.0, 403.0)};
    const Point button = name + Point{0, 73};

    title_.y = bedroom_.y;
    title_.addImage(menuPicture("_TitleWhite"), name + Point{2, 2}, titleSize);
    title_.addImage(menuPicture("_Title"), name, titleSize).blend = Blend::Multiply;

    const auto addButton = [&](const std::string& picture, double width, Callback action) -> Image& {
        Image& image = title_.addImage(menuPicture(picture), button, {width, 52});
        game.onTap(image, std::move(action), [this] { return buttonsWork(); });
        game.hover(image);
        return image;
    };
    startButton_ = addButton("_Start", 208, [this] { pressStart(); });
    continueButton_ = addButton("_Continue", 268, [this] { pressContinue(); });
}

void MainMenu::addSettings() {
    settings_.y = game.stageHeight;
    Rectangle& strip = settings_.addRect({strip_.left, 0, strip_.width, game.stageHeight}, Colour::grey(1, 0.6));
    // Added after whatever the panel built for itself, the strip would otherwise cover it.
    strip.toBack();
    Game::swallowTouches(strip);

    // A second slide must not start while one is still running.
    const auto isAtRest = [this] { return !settings_.getIsTransitioning(); };
    const auto toggle = [this] { slideSettings(!settings_.getIsVisible()); };
    game.onTap(settings_.addHotspot({0, 0, strip_.left, game.stageHeight}), toggle,
               [this, isAtRest] { return settings_.getIsVisible() && isAtRest(); });

    Circle& circle = addHotspot(strip_.settingsIcon, strip_.touchRadius);
    game.onTap(circle, toggle, isAtRest);
    game.hover(circle);
    settingsIcon_ = addImage(menuPicture(game.deviceInfo.shapeTag() + "_Settings"), strip_.settingsIcon,
                             {strip_.iconSize, strip_.iconSize});
}

/// With a game in progress he is fast asleep; otherwise he has yet to come to bed.
void MainMenu::showProgress() {
    const bool inProgress = game.gameState.gameInProgress;
    startButton_->isVisible = !inProgress;
    continueButton_->isVisible = inProgress;
    sleeper_.isVisible = inProgress;
    // With no game in progress, the sequence for going to bed is set but not played. It stays at
    // its first entry until `playIntro` plays it.
    sleeper_.setAnim(inProgress ? "breathe" : "enter_bed", inProgress);
    if (inProgress) return;
    game.player = bedroom_.add<Hero>(game, Look::Light);
    game.player->place(justOutOfSight.x, justOutOfSight.y);
}

void MainMenu::didShow() {
    game.fadeIn(menuFadeIn);
    game.refreshAudio();
    playAmbience("audio/sfx/Ambience-Main_Menu.wav");
    veskTimer(menuFadeIn, [this] { game.allowTouch(); });
}

bool MainMenu::buttonsWork() const {
    return !settings_.getIsVisible() && !settings_.getIsTransitioning();
}

Script MainMenu::pressStart() {
    constexpr Ms titleFade = 500ms;
    game.disableTouch();
    // `showCard` allows touch again once its card is up, so this flag is what keeps the title
    // buttons and the settings icon from answering after Start.
    settings_.setIsTransitioning(true);
    title_.to({.alpha = 0}, titleFade);
    settingsIcon_->to({.alpha = 0}, titleFade);
    co_await veskTimer(titleFade);
    if (!game.gameSettings.hasSeenAnniversaryCard) {
        showAnniversaryCard(true);
    } else if (game.gameSettings.firstGame) {
        showCard(SceneId::InfoCard, true);
    } else {
        playIntro();
    }
}

void MainMenu::pressContinue() {
    if (game.gameSettings.hasSeenAnniversaryCard) {
        startGame(false);
    } else {
        showAnniversaryCard(false);
    }
}

void MainMenu::showAnniversaryCard(bool newGame) {
    // Saved before the card shows, so that it does not come up again even if the game is closed
    // while the card is open.
    game.gameSettings.hasSeenAnniversaryCard = true;
    game.saveSettings();
    showCard(SceneId::AnniversaryCard, newGame);
}

void MainMenu::showCard(SceneId card, bool newGame) {
    game.disableTouch();
    game.showOverlay(card, {.isNewGame = newGame});
    veskTimer(overlayFade, [this] { game.allowTouch(); });
}

void MainMenu::startGame(bool newGame) {
    if (!newGame) {
        context().prefetch(*this, getSheet(Hero::standardSheet).image, Drawn::AsFrames);
        return game.fadeOut(game.gameState.currRoom, continueFade);
    }
    game.gameSettings.firstGame = false;
    game.saveSettings();
    veskTimer(100ms, [this] { playIntro(); });
}

Script MainMenu::slideSettings(bool opening) {
    if (!opening) game.saveSettings();
    settings_.setIsTransitioning(true);
    settingsIcon_->to({.rotation = opening ? SideStrip::openIconAngle : 0}, SideStrip::slideTime, Ease::InOutQuad);
    co_await settings_.to({.y = opening ? 0 : game.stageHeight}, SideStrip::slideTime, Ease::InOutQuad);
    // There is no wait between these two flags, so `buttonsWork` never finds the panel at rest and
    // hidden while it is still on its way.
    settings_.setIsTransitioning(false);
    settings_.setIsVisible(opening);
}

Script MainMenu::playIntro() {
    Hero& hero = *game.player;
    hero.move(bedside.x, bedside.y);
    const Wait arrival = until([&hero] { return !hero.isMoving(); });
    co_await arrival;
    // `hero` must not be used from here on. The sleeper takes his place at the bed and plays the
    // sequence that `showProgress` set.
    hero.remove();
    sleeper_.isVisible = true;
    sleeper_.play();

    Film& film = addFilm("01_opening_movie", game.stageCentre.y - fullStage.height / 2 - game.deviceInfo.videoOffset);
    co_await veskTimer(3000ms);
    // The film's end is kept to be waited for further down. The bedroom stays until the film has
    // passed its start, so that it does not vanish before there is a picture to replace it.
    const Wait ending = film.play();
    co_await film.passes(0ms);
    bedroom_.isVisible = false;
    game.audio.stopAll();
    co_await ending;
    game.gotoScene(SceneId::IntHouse, {.isNewGame = true});
}

}  // namespace pindrel
