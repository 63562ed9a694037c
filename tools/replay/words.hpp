#pragma once

#include <sstream>

#include "actors/game.hpp"

namespace replay {

/// Reads one line of a script. Whatever is missing or malformed throws.
class Words {
public:
    Words(const std::string& line, const pindrel::Game& game) : in_(line), game_(game) {}

    [[nodiscard]] bool atEnd();
    /// A word, or several in double quotes.
    std::string word();
    /// "A|B" is A on a 4:3 screen and B on a wide one.
    double number();
    /// A whole number within those bounds.
    int count(int least, int most);
    /// A place on the stage; docs/testing.md lists the forms.
    engine::Point point();
    std::string rest();
    void expectEnd();

private:
    [[nodiscard]] double numberFrom(const std::string& text) const;
    engine::Point pair();
    engine::Point itemIcon();

    std::istringstream in_;
    const pindrel::Game& game_;
};

}  // namespace replay
