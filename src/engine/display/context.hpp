#pragma once

#include <map>
#include <vector>

#include "engine/core/owner.hpp"
#include "engine/display/frame_table.hpp"
#include "engine/ports/ports.hpp"

namespace engine {

/// How a picture will be drawn: whole, or cut into the frames of a sheet.
enum class Drawn { Whole, AsFrames };

/// What every display object draws on: the clock and the assets. Objects that use the same picture share it, and it is
/// released with the last of them.
class Context {
public:
    explicit Context(const Ports& ports)
        : media(ports.media),
          scheduler([&host = ports.host](const std::string& problem) { host.report(problem); }),
          host_(ports.host) {}

    [[nodiscard]] std::shared_ptr<Picture> picture(std::string_view file);
    /// Has a picture decoded ahead of its use, and keeps it until `owner` ends or the result is cancelled.
    Wait prefetch(Owner& owner, std::string_view file, Drawn drawn);
    /// The pictures asked for ahead to be drawn whole that are still held, by the asker or by their users. They can
    /// be made ready for the screen ahead too; a sheet's frames are cut only when they are drawn.
    void listPrefetched(std::vector<std::shared_ptr<Picture>>& pictures) const;
    /// A missing or damaged table has no frames.
    [[nodiscard]] const FrameTable& frameTable(const std::string& file);

    Media& media;
    Scheduler scheduler;

private:
    Host& host_;
    std::map<std::string, std::weak_ptr<Picture>> pictures_;
    std::vector<std::weak_ptr<Picture>> prefetched_;
    std::map<std::string, FrameTable> frameTables_;
};

}  // namespace engine
