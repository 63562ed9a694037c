#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// The burst of light that goes with every jump through time. Placed by its centre.
class TimeFlash : public Image {
public:
    static constexpr Colour daylight{0.549, 0.827, 0.871};
    static constexpr Colour monochrome = Colour::grey(0.702);

    /// At its peak the whole stage is veiled in `glare`, which is added to `screen`.
    TimeFlash(VeskEngine& game, std::string_view picture, Group& screen, Colour glare);

    /// Done at the peak: the moment to make things vanish or appear.
    Wait flash();

private:
    Script run(Wait peak);

    Rectangle& fullScreen_;
};

}  // namespace pindrel
