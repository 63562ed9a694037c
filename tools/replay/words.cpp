/*
 * Reads a script line from left to right, with each call consuming what it returns. Numbers and
 * places are built on `word`, and the game supplies the screen shape, the camera and the inventory
 * they are resolved against. A place therefore holds only for the moment it is read.
 */
#include "replay/words.hpp"

#include <charconv>
#include <cmath>
#include <iomanip>

#include "quarnel/inventory.hpp"

namespace replay {

using namespace pindrel;

// Skips blanks but leaves the next character unread. A # ends the line only where a word would
// start: a#b is one word, and "#b" in quotes is read as a word.
bool Words::atEnd() {
    const int next = (in_ >> std::ws).peek();
    return next == std::char_traits<char>::eof() || next == '#';
}

std::string Words::word() {
    std::string text;
    if (atEnd() || !(in_ >> std::quoted(text))) throw std::runtime_error("the line ends too soon");
    return text;
}

double Words::number() {
    return numberFrom(word());
}

double Words::numberFrom(const std::string& text) const {
    // Splits at the first bar and parses just the chosen half, which may hold another bar: 1|2|3
    // offers 1 or 2|3.
    if (const auto bar = text.find('|'); bar != std::string::npos) {
        return numberFrom(game_.deviceInfo.byShape(text.substr(0, bar), text.substr(bar + 1)));
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so 12px fails at the p. `from_chars` accepts inf and
    // nan, hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::runtime_error("not a number: " + text);
    }
    return value;
}

int Words::count(int least, int most) {
    const std::string text = word();
    const double value = numberFrom(text);
    // Tested as a double before the cast, which keeps the conversion in range. 3.0 passes as 3;
    // 2.5 does not.
    if (value != std::floor(value) || value < least || value > most) {
        throw std::runtime_error("expected a whole number from " + std::to_string(least) + " to " +
                                 std::to_string(most) + ", not " + text);
    }
    return static_cast<int>(value);
}

Point Words::pair() {
    const double x = number();
    return {x, number()};
}

Point Words::point() {
    const std::string first = word();
    // Offsets from the centre: with a centre of 512, 384, "mid 10 -20" gives 522, 364.
    if (first == "mid") return game_.stageCentre + pair();
    if (first == "card") {
        const double scale = game_.deviceInfo.reductionFactor;
        return Transform::placing(game_.stageCentre, 0, scale, scale)(pair());
    }
    if (first == "item") return itemIcon();
    if (first != "room" && first != "hero") {
        // No keyword matched, so the word already read is itself the x.
        const double x = numberFrom(first);
        return {x, number()};
    }

    if (!game_.camera) throw std::runtime_error("there is no room");
    // The hero's position needs no further words, while "room" reads a pair. Both go through the
    // camera's group, so the result shifts with the view and can fall off the stage.
    const Point spot = game_.camera->mgGroup.localToStage(first == "hero" ? game_.player->position() : pair());
    if (!Rect{0, 0, game_.stageWidth, game_.stageHeight}.contains(spot)) {
        throw std::runtime_error("that spot is out of view, at " + std::to_string(std::lround(spot.x)) + " " +
                                 std::to_string(std::lround(spot.y)));
    }
    return spot;
}

Point Words::itemIcon() {
    const std::string label = word();
    const auto item = itemLabelled(label);
    const auto* inventory = dynamic_cast<const Inventory*>(game_.engine.director.overlay());
    // An unknown label, another overlay or none, and an item without a row all end as null and
    // share one error.
    const ItemRow* row = inventory != nullptr && item ? inventory->rowOf(*item) : nullptr;
    if (row == nullptr) throw std::runtime_error("no open inventory shows " + label);
    return row->icon.localToStage({});
}

std::string Words::rest() {
    std::string text;
    std::getline(in_ >> std::ws, text);
    return text;
}

void Words::expectEnd() {
    // `atEnd` consumed no word, so the message shows the whole remainder, including a trailing
    // comment.
    if (!atEnd()) throw std::runtime_error("too much on the line: " + rest());
}

}  // namespace replay
