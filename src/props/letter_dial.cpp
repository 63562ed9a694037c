/*
 * Rolls a drum of three texts past a masked window and then relabels them, so three texts do for
 * all 27 symbols. The symbol itself belongs to the caller and is written through a reference,
 * which must outlive the dial.
 */
#include "props/letter_dial.hpp"

namespace pindrel {

namespace {

constexpr std::string_view alphabet = "-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(alphabet[0] == RoomState::IntCrater::blankDial);

constexpr double pitch = 80;
constexpr double dashLift = 4;
constexpr Point windowCentre{25, 114};
/// A line of text has room for descenders, so capitals stand above its middle.
constexpr double capitalDrop = 5;
constexpr Colour enamel{0.592, 0.722, 0.694};

char neighbour(char symbol, int direction) {
    // Adding the size first keeps the sum from going below zero: a step of -1 from the blank gives
    // (0 + 27 - 1) % 27 = 26, which is Z.
    return alphabet[(alphabet.find(symbol) + alphabet.size() + direction) % alphabet.size()];
}

}  // namespace

LetterDial::LetterDial(VeskEngine& game, char& symbol) : Group(game.engine.context), symbol_(symbol) {
    setMask("images/overlays/hatch/Dial_Mask.jpg", windowCentre);
    for (Text*& text : texts_) text = &drum_.addText({"A", "Aldous Vertical.otf", 50}, {}, enamel);
    layOut();
}

void LetterDial::layOut() {
    drum_.y = 0;
    for (int place = -1; Text * text : texts_) {
        const char shown = neighbour(symbol_, place);
        const bool isBlank = shown == alphabet[0];
        text->setText(isBlank ? "–" : std::string(1, shown));
        text->moveTo(windowCentre + Point{0, place++ * pitch + capitalDrop - (isBlank ? dashLift : 0)});
    }
}

Script LetterDial::step(int direction) {
    co_await drum_.to({.y = -direction * pitch}, 100ms, Ease::InOutQuad);
    symbol_ = neighbour(symbol_, direction);
    // Putting the drum back and relabelling it together leaves the window's symbol where the roll
    // ended.
    layOut();
}

}  // namespace pindrel
