#pragma once

#include "engine/ports/ports.hpp"
#include "quarnel/game_state.hpp"

namespace pindrel {

inline constexpr const char* saveFileName = "PindrelSave.vsk";
inline constexpr const char* settingsFileName = "PindrelSettings.vsk";

/// Reads and writes the player's two files so that no crash or full disk can cost them a save: a file is replaced in
/// one step or not at all, and one whose text is damaged is kept aside. Each failure is reported in one line.
class FileOps {
public:
    explicit FileOps(const engine::Ports& ports) : documents_(ports.documents), host_(ports.host) {}

    /// The defaults if there are no usable settings.
    [[nodiscard]] GameSettings loadSettings();
    /// A new game's state if there is no usable save.
    [[nodiscard]] GameState loadGame();

    bool saveFile(const std::string& name, std::string_view text);
    void deleteGame();

private:
    /// Nothing if the file is absent or cannot be opened; else its text, which is empty if it is too long to be ours.
    [[nodiscard]] std::optional<std::string> loadFile(const std::string& name);
    void keepAside(const std::string& name);

    engine::Documents& documents_;
    engine::Host& host_;
};

}  // namespace pindrel
