/*
 * Shares pictures through weak pointers and keeps frame tables for good, both keyed by file name.
 * A picture is opened only when nobody holds it any more, and prefetch adds a holder that lasts as
 * long as a Wait of the owner.
 */
#include "engine/display/context.hpp"

namespace engine {

std::shared_ptr<Picture> Context::picture(std::string_view file) {
    auto& [name, shared] = *pictures_.try_emplace(std::string(file)).first;
    std::shared_ptr<Picture> picture = shared.lock();
    if (!picture) shared = picture = media.openPicture(name);
    return picture;
}

Wait Context::prefetch(Owner& owner, std::string_view file, Drawn drawn) {
    Wait hold = owner.openWait();
    std::shared_ptr<Picture> held = picture(file);
    // Also removes this picture's earlier entry, so it is listed at most once, and asking for it
    // AsFrames takes it off the list.
    std::erase_if(prefetched_, [&held](const std::weak_ptr<Picture>& picture) {
        return picture.expired() || picture.lock() == held;
    });
    if (drawn == Drawn::Whole) prefetched_.push_back(held);
    // Whoever asked ahead is often ended just before the picture's real user is made, so it lingers for that frame.
    hold.watch([this, held = std::move(held)](bool) { scheduler.keep(held); });
    return hold;
}

void Context::listPrefetched(std::vector<std::shared_ptr<Picture>>& pictures) const {
    for (const auto& prefetched : prefetched_) {
        if (auto picture = prefetched.lock()) pictures.push_back(std::move(picture));
    }
}

const FrameTable& Context::frameTable(const std::string& file) {
    // The empty table goes in before the file is read, so a missing or damaged file is not tried
    // again.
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
