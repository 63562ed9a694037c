#pragma once

#include <string>

namespace engine {

/// Wishes that only some systems can grant; the others ignore them.
enum class SystemHint { HideStatusBar, DeferEdgeGestures, LowProfileUi, PointingHandCursor };

/// The system around the game.
class Host {
public:
    virtual ~Host() = default;

    virtual void hint(SystemHint hint) = 0;
    virtual void showSystemCursor(bool shown) = 0;
    /// Opens a page of the asset tree in the player's browser.
    virtual void openPage(const std::string& file) = 0;
    /// One line on standard output.
    virtual void print(const std::string& line) = 0;
    /// One line on standard error.
    virtual void report(const std::string& problem) = 0;
};

}  // namespace engine
