#pragma once

#include "engine/ports/ports.hpp"
#include "quarnel/game_state.hpp"

namespace pindrel {

inline constexpr const char* saveFileName = "PindrelSave.vsk";
inline constexpr const char* settingsFileName = "PindrelSettings.vsk";

/// Reads and writes the player's two files so that no crash or full disk can cost them a save: a file is replaced in
/// one step or not at all, and a save that cannot be read is kept aside. Each failure is reported in one line.
class FileOps {
public:
    explicit FileOps(const engine::Ports& ports) : documents_(ports.documents), host_(ports.host) {}

    [[nodiscard]] GameSettings loadSettings();
    /// A new game's state if there is no usable save.
    [[nodiscard]] GameState loadGame();

    bool saveFile(const std::string& name, std::string_view text);
    void deleteGame();

private:
    [[nodiscard]] std::string loadFile(const std::string& name);
    void keepSaveAside();

    engine::Documents& documents_;
    engine::Host& host_;
};

}  // namespace pindrel
