/*
 * Turns a draw list into SDL calls. `begin` fits the stage to the output, frees textures of
 * released pictures and gets the visible ones decoded and uploaded; `drawAll` then draws from the
 * last quad that hides all beneath it. Open masks form a stack, and where the renderer blends
 * freely each depth draws into a layer of its own, which is cut to the mask's shape when the mask
 * ends and put down later by `settleMasks`. Whatever is drawn keeps to `clip()`, so `touchUp`
 * repaints an area just by narrowing `stageClip_`.
 */
#include "platform/painting/painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/film/film_reel.hpp"
#include "platform/painting/mesh.hpp"
#include "platform/system/heap.hpp"

namespace platform {

namespace {

using engine::Blend;
using engine::Quad;
using engine::Rect;
namespace fill = engine::fill;

constexpr Rect wholePicture{0, 0, 1, 1};
constexpr SDL_Color untinted{fullLevel, fullLevel, fullLevel, fullLevel};
/// Text is rasterised finer than the screen, so that it looks the same at every fraction of a pixel.
constexpr double textOversampling = 2;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// The colours already carry their alpha, so the source counts in full. It also keeps a layer's own
// alpha right: half over half gives 0.5 + 0.5 * 0.5 = 0.75.
SDL_BlendMode premultipliedOver() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Color tintOf(const engine::Colour& colour, double alpha, Form form) {
    const auto level = [](double part) {
        return static_cast<Uint8>(std::lround(std::clamp(part, 0.0, 1.0) * fullLevel));
    };
    // An alpha above 1 must not brighten the colour. In straight form the colour stays whole even
    // at alpha 0, so a soft edge fades without darkening.
    const double weight = form == Form::Premultiplied ? std::min(alpha, 1.0) : 1;
    return {level(colour.red * weight), level(colour.green * weight), level(colour.blue * weight), level(alpha)};
}

Rect rectOf(const SDL_Rect& pixels) {
    return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h};
}

// The fractions 0.25 to 0.75 across a rectangle at x 100 that is 200 wide become 150 to 250.
Rect partOf(const Rect& rect, const Rect& fractions) {
    return engine::Transform::placing({rect.x, rect.y}, 0, rect.width, rect.height).around(fractions);
}

/// The pixels of `within` whose centres lie in `rect`.
SDL_Rect pixelsIn(const Rect& rect, const SDL_Rect& within) {
    // A left edge at 10.4 rounds to 10, as that pixel's centre at 10.5 is inside; one at 10.6
    // rounds to 11. Clamping comes first, so a rectangle wholly outside ends up empty.
    const auto edge = [](double at, int from, int length) {
        return static_cast<int>(std::lround(std::clamp<double>(at, from, from + length)));
    };
    const int left = edge(rect.x, within.x, within.w);
    const int top = edge(rect.y, within.y, within.h);
    return {left, top, edge(rect.right(), within.x, within.w) - left, edge(rect.bottom(), within.y, within.h) - top};
}

/// Four rectangles around `rect` that, however all are turned, cover the rest of the upright box around it.
std::array<Rect, 4> surroundings(const Rect& rect) {
    // A 30 by 40 rectangle turned by 45 degrees has a box whose corners are 35 from the centre; a
    // reach of 70 goes well past them.
    const double reach = rect.width + rect.height;
    const double across = rect.width + 2 * reach;
    return {{{rect.x - reach, rect.y - reach, across, reach},
             {rect.x - reach, rect.bottom(), across, reach},
             {rect.x - reach, rect.y, reach, rect.height},
             {rect.right(), rect.y, reach, rect.height}}};
}

// Null when the reel has no picture for that position, which the callers check. A reel of another
// class makes the cast throw.
std::shared_ptr<const Bitmap> pictureOf(const fill::FilmFrame& frame) {
    return dynamic_cast<FilmReel&>(*frame.reel).pictureAt(frame.position);
}

const fill::Image* imageOf(const engine::DrawList::value_type& command) {
    const auto* quad = std::get_if<Quad>(&command);
    return quad != nullptr ? std::get_if<fill::Image>(&quad->fill) : nullptr;
}

}  // namespace

// SDL refuses a custom blend mode the renderer can't do, so setting one is the test. Layers need
// both that and render targets.
Painter::Painter(SDL_Renderer* renderer, MediaLibrary& library)
    : renderer_(renderer),
      library_(library),
      textures_(renderer, library.fonts()),
      blendsFreely_(SDL_SetRenderDrawBlendMode(renderer, premultipliedOver()) == 0 &&
                    SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

void Painter::paint(const engine::DrawList& list, const engine::StageConfig& stage) {
    begin(list, stage);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, fullLevel);
    // Blackens the whole output, including the borders outside the stage, which the clip set in
    // `drawAll` leaves alone.
    SDL_RenderClear(renderer_);
    drawAll(list);
    textures_.dropUndrawn();
}

void Painter::touchUp(const engine::DrawList& list, const engine::StageConfig& stage, std::span<const Rect> areas) {
    // In pixels, two on each side, since a soft edge reaches past the quad's own box. An area of
    // 100 by 50 is repainted as 104 by 54.
    constexpr double softEdges = 4;
    begin(list, stage);
    const SDL_Rect wholeStage = stageClip_;
    for (const Rect& area : areas) {
        const Rect bounds = toPixels_.around(area);
        stageClip_ = pixelsIn(Rect::centredAt(bounds.centre(), {bounds.width + softEdges, bounds.height + softEdges}),
                              wholeStage);
        if (SDL_RectEmpty(&stageClip_) == SDL_TRUE) continue;
        // The clip of the area before is still set in SDL and would cut the fill.
        aim();
        // SDL_RenderClear ignores the clip and would wipe the parts that are still right, so the
        // area is filled instead.
        fillClip({0, 0, 0, fullLevel});
        drawAll(list);
    }
    textures_.dropUndrawn();
}

void Painter::prepare(const engine::DrawList& list, std::span<const std::shared_ptr<engine::Picture>> hidden,
                      Textures::Clock::time_point deadline) {
    for (const auto& command : list) {
        const auto* image = imageOf(command);
        if (image != nullptr && image->part == wholePicture &&
            prepare(image->picture, formFor(std::get<Quad>(command).blend), deadline))
            return;
    }
    for (const auto& picture : hidden) {
        if (prepare(picture, formFor(Blend::Normal), deadline)) return;
    }
}

bool Painter::prepare(const std::shared_ptr<engine::Picture>& picture, Form form,
                      Textures::Clock::time_point deadline) {
    const auto file = std::dynamic_pointer_cast<PictureFile>(picture);
    // Asking `isDecoded` first keeps `await` from blocking; what is left for it is to turn away
    // damaged pictures.
    if (!file || !file->isDecoded() || !library_.await(file)) return false;
    // Pictures that were uploaded already never end the round, even when the deadline has passed,
    // as they cost no time.
    return textures_.prepareWhole(file, form, deadline) && Textures::Clock::now() >= deadline;
}

void Painter::begin(const engine::DrawList& list, const engine::StageConfig& stage) {
    // Drawing moves between layers, and `aim` needs this to find its way back to the caller's
    // target.
    output_ = SDL_GetRenderTarget(renderer_);
    fitTo(stage);
    // A room that has gone leaves holes in the heap. Given back now, before the next room's pictures are decoded,
    // they cost nothing while it stays.
    constexpr std::size_t aRoomsWorth = 32 << 20;
    if (textures_.dropReleased() >= aRoomsWorth) returnFreePages();
    for (const auto& command : list) {
        const auto* image = imageOf(command);
        if (image != nullptr && isInView(std::get<Quad>(command))) library_.hurry(image->picture);
    }
    // Comes before `uncovered`, which may wait for a picture that could hide the stage.
    library_.startDecoding();
    uploadAsDecoded(uncovered(list));
}

/// Drawing waits for each picture in turn. Uploading each whole one as soon as its decoding ends, in whatever order
/// that is, lets the uploads of a room's pictures overlap the decoding of the largest instead of all following it.
/// What no worker is decoding, drawing decodes.
void Painter::uploadAsDecoded(Commands commands) {
    for (bool isWaiting = true; isWaiting && library_.isDecoding();) {
        // Counted before looking at the pictures: a decoding that ends during the pass raises the
        // count, so the wait below returns at once instead of missing it.
        const std::uint64_t decodings = library_.decodings();
        isWaiting = false;
        for (const auto& command : commands) {
            const auto* image = imageOf(command);
            if (image == nullptr || image->part != wholePicture || !isInView(std::get<Quad>(command))) continue;
            const auto file = std::dynamic_pointer_cast<PictureFile>(image->picture);
            if (file && !file->isDecoded()) {
                isWaiting = true;
            } else {
                // With no deadline the upload runs to its end. A picture uploaded in an earlier
                // pass returns straight away.
                prepare(file, formFor(std::get<Quad>(command).blend), Textures::Clock::time_point::max());
            }
        }
        if (isWaiting) library_.awaitDecoding(decodings);
    }
}

void Painter::drawAll(Commands commands) {
    aim();
    for (const auto& command : uncovered(commands)) std::visit([this](const auto& what) { draw(what); }, command);
    settleMasks();
}

void Painter::fitTo(const engine::StageConfig& stage) {
    SDL_Point screen{};
    SDL_GetRendererOutputSize(renderer_, &screen.x, &screen.y);
    // Layers are as large as the output and map to it pixel for pixel, so a new size makes them
    // useless.
    if (screen.x != screen_.x || screen.y != screen_.y) layers_.clear();
    screen_ = screen;
    toPixels_ = engine::Viewport(stage, {1.0 * screen.x, 1.0 * screen.y}).toPixels();
    stageClip_ = pixelsIn(toPixels_.around({0, 0, stage.size.width, stage.size.height}), {0, 0, screen.x, screen.y});
}

Painter::Commands Painter::uncovered(Commands commands) {
    int maskDepth = 0;
    // Going backwards, EndMask is met first and opens a depth that BeginMask closes. A quad inside
    // a mask can't hide the stage, as the mask cuts it; and a cut made only at depth 0 never parts
    // a BeginMask from its EndMask.
    for (std::size_t index = commands.size(); index-- > 0;) {
        const auto* quad = std::get_if<Quad>(&commands[index]);
        if (quad == nullptr) {
            maskDepth += std::holds_alternative<engine::EndMask>(commands[index]) ? 1 : -1;
        } else if (maskDepth == 0 && hidesStage(*quad)) {
            return commands.subspan(index);
        }
    }
    return commands;
}

// The tests that need no pixels come first, because `await` blocks until the picture is decoded.
// Lettering falls through to a null file and never hides anything.
bool Painter::hidesStage(const Quad& quad) {
    if (quad.blend != Blend::Normal || quad.colour.alpha < 1 || !isUpright(quad.transform) || !isInView(quad))
        return false;
    const SDL_Rect covered = pixelsIn((toPixels_ * quad.transform).around(quad.rect), stageClip_);
    if (SDL_RectEquals(&covered, &stageClip_) == SDL_FALSE) return false;
    if (const auto* solid = std::get_if<fill::Solid>(&quad.fill)) return solid->cornerRadius == 0;
    if (const auto* frame = std::get_if<fill::FilmFrame>(&quad.fill)) return pictureOf(*frame) != nullptr;
    const auto* image = std::get_if<fill::Image>(&quad.fill);
    const auto file = image != nullptr ? library_.await(image->picture) : nullptr;
    return file && file->isOpaque();
}

bool Painter::isInView(const Quad& quad) const {
    const engine::Transform transform = toPixels_ * quad.transform;
    const double area =
        (transform.xx * transform.yy - transform.xy * transform.yx) * quad.rect.width * quad.rect.height;
    // Rejects quads squeezed to nothing, and transforms with infinite or undefined numbers.
    // Mirrored quads have a negative area and pass.
    if (!std::isnormal(area) || SDL_RectEmpty(&clip()) == SDL_TRUE) return false;
    return overlap(transform.around(quad.rect), rectOf(clip()));
}

void Painter::draw(const Quad& quad) {
    if (!isInView(quad)) return;
    // Masks that ended at this depth lie beneath this quad, so they go down first. A quad out of
    // view has returned by now and doesn't break up a row of waiting masks.
    settleMasks();
    const auto* solid = std::get_if<fill::Solid>(&quad.fill);
    const Texture* texture = solid != nullptr ? nullptr : textureOf(quad);
    if (solid == nullptr && (texture == nullptr || !texture->handle)) return;

    const Form form = formFor(quad.blend);
    // The texture may hold only the part of the picture with something in it, so the quad shrinks
    // to match: if `lit` is the right half, a quad from 0 to 200 is drawn from 100 to 200.
    const Mesh mesh(solid != nullptr ? quad.rect : partOf(quad.rect, texture->lit),
                    solid != nullptr ? solid->cornerRadius : 0, toPixels_ * quad.transform,
                    tintOf(quad.colour, quad.colour.alpha, form), tintOf(quad.colour, 0, form));
    // Only where every pixel is fully covered does drawing without blending look the same; a soft
    // edge always needs it.
    const bool isOpaque = (solid != nullptr || texture->isOpaque) && quad.colour.alpha >= 1 && !mesh.hasSoftEdges;
    const SDL_BlendMode mode = isOpaque && quad.blend == Blend::Normal ? SDL_BLENDMODE_NONE : blendModeFor(quad.blend);
    SDL_Texture* handle = solid != nullptr ? nullptr : texture->handle.get();
    handle != nullptr ? SDL_SetTextureBlendMode(handle, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    mesh.draw(renderer_, handle);
}

void Painter::draw(const engine::BeginMask& begin) {
    // The clip starts empty and stays so if the mask's picture is missing, which hides everything
    // inside the mask.
    OpenMask mask{nullptr, {}, toPixels_ * begin.transform, {}};
    if (const auto file = library_.await(begin.mask)) {
        // Masks are centred on their origin: 200 pixels at density 2 reach from -50 to 50.
        const double width = 1.0 * file->area().width / file->density();
        const double height = 1.0 * file->area().height / file->density();
        mask.texture = &textures_.ofWhole(file, Form::Mask);
        mask.rect = {-width / 2, -height / 2, width, height};
        // A layer is later multiplied by the mask, so dim greys outside `lit` still count and the
        // whole picture is taken.
        const Rect open = blendsFreely_ ? mask.rect : partOf(mask.rect, mask.texture->lit);
        // This mask isn't on the stack yet, so `clip()` is the enclosing one, and a nested mask
        // can't show more than its parent.
        if (mask.texture->handle) mask.clip = pixelsIn(mask.toPixels.around(open), clip());
    }
    const auto overlaps = [&mask](const SDL_Rect& area) { return SDL_HasIntersection(&area, &mask.clip) == SDL_TRUE; };
    // Masks of the same depth share a layer. If this one overlaps an area still waiting there,
    // wiping the layer below would destroy it.
    if (masks_.size() < endedMasks_.size() && std::ranges::any_of(endedMasks_[masks_.size()], overlaps)) settleMasks();
    masks_.push_back(mask);
    if (blendsFreely_ && layers_.size() < masks_.size()) {
        layers_.emplace_back(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen_.x, screen_.y));
    }
    aim();
    // The layer still holds what earlier masks left, so it is made transparent where this one will
    // draw.
    if (blendsFreely_ && SDL_RectEmpty(&mask.clip) == SDL_FALSE) fillClip({});
}

void Painter::draw(const engine::EndMask& /*end*/) {
    // What ended within this mask is part of it.
    settleMasks();
    const OpenMask mask = masks_.back();
    // Only `clip()` changes here. SDL's target and clip remain those of the ended mask, so the
    // drawing below still lands in its layer.
    masks_.pop_back();
    if (!blendsFreely_ || SDL_RectEmpty(&mask.clip) == SDL_TRUE) return aim();

    // The layer is wiped beyond the mask's edges, multiplied by the mask, and put on what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const Rect& side : surroundings(mask.rect)) Mesh(side, 0, mask.toPixels, {}, {}).draw(renderer_, nullptr);
    SDL_Texture* stencil = mask.texture->handle.get();
    // Scales the layer's colour and alpha by the mask's alpha, as premultiplied pixels need: mid
    // grey halves both.
    SDL_SetTextureBlendMode(stencil, blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    Mesh(mask.rect, 0, mask.toPixels, untinted, untinted).draw(renderer_, stencil);

    if (endedMasks_.size() <= masks_.size()) endedMasks_.resize(masks_.size() + 1);
    // The target stays on the layer. The waiting area makes the next quad, EndMask or end of the
    // list call `settleMasks`, which aims again, and a new mask aims for itself.
    endedMasks_[masks_.size()].push_back(mask.clip);
}

const Texture* Painter::textureOf(const Quad& quad) {
    if (const auto* image = std::get_if<fill::Image>(&quad.fill)) {
        const auto file = library_.await(image->picture);
        // The width on the screen in pixels, from which `ofPart` decides how far to shrink the
        // part.
        const double width = quad.rect.width * std::hypot(quad.transform.xx, quad.transform.yx) * toPixels_.xx;
        return file ? &textures_.ofPart(file, image->part, width, formFor(quad.blend)) : nullptr;
    }
    if (const auto* frame = std::get_if<fill::FilmFrame>(&quad.fill)) {
        const auto picture = pictureOf(*frame);
        return picture ? &textures_.ofFilm(picture) : nullptr;
    }
    const auto& lettering = std::get<engine::Lettering>(quad.fill);
    // The quad's own scale is left out, so text that grows or shrinks in an animation keeps one
    // texture.
    const double em = lettering.size * toPixels_.xx * (blendsFreely_ ? textOversampling : 1);
    return &textures_.ofText(lettering, static_cast<int>(std::lround(em)), formFor(quad.blend));
}

Form Painter::formFor(Blend blend) const {
    // SDL's multiply doesn't weigh the source by its alpha, so colours must carry it even where
    // the other quads are straight.
    return blendsFreely_ || blend == Blend::Multiply ? Form::Premultiplied : Form::Straight;
}

SDL_BlendMode Painter::blendModeFor(Blend blend) const {
    if (blend == Blend::Multiply) return SDL_BLENDMODE_MUL;
    return blendsFreely_ ? premultipliedOver() : SDL_BLENDMODE_BLEND;
}

void Painter::fillClip(SDL_Color colour) {
    // Replaces what is there, alpha included, so an all-zero colour wipes to transparent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &clip());
}

void Painter::settleMasks() {
    if (masks_.size() >= endedMasks_.size() || endedMasks_[masks_.size()].empty()) return;
    aim();
    // Open masks use the layers below this index, so this is the one that masks begun at the
    // present depth drew into.
    SDL_Texture* layer = layers_[masks_.size()].get();
    SDL_SetTextureBlendMode(layer, premultipliedOver());
    // Emptying the list as it is read keeps an area from being put down twice.
    for (const SDL_Rect& area : std::exchange(endedMasks_[masks_.size()], {})) {
        SDL_RenderCopy(renderer_, layer, &area, &area);
    }
}

void Painter::aim() {
    if (blendsFreely_) SDL_SetRenderTarget(renderer_, masks_.empty() ? output_ : layers_[masks_.size() - 1].get());
    // Set after the target, because SDL changes the clip along with it.
    SDL_RenderSetClipRect(renderer_, &clip());
}

}  // namespace platform
