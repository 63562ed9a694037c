#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "engine/ports/host.hpp"

namespace platform {

/// Finds the game's files, and complains about each bad one only once. For the main thread.
class AssetTree {
public:
    /// Throws std::runtime_error if there is no such folder.
    AssetTree(std::filesystem::path root, engine::Host& host);

    [[nodiscard]] std::filesystem::path pathOf(const std::string& file) const { return root_ / file; }
    /// Reports a file that is not there.
    [[nodiscard]] std::optional<std::filesystem::path> find(const std::string& file);
    void reportDamaged(const std::string& file) { report("damaged", file); }

private:
    void report(const std::string& fault, const std::string& file);

    std::filesystem::path root_;
    engine::Host& host_;
    std::set<std::string> reported_;
};

}  // namespace platform
