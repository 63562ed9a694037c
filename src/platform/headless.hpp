#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/viewport.hpp"
#include "engine/ports/draw_list.hpp"
#include "engine/ports/ports.hpp"

namespace platform {

/// The engine's ports on a machine with no display and no sound card, for replays and tests. It uses the real asset
/// tree and a real documents folder, is cheap to make, and decodes no picture before a screenshot shows it.
class Headless {
public:
    /// Throws std::runtime_error if the asset tree is missing.
    Headless(std::filesystem::path assets, std::filesystem::path documents, engine::Size pixels,
             const engine::StageConfig& stage);
    ~Headless();

    [[nodiscard]] engine::Ports ports();

    /// Paints what the window would show. Throws std::runtime_error if the file cannot be written.
    void screenshot(const engine::DrawList& list, const std::filesystem::path& png);

    /// Every line reported so far. They have also gone to standard error.
    [[nodiscard]] const std::vector<std::string>& problems() const;
    [[nodiscard]] const std::vector<std::string>& openedPages() const;
    [[nodiscard]] bool isSystemCursorShown() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
