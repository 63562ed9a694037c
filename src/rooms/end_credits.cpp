/*
 * Plays the whole scene as one script, which keeps two slides at a time: the one on view and the
 * next, added early but transparent. The fade-in turns touch off and the script does not give it
 * back. When the film is over, the script itself leaves for the menu.
 */
#include "rooms/end_credits.hpp"

#include "rooms/record_music.hpp"
#include "rooms/room.hpp"

namespace pindrel {

namespace {

constexpr int slideCount = 8;
constexpr Ms slideInterval = 5500ms;
constexpr Ms slideFade = 1000ms;
constexpr Ms openingFade = 1500ms;
constexpr Ms closingFade = 2000ms;

}  // namespace

Image& EndCredits::addSlide(Group& slides, int number) {
    const std::string file = "images/rooms/end_credits/Credits0" + std::to_string(number) + ".png";
    Image& slide = transparent(slides.addImage(file, game.stageCentre, fullStage));
    slide.setScale(game.deviceInfo.reductionFactor);
    return slide;
}

Script EndCredits::run() {
    Group& credits = addGroup();
    credits.addImage("images/rooms/end_credits/CreditsBG.jpg", game.stageCentre, fullStage);
    Rectangle& curtain = transparent(addRect({0, 0, game.stageWidth, game.stageHeight}, black));
    Image* slide = &addSlide(credits, 1);

    game.fadeIn(openingFade);
    game.refreshAudio();
    game.setAndPlayRoomMusic(recordInDogCave.sideA);
    playAmbience(moonAmbience);
    co_await veskTimer(openingFade);

    Wait interval = after(slideInterval);
    for (int number = 1; number < slideCount; ++number) {
        slide->to({.alpha = 1}, slideFade, Ease::InOutQuad);
        Image& next = addSlide(credits, number + 1);
        co_await interval;
        // Restarted before the fade-out, so the fades do not add to the rhythm: eight intervals of
        // 5.5 seconds make 44 seconds up to the closing fade.
        interval = after(slideInterval);
        co_await slide->to({.alpha = 0}, slideFade, Ease::InOutQuad);
        slide->remove();
        slide = &next;
    }
    slide->to({.alpha = 1}, slideFade, Ease::InOutQuad);
    co_await interval;
    game.audio.fadeOutAll(closingFade);
    // The curtain lies outside the credits group, so the screen stays black when that is removed.
    co_await curtain.to({.alpha = 1}, closingFade, Ease::InOutQuad);
    credits.remove();

    Film& epilogue = addFilm("05_epilogue", -2 * game.deviceInfo.verticalOffset);
    co_await veskTimer(750ms);
    co_await epilogue.play();
    epilogue.remove();
    game.fadeOut(SceneId::MainMenu, 1000ms);
}

}  // namespace pindrel
