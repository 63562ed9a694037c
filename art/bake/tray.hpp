#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace art {

/// Receives the files that one recipe makes. A file is written under a temporary name and moved into the asset tree
/// when it is whole, so an interrupted bake leaves nothing half-done. Several threads may use one tray.
class Tray {
public:
    Tray(std::filesystem::path assets, std::filesystem::path scratch, std::optional<std::filesystem::path> proofs);

    /// Makes `asset` (a path such as "audio/sfx/F-Hop.wav") by letting `write` fill the file that it is handed, which
    /// has the same extension.
    void put(const std::string& asset, const std::function<void(const std::filesystem::path&)>& write);
    void putBytes(const std::string& asset, std::string_view bytes);

    /// A path for a working file that is not an asset.
    [[nodiscard]] std::filesystem::path scratchFile(const std::string& name) const;

    /// Where to write the proof `name` (a contact sheet or the like), if proofs were asked for.
    [[nodiscard]] std::optional<std::filesystem::path> proofFile(const std::string& name) const;

    [[nodiscard]] const std::set<std::string>& contents() const { return contents_; }

private:
    std::filesystem::path assets_;
    std::filesystem::path scratch_;
    std::optional<std::filesystem::path> proofs_;
    std::mutex mutex_;
    std::set<std::string> contents_;
};

}  // namespace art
