#pragma once

#include <variant>

#include "engine/core/geometry.hpp"

namespace engine {

/// One step of a finger, or of the mouse while its primary button is down. Points are in stage units.
struct Touch {
    enum class Phase { Began, Moved, Ended };

    Phase phase;
    Point at;
    Point start;

    [[nodiscard]] bool began() const { return phase == Phase::Began; }
    [[nodiscard]] bool moved() const { return phase == Phase::Moved; }
    [[nodiscard]] bool ended() const { return phase == Phase::Ended; }
    [[nodiscard]] Point travel() const { return at - start; }
};

/// The pointer comes over an object, moves over it, or leaves it.
enum class HoverPhase { Began, Moved, Ended };

struct PointerEvent {
    enum class Action { Press, Move, Release };

    Action action;
    Point at;
};

enum class Key { Tab, Escape };

struct KeyEvent {
    Key key;
    bool isDown;

    [[nodiscard]] bool releases(Key which) const { return key == which && !isDown; }
};

enum class AppEvent { Start, Suspend, Resume, Exit, Resize, MemoryWarning };

/// Everything that reaches the engine from outside.
using Event = std::variant<PointerEvent, KeyEvent, AppEvent>;

}  // namespace engine
