#include "quarnel/file_ops.hpp"

#include "quarnel/save_format.hpp"

namespace pindrel {

namespace {

/// A real save is about three kilobytes.
constexpr std::size_t mostFileBytes = 4 << 20;

}  // namespace

GameSettings FileOps::loadSettings() {
    return decodeSettings(loadFile(settingsFileName)).value_or(GameSettings{});
}

GameState FileOps::loadGame() {
    if (auto state = decodeSave(loadFile(saveFileName))) return *state;
    if (documents_.exists(saveFileName)) keepSaveAside();
    return {};
}

bool FileOps::saveFile(const std::string& name, std::string_view text) {
    const std::string draft = name + ".new";
    if (documents_.write(draft, text) && documents_.rename(draft, name)) return true;
    std::ignore = documents_.remove(draft);
    host_.report("cannot write " + name);
    return false;
}

void FileOps::deleteGame() {
    if (!documents_.remove(saveFileName)) host_.report(std::string("cannot delete ") + saveFileName);
}

std::string FileOps::loadFile(const std::string& name) {
    return documents_.read(name, mostFileBytes).value_or("");
}

void FileOps::keepSaveAside() {
    const std::string save = saveFileName;
    std::string aside = save + ".damaged";
    for (int number = 2; documents_.exists(aside); ++number) aside = save + ".damaged" + std::to_string(number);
    host_.report(save + " is damaged" + (documents_.rename(save, aside) ? "; kept as " + aside : ""));
}

}  // namespace pindrel
