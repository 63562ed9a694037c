#pragma once

#include <map>

#include "engine/core/owner.hpp"
#include "engine/display/frame_table.hpp"
#include "engine/ports/ports.hpp"

namespace engine {

/// What every display object draws on: the clock and the assets. Objects that use the same picture share it, and it is
/// released with the last of them.
class Context {
public:
    explicit Context(const Ports& ports) : media(ports.media), host_(ports.host) {}

    [[nodiscard]] std::shared_ptr<Picture> picture(std::string_view file);
    /// Has a picture decoded ahead of its use, and keeps it until `owner` ends or the result is cancelled.
    Wait prefetch(Owner& owner, std::string_view file);
    /// A missing or damaged table has no frames.
    [[nodiscard]] const FrameTable& frameTable(const std::string& file);

    Media& media;
    Scheduler scheduler;

private:
    Host& host_;
    std::map<std::string, std::weak_ptr<Picture>> pictures_;
    std::map<std::string, FrameTable> frameTables_;
};

}  // namespace engine
