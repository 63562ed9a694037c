#include "engine/display/context.hpp"

namespace engine {

std::shared_ptr<Picture> Context::picture(std::string_view file) {
    auto& [name, shared] = *pictures_.try_emplace(std::string(file)).first;
    std::shared_ptr<Picture> picture = shared.lock();
    if (!picture) shared = picture = media.openPicture(name);
    return picture;
}

Wait Context::prefetch(Owner& owner, std::string_view file) {
    Wait hold = owner.openWait();
    // Whoever asked ahead is often ended just before the picture's real user is made, so it lingers for that frame.
    hold.watch([this, held = picture(file)](bool) { scheduler.keep(held); });
    return hold;
}

const FrameTable& Context::frameTable(const std::string& file) {
    const auto [entry, isNew] = frameTables_.try_emplace(file);
    if (!isNew) return entry->second;
    if (const auto text = media.readText(file)) {
        if (auto table = FrameTable::parse(*text)) {
            entry->second = std::move(*table);
        } else {
            host_.report("damaged frame table " + file);
        }
    }
    return entry->second;
}

}  // namespace engine
