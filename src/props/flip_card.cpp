/*
 * Shows one face at a time and fakes the turn by narrowing the visible face, swapping the two and
 * widening the other. A touch turns the card on release or once it has gone more than 200
 * sideways, and no touch starts a turn while another runs.
 */
#include "props/flip_card.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr Size size{800, 600};
constexpr double edgeOnScale = 0.1;
constexpr double turningDrag = 200;
constexpr Ms halfTurn = 100ms;

}  // namespace

FlipCard::FlipCard(VeskEngine& game, const std::string& frontFile, const std::string& backFile)
    : Group(game.engine.context),
      front(addImage(frontFile, {}, size)),
      back(hidden(addImage(backFile, {}, size))),
      game_(game) {
    // The hidden face waits narrowed, so that its first turn has something to widen from.
    back.xScale = edgeOnScale;
    game.onDrag(
        *this, [this](const Touch& touch) { touched(touch); }, [this] { return guard(); });
    game.hover(front, {.showHoverWhenOverlayPresent = true});
    game.hover(back, {.showHoverWhenOverlayPresent = true});
}

void FlipCard::touched(const Touch& touch) {
    // Without this flag a long drag would turn the card at 200 and again on release.
    if (touch.began()) hasFlipped_ = false;
    if (isFlipping() || hasFlipped_) return;
    if (touch.ended() || std::abs(touch.travel().x) > turningDrag) {
        hasFlipped_ = true;
        flip_ = turnOver();
    }
}

Script FlipCard::turnOver() {
    Image& leaving = front.isVisible ? front : back;
    Image& coming = front.isVisible ? back : front;
    game_.audio.play(sfxChannelThree, "audio/sfx/Uninvite_Flip.wav");
    co_await leaving.to({.xScale = edgeOnScale}, halfTurn, Ease::InQuad);
    leaving.isVisible = false;
    coming.isVisible = true;
    co_await coming.to({.xScale = 1}, halfTurn);
}

}  // namespace pindrel
