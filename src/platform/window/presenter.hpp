#pragma once

#include <chrono>

#include "platform/painting/painter.hpp"
#include "platform/window/window.hpp"

namespace platform {

/// Keeps a window showing the latest draw list, and paints only what has changed.
///
/// A window forgets its picture once it is shown. So while the changes are small (a cursor, a figure in front of a
/// still room) they are painted into a kept copy of the screen, which costs one layer to show however many it has.
class Presenter {
public:
    using Clock = std::chrono::steady_clock;

    Presenter(const Window& window, MediaLibrary& library)
        : window_(window), library_(library), painter_(window.renderer(), library) {}

    /// Says whether it had to paint.
    bool show(engine::DrawList list, const engine::StageConfig& stage);
    /// For when the window has lost what it showed, or changed its size.
    void forget();
    /// Uses the time before `deadline` on pictures that have yet to come into view: those of the list shown, and
    /// then `hidden`.
    void prepareUntil(Clock::time_point deadline, std::span<const std::shared_ptr<engine::Picture>> hidden = {});

    [[nodiscard]] int paintings() const { return paintings_; }

private:
    /// False if the renderer cannot keep a copy.
    bool paintThroughCopy(const engine::DrawList& list, const engine::StageConfig& stage,
                          std::span<const engine::Rect> changes);

    const Window& window_;
    MediaLibrary& library_;
    Painter painter_;
    std::optional<engine::DrawList> shown_;
    TextureHandle copy_;
    bool isCopyCurrent_ = false;
    int paintings_ = 0;
};

}  // namespace platform
