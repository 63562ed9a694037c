#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// One dial of the hatch's lock: a blank and the letters A to Z on a drum, of which a window shows one. Its origin is
/// the top-left corner of the three symbols that stand in and around the window.
class LetterDial : public Group {
public:
    LetterDial(VeskEngine& game, char& symbol);

    /// Rolls on by 1 or -1, and writes the new symbol back.
    Script step(int direction);

private:
    void layOut();

    char& symbol_;
    Group& drum_ = addGroup();
    std::array<Text*, 3> texts_{};
};

}  // namespace pindrel
