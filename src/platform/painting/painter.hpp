#pragma once

#include <span>

#include "engine/ports/draw_list.hpp"
#include "platform/media/media_library.hpp"
#include "platform/painting/textures.hpp"

namespace platform {

/// Paints draw lists with an SDL renderer, for the window and for screenshots alike. It waits for the pictures that
/// show, and spends nothing on those that are off the screen or covered.
///
/// SDL's software renderer, the last resort, has only a few fixed ways of blending. With it outlines are a little
/// rougher, and a mask only cuts to the rectangle around its white.
class Painter {
public:
    Painter(SDL_Renderer* renderer, MediaLibrary& library);

    /// Paints the renderer's whole output, and leaves it to the caller to show or read it.
    void paint(const engine::DrawList& list, const engine::StageConfig& stage);
    /// The same for an output that is still right outside these areas of the stage.
    void touchUp(const engine::DrawList& list, const engine::StageConfig& stage, std::span<const engine::Rect> areas);
    /// Until `deadline`, uploads decoded pictures that have yet to show, so that they cost nothing when they do: those
    /// that the list has out of view or covered, and then `hidden`.
    void prepare(const engine::DrawList& list, std::span<const std::shared_ptr<engine::Picture>> hidden,
                 Textures::Clock::time_point deadline);

private:
    using Commands = std::span<const engine::DrawList::value_type>;

    /// A mask that has begun and not yet ended.
    struct OpenMask {
        const Texture* texture;
        engine::Rect rect;
        engine::Transform toPixels;
        SDL_Rect clip;
    };

    /// Says whether it is out of time.
    bool prepare(const std::shared_ptr<engine::Picture>& picture, Form form, Textures::Clock::time_point deadline);
    void begin(const engine::DrawList& list, const engine::StageConfig& stage);
    void uploadAsDecoded(Commands commands);
    void drawAll(Commands commands);
    void fitTo(const engine::StageConfig& stage);
    /// From the last quad that hides everything beneath it.
    [[nodiscard]] Commands uncovered(Commands commands);
    [[nodiscard]] bool hidesStage(const engine::Quad& quad);
    [[nodiscard]] bool isInView(const engine::Quad& quad) const;

    void draw(const engine::Quad& quad);
    void draw(const engine::BeginMask& begin);
    void draw(const engine::EndMask& end);
    /// Null if there is nothing to draw.
    [[nodiscard]] const Texture* textureOf(const engine::Quad& quad);
    [[nodiscard]] Form formFor(engine::Blend blend) const;
    [[nodiscard]] SDL_BlendMode blendModeFor(engine::Blend blend) const;

    [[nodiscard]] const SDL_Rect& clip() const { return masks_.empty() ? stageClip_ : masks_.back().clip; }
    void fillClip(SDL_Color colour);
    /// Directs drawing to the layer of the innermost open mask, or else to the output.
    void aim();
    /// Puts what the masks that have ended at this depth let through on what lies beneath them.
    void settleMasks();

    SDL_Renderer* renderer_;
    MediaLibrary& library_;
    Textures textures_;
    bool blendsFreely_;

    SDL_Texture* output_ = nullptr;  ///< Null for the window.
    SDL_Point screen_{};
    engine::Transform toPixels_;
    SDL_Rect stageClip_{};
    std::vector<OpenMask> masks_;
    std::vector<TextureHandle> layers_;  ///< One for each depth of masking, as large as the screen.
    /// Of masks that have ended at each depth, the areas of their layer yet to be put down. Masks side by side, such as
    /// a row of dials, share one trip to their layer and back: every change of target makes the renderer finish its
    /// work.
    std::vector<std::vector<SDL_Rect>> endedMasks_;
};

}  // namespace platform
