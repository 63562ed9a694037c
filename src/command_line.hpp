#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

#include "config.hpp"

namespace pindrel {

/// The options that say what machine the game finds itself on, shared by the game and the replay tool.
struct MachineOptions {
    Platform platform = defaultPlatform;
    std::optional<Size> size;
    std::optional<std::filesystem::path> documents;

    void addTo(CLI::App& app);
};

/// The asset tree: beside the running program, or where an installation puts it.
std::filesystem::path findAssets();

}  // namespace pindrel
