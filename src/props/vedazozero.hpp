#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// The two hands of the clock in the time machine's wheel, which spin ever faster once it is started.
class ClockHands : public Group {
public:
    ClockHands(VeskEngine& game, std::string_view picture);

    /// `sense` is 1 for clockwise and -1 for the other way.
    void spin(double sense);
    /// Stops them. The first hand goes back to twelve, and will start off backwards next time.
    void reset();

private:
    struct Hand {
        Image& image;
        double step;
    };

    VeskEngine& game_;
    std::array<Hand, 2> hands_;
    Wait spinning_;
};

/// The time machine in the present day. Placed by its top-left corner.
class Vedazozero : public Group {
public:
    explicit Vedazozero(VeskEngine& game);

    void activate() { hands_->spin(-1); }

private:
    ClockHands* hands_;
};

/// The time machine in 1902, where it has lost its dial and can roll. Placed by its top-left corner.
class Vedazozero1902 : public Group {
public:
    explicit Vedazozero1902(VeskEngine& game);

    static constexpr Point hub{140, 196};
    static constexpr double width = 354;

    /// All of the machine itself, as opposed to what the cavern hangs on it.
    Group& body = addGroup();
    Image& frontWheel;

    void showDial() { dial_.isVisible = true; }
    void activate() { hands_.spin(1); }
    void resetDial() { hands_.reset(); }
    /// Rolls there on turning wheels.
    Script move(Point target, double speed);
    void resetWheels() { frontWheel.rotation = backWheel_.rotation = 0; }

private:
    Group& dial_ = hidden(body.addGroup(hub));
    ClockHands& hands_;
    Image& backWheel_;
};

}  // namespace pindrel
