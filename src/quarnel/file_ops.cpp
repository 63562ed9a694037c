/*
 * Moves the settings and the saved game between the documents port and their decoded structs. A
 * load passes the raw text to the matching decoder; text that the decoder rejects is renamed out
 * of the way, and the caller gets defaults. A write goes to a draft file that is then renamed to
 * the real name.
 */
#include "quarnel/file_ops.hpp"

#include "quarnel/save_format.hpp"

namespace pindrel {

namespace {

/// A real save is about three kilobytes.
constexpr std::size_t mostFileBytes = 4 << 20;

}  // namespace

GameSettings FileOps::loadSettings() {
    if (const auto text = loadFile(settingsFileName)) {
        if (auto settings = decodeSettings(*text)) return *settings;
        keepAside(settingsFileName);
    }
    return {};
}

GameState FileOps::loadGame() {
    if (const auto text = loadFile(saveFileName)) {
        if (auto state = decodeSave(*text)) return *state;
        keepAside(saveFileName);
    }
    return {};
}

bool FileOps::saveFile(const std::string& name, std::string_view text) {
    if (!documents_.hasFolder()) return false;
    const std::string draft = name + ".new";
    // The old file stays untouched until the rename, so a failed write costs only the draft, which
    // is removed below.
    if (documents_.write(draft, text) && documents_.rename(draft, name)) return true;
    std::ignore = documents_.remove(draft);
    host_.report("cannot write " + name);
    return false;
}

void FileOps::deleteGame() {
    if (!documents_.remove(saveFileName)) host_.report(std::string("cannot delete ") + saveFileName);
}

std::optional<std::string> FileOps::loadFile(const std::string& name) {
    if (auto text = documents_.read(name, mostFileBytes)) return text;
    if (!documents_.exists(name)) return std::nullopt;
    // One too long to be ours is damaged; one that cannot be opened may be whole, and is left where it is.
    if (documents_.canRead(name)) return "";
    host_.report("cannot read " + name);
    return std::nullopt;
}

void FileOps::keepAside(const std::string& name) {
    std::string aside = name + ".damaged";
    // Takes the first free name, so an earlier damaged copy is not replaced: with ".damaged" and
    // ".damaged2" present, this one becomes ".damaged3".
    for (int number = 2; documents_.exists(aside); ++number) aside = name + ".damaged" + std::to_string(number);
    host_.report(name + " is damaged" + (documents_.rename(name, aside) ? "; kept as " + aside : ""));
}

}  // namespace pindrel
