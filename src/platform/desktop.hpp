#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"

namespace platform {

struct DesktopOptions {
    std::string name;  ///< The window's title, and the name of the default documents folder.
    std::filesystem::path assets;
    std::optional<std::filesystem::path> documents;  ///< Otherwise in the user's data folder.
    std::optional<engine::Size> size;                ///< Otherwise 4:3, fitted to the display.
    bool isFullscreen = false;
};

/// The engine's ports on a real machine: a window, the sound device if there is one, and the user's files. The window
/// opens first, since the game chooses its stage by the size of the screen. An engine must end before its Desktop.
class Desktop {
public:
    /// Throws std::runtime_error, with one line of text, if the asset tree or the display is missing.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    [[nodiscard]] engine::Size pixels() const;
    [[nodiscard]] engine::Ports ports(const engine::StageConfig& stage);
    /// Feeds the engine with time and input, and shows it, until it has exited.
    void run(engine::Engine& engine);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
