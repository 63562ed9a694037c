#pragma once

#include <random>

#include "support/playing.hpp"

namespace story {

/// Plays at random, whether or not the game is ready for it, and throws as soon as something is amiss. All that it
/// does is a line of script, so a failure can be replayed.
class Monkey {
public:
    Monkey(unsigned seed, const support::Machine& machine, const std::string& save);

    void playFor(engine::Ms span);
    [[nodiscard]] const std::string& script() const { return script_; }
    [[nodiscard]] const std::vector<std::string>& problems() { return playing_.session.machine().problems(); }

private:
    void act();
    void run(const std::string& line);
    void check();
    void proveInventoryOpens();

    [[nodiscard]] int between(int least, int most);
    [[nodiscard]] engine::Point anywhere();
    /// On something that listens for touches.
    [[nodiscard]] engine::Point onSomething();
    [[nodiscard]] std::string swipe();
    void dragItem();
    void tryToRestart();

    std::mt19937 dice_;
    support::Playing playing_;
    std::string script_;
    engine::Ms played_{};
    engine::Ms touchOffFor_{};
};

}  // namespace story
