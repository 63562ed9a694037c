#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// A card with two faces, centred on its origin, that turns over on a tap or a long sideways drag.
class FlipCard : public Group {
public:
    FlipCard(VeskEngine& game, const std::string& frontFile, const std::string& backFile);

    Image& front;
    Image& back;
    /// It takes touches only while this holds.
    Condition guard = [] { return true; };

    [[nodiscard]] bool isFlipping() const { return flip_.isPending(); }

private:
    void touched(const Touch& touch);
    Script turnOver();

    VeskEngine& game_;
    Wait flip_;
    bool hasFlipped_ = false;  ///< The touch in progress has turned it already.
};

}  // namespace pindrel
