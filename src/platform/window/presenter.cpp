/*
 * Compares each new draw list with the last one shown and chooses between two ways to paint. Small
 * changes go into a kept texture that is then copied to the window; larger ones, or a first list,
 * are painted straight to it. `isCopyCurrent_` says whether the texture matches the last list
 * shown.
 */
#include "platform/window/presenter.hpp"

#include "platform/painting/changes.hpp"

namespace platform {

namespace {

bool areSmall(std::span<const engine::Rect> areas, engine::Size stage) {
    constexpr double mostOfStage = 0.6;
    double total = 0;
    // Overlapping areas count twice. On an 800 by 600 stage the total must stay below 288000.
    for (const engine::Rect& area : areas) total += area.width * area.height;
    return total < mostOfStage * stage.width * stage.height;
}

}  // namespace

bool Presenter::show(engine::DrawList list, const engine::StageConfig& stage) {
    if (list == shown_) {
        library_.startDecoding();
        return false;
    }
    const auto changes = shown_ ? changedAreas(*shown_, list) : std::nullopt;
    // The old list goes first, and with it the pictures of a scene that has ended.
    shown_ = std::move(list);
    // paintThroughCopy() still reads the old flag, as the assignment comes after the call. A
    // direct painting leaves the copy behind, so the next small change repaints it in full.
    isCopyCurrent_ = changes && areSmall(*changes, stage.size) && paintThroughCopy(*shown_, stage, *changes);
    if (!isCopyCurrent_) painter_.paint(*shown_, stage);
    SDL_RenderPresent(window_.renderer());
    ++paintings_;
    return true;
}

void Presenter::forget() {
    // With no list to compare, the next show() paints everything and clears `isCopyCurrent_`, so a
    // new texture is never merely touched up.
    shown_.reset();
    copy_.reset();
}

void Presenter::prepareUntil(Clock::time_point deadline, std::span<const std::shared_ptr<engine::Picture>> hidden) {
    // A band of a picture takes about a millisecond to upload; this leaves room for the last one begun.
    constexpr std::chrono::milliseconds lastBand{2};
    if (shown_) painter_.prepare(*shown_, hidden, deadline - lastBand);
}

bool Presenter::paintThroughCopy(const engine::DrawList& list, const engine::StageConfig& stage,
                                 std::span<const engine::Rect> changes) {
    SDL_Renderer* renderer = window_.renderer();
    if (!copy_) {
        const auto [width, height] = window_.pixels();
        copy_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(width), static_cast<int>(height)));
    }
    if (!copy_ || SDL_SetRenderTarget(renderer, copy_.get()) != 0) return false;
    isCopyCurrent_ ? painter_.touchUp(list, stage, changes) : painter_.paint(list, stage);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, copy_.get(), nullptr, nullptr);
    return true;
}

}  // namespace platform
