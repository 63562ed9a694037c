/*
 * Shows a pull drawing by drawing and, on release, picks the way back that fits how far it got.
 * stretch() notes in hasStretched_ that a pull went past the first drawing, and release() uses up
 * that note to choose between springing back and wiggling. The creak shares sfxChannelThree with
 * the drop sound.
 */
#include "props/gum_boot.hpp"

#include <algorithm>
#include <utility>

namespace pindrel {

namespace {

struct SpringBack {
    int fromDrawing;
    const char* sequence;
    Ms soundFrom;  ///< A shorter way back gets less of the sound.
};

// The farthest comes first, as release() takes the first entry that fits: drawing 8 fails 9 but
// passes 7, so it gets release_4.
constexpr SpringBack springBacks[] = {
    {9, "release_5", 50ms},  {7, "release_4", 100ms}, {5, "release_3", 200ms},
    {3, "release_2", 300ms}, {2, "release_1", 400ms},
};

}  // namespace

GumBoot::GumBoot(VeskEngine& game)
    : SheetSprite(game, "Gum_Boot-Anim",
                  {once("rest", "6"), once("stretch", "6-16"), once("release_5", "14 12 10 8 6"),
                   once("release_4", "12 10 8 6"), once("release_3", "10 8 6"), once("release_2", "8 6"),
                   once("release_1", "6"), once("rip", "17-28x2"), once("wiggle", "1-5x2")}) {
    cueSound("rip", 16, sfxChannelThree, bootDropSound);
}

void GumBoot::stretch(int drawing) {
    setAnim("stretch", false, drawing);
    creak_.pull(drawing);
    if (drawing > 1) hasStretched_ = true;
}

Script GumBoot::release(int drawing) {
    if (!std::exchange(hasStretched_, false)) co_return wiggle();
    creak_.stop();
    const auto* back = std::ranges::find_if(springBacks, [=](const auto& way) { return drawing >= way.fromDrawing; });
    // A pull eased back to drawing 1 is already at rest, with nothing to spring from.
    if (back == std::end(springBacks)) co_return;
    game_.audio.replace(sfxChannelFour, "audio/sfx/Gum_Contract.wav", {.from = back->soundFrom});
    co_await play(back->sequence);
    game_.audio.stop(sfxChannelFour);
    game_.audio.replace(sfxChannelThree, bootDropSound, {.limit = 200ms});
}

void GumBoot::rip() {
    play("rip");
    creak_.stop();
    game_.audio.play(sfxChannelFour, "audio/sfx/Gum_Rip.wav");
}

void GumBoot::wiggle() {
    play("wiggle");
    game_.audio.replace(sfxChannelThree, "audio/sfx/Gum_Wiggle.wav");
}

}  // namespace pindrel
