/*
 * Runs the engine's ports without a display: the host records what it is asked to do, the speakers
 * and films get no mixer, and pictures are decoded when painted. The first screenshot creates an
 * in-memory window and painter, which later ones reuse. The recorded problems, pages and cursor
 * state can be read back at any time.
 */
#include "platform/headless.hpp"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/painting/painter.hpp"
#include "platform/sound/channel_speakers.hpp"
#include "platform/system/console_host.hpp"
#include "platform/system/document_folder.hpp"
#include "platform/window/window.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Notes what a real host would do.
struct NotingHost : ConsoleHost {
    // The asset tree reports to this very object, so its problems end up in the list too.
    explicit NotingHost(fs::path root) : assets(std::move(root), *this) {}

    AssetTree assets;
    std::vector<std::string> problems;
    std::vector<std::string> openedPages;
    bool isCursorShown = true;

    void showSystemCursor(bool shown) override { isCursorShown = shown; }
    void openPage(const std::string& file) override {
        // A page that the asset tree does not find is not recorded.
        if (assets.find(file)) openedPages.push_back(file);
    }
    void report(const std::string& problem) override {
        problems.push_back(problem);
        ConsoleHost::report(problem);
    }
};

/// A window that exists only in memory.
struct Easel {
    // Video is declared first, so it is running before the window is created and ends after it.
    Easel(engine::Size pixels, MediaLibrary& library)
        : window("", pixels, SDL_WINDOW_HIDDEN), painter(window.renderer(), library) {}

    Video video{Video::Output::Memory};
    Window window;
    Painter painter;
};

}  // namespace

struct Headless::Parts {
    NotingHost host;
    DocumentFolder documents;
    engine::Size pixels;
    engine::StageConfig stage;
    MediaLibrary library{host.assets, MediaLibrary::Decoding::WhenPainted, nullptr};
    ChannelSpeakers speakers{host.assets, nullptr};
    // Stays empty until a screenshot is taken, so a run without one never starts video. Being
    // last, it goes before the library that its painter uses.
    std::optional<Easel> easel;
};

// The host is built in place inside Parts, not moved there, so the reference that it gave its
// asset tree stays good.
Headless::Headless(fs::path assets, fs::path documents, engine::Size pixels, const engine::StageConfig& stage)
    : parts_(new Parts{NotingHost(std::move(assets)), DocumentFolder(std::move(documents)), pixels, stage}) {
    parts_->library.setScreen(stage, pixels);
}

Headless::~Headless() = default;

engine::Ports Headless::ports() {
    return {parts_->library, parts_->speakers, parts_->documents, parts_->host};
}

void Headless::screenshot(const engine::DrawList& list, const fs::path& png) {
    Easel& easel = parts_->easel ? *parts_->easel : parts_->easel.emplace(parts_->pixels, parts_->library);
    easel.painter.paint(list, parts_->stage);

    // The picture takes the window's actual size in pixels.
    const auto [width, height] = easel.window.pixels();
    const Handle<SDL_Surface, SDL_FreeSurface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 0, SDL_PIXELFORMAT_RGB24));
    // The steps run in order and stop at the first failure. SDL_image keeps its errors where SDL
    // does, so SDL_GetError() fits each of them.
    if (!shot ||
        SDL_RenderReadPixels(easel.window.renderer(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), png.c_str()) != 0) {
        throw std::runtime_error("cannot write " + png.string() + ": " + SDL_GetError());
    }
}

const std::vector<std::string>& Headless::problems() const {
    return parts_->host.problems;
}

const std::vector<std::string>& Headless::openedPages() const {
    return parts_->host.openedPages;
}

bool Headless::isSystemCursorShown() const {
    return parts_->host.isCursorShown;
}

}  // namespace platform
