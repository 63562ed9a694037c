/*
 * Feeds replay scripts to a session, notes which opened pictures are still held, and recognises a
 * frame covered in black.
 */
#include "rig.hpp"

#include <algorithm>
#include <iostream>

#include "replay/interpreter.hpp"

namespace bench {

void play(replay::Session& session, const std::string& script) {
    std::istringstream lines(script);
    replay::Interpreter(session, std::cout).run(lines, PINDREL_STORY "/(benchmark)");
}

std::shared_ptr<engine::Picture> NotingLibrary::openPicture(const std::string& file) {
    auto picture = MediaLibrary::openPicture(file);
    // Held weakly, so that noting a picture doesn't keep it alive. Opening a name again replaces
    // its entry, and pictures that aren't a PictureFile go unnoted.
    if (const auto found = std::dynamic_pointer_cast<platform::PictureFile>(picture)) opened_[found->name()] = picture;
    return picture;
}

std::vector<std::string> NotingLibrary::picturesInUse() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : opened_) {
        if (!picture.expired()) names.push_back(name);
    }
    return names;
}

bool isBlackedOut(const engine::DrawList& list) {
    // One matching quad anywhere in the list is enough; an empty list gives false.
    return std::ranges::any_of(list, [](const auto& command) {
        const auto* quad = std::get_if<engine::Quad>(&command);
        return quad != nullptr && quad->colour == engine::black && quad->rect.width == pindrel::fullStage.width &&
               quad->rect.height == pindrel::fullStage.height;
    });
}

}  // namespace bench
