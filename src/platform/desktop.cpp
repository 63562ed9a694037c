/*
 * Builds the machine that the engine runs on and hands it out as ports. The constructor prepares
 * the process, then creates Parts, which owns the window, sound, files and media. The caller reads
 * pixels() to choose a stage, passes that stage to ports(), and then enters run(). Everything in
 * the ports refers into Parts, so it is valid only as long as the Desktop is.
 */
#include "platform/desktop.hpp"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "platform/sound/channel_speakers.hpp"
#include "platform/system/console_host.hpp"
#include "platform/system/document_folder.hpp"
#include "platform/system/files.hpp"
#include "platform/system/heap.hpp"
#include "platform/system/no_folder.hpp"
#include "platform/system/quiet.hpp"
#include "platform/window/game_loop.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* iconFile = "images/UI/AppIcon.png";
/// Leaves room for the window's frame.
constexpr double shareOfDisplay = 0.9;
constexpr SDL_Point smallestWindow{320, 180};

class DesktopHost : public ConsoleHost {
public:
    explicit DesktopHost(AssetTree& assets) : assets_(assets) {}

    void hint(engine::SystemHint hint) override {
        // Other hints have no effect here.
        if (hint != engine::SystemHint::PointingHandCursor) return;
        // The handle keeps the cursor alive, because SDL goes on using it after SDL_SetCursor.
        cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        SDL_SetCursor(cursor_.get());
    }

    void showSystemCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

    void openPage(const std::string& file) override {
        const auto path = assets_.find(file);
        if (path && SDL_OpenURL(fileUrl(*path).c_str()) != 0) report("cannot open " + file + ": " + SDL_GetError());
    }

private:
    AssetTree& assets_;
    Handle<SDL_Cursor, SDL_FreeCursor> cursor_;
};

engine::Size windowSize(const DesktopOptions& options) {
    // These values stand if SDL cannot give the bounds of the display.
    SDL_Rect display{0, 0, 1024, 768};
    if (options.isFullscreen) {
        SDL_GetDisplayBounds(0, &display);
        return {1.0 * display.w, 1.0 * display.h};
    }
    if (options.size) return *options.size;
    SDL_GetDisplayUsableBounds(0, &display);
    // A whole unit keeps both sides whole and the shape exactly 4:3. With 1366 by 728 usable, the
    // smaller of 341.5 and 242.67 is scaled to 218.4 and cut to 218, which gives 872 by 654.
    const double unit = std::floor(std::min(display.w / 4.0, display.h / 3.0) * shareOfDisplay);
    return {4 * unit, 3 * unit};
}

void setIcon(const Window& window, AssetTree& assets) {
    const auto file = assets.find(iconFile);
    if (!file) return;
    // Named as every other damaged asset is, instead of in the decoder's own words.
    const Handle<SDL_Surface, SDL_FreeSurface> icon([&file] {
        // Lives only as long as the load, so it is over before the damage is reported below.
        const Quiet quiet;
        return IMG_Load(file->c_str());
    }());
    if (!icon) return assets.reportDamaged(iconFile);
    SDL_SetWindowIcon(window.handle(), icon.get());
}

Window openWindow(const DesktopOptions& options, AssetTree& assets) {
    // Set before the window exists, because SDL reads the vsync hint when a renderer is created.
    // With the second hint, the click that focuses the window also reaches the game.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Starts hidden, so that it first appears with its minimum size and icon in place.
    Window window(options.name, windowSize(options),
                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                      (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window.handle(), smallestWindow.x, smallestWindow.y);
    setIcon(window, assets);
    SDL_StopTextInput();
    SDL_ShowWindow(window.handle());
    return window;
}

/// By convention an empty or relative value counts as unset, but SDL would take the first for the root folder and the
/// second for one in the current folder.
void forgetUnusableDataHome() {
    constexpr const char* name = "XDG_DATA_HOME";
    // An empty path is not absolute, so one test covers both cases.
    if (const char* value = std::getenv(name); value != nullptr && !fs::path(value).is_absolute()) unsetenv(name);
}

// A folder given in the options wins, then SDL's folder for the user. If neither is to be had the
// game still runs, after a report that nothing will be saved.
std::unique_ptr<engine::Documents> openDocuments(const DesktopOptions& options, engine::Host& host) {
    if (options.documents) return std::make_unique<DocumentFolder>(*options.documents);
    if (const Handle<char, SDL_free> folder(SDL_GetPrefPath("", options.name.c_str())); folder) {
        return std::make_unique<DocumentFolder>(folder.get());
    }
    host.report(std::string("there is no folder to save in, so nothing will be saved: ") + SDL_GetError());
    return std::make_unique<NoFolder>();
}

}  // namespace

// Members are built in the order of declaration, whatever the initializer list says, and end in
// reverse. So the console precedes the assets that report to it, video precedes the window, and
// the mixer outlives the speakers and the library that hold a pointer to it.
struct Desktop::Parts {
    explicit Parts(const DesktopOptions& options)
        : assets(options.assets, console),
          window(openWindow(options, assets)),
          documents(openDocuments(options, console)) {}

    std::jthread heapWarmer = warmHeap();
    ConsoleHost console;
    AssetTree assets;
    Video video{Video::Output::Display};
    Window window;
    std::unique_ptr<engine::Documents> documents;
    DesktopHost host{assets};
    std::unique_ptr<Mixer> mixer = Mixer::open();
    ChannelSpeakers speakers{assets, mixer.get()};
    MediaLibrary library{assets, MediaLibrary::Decoding::WhenOpened, mixer.get()};
};

Desktop::Desktop(const DesktopOptions& options) {
    recycleLargeBlocks();
    // Must precede Parts, where SDL_GetPrefPath reads the variable and a second thread starts;
    // changing the environment beside other threads is not safe.
    forgetUnusableDataHome();
    parts_ = std::make_unique<Parts>(options);
}

Desktop::~Desktop() = default;

engine::Size Desktop::pixels() const {
    return parts_->window.pixels();
}

engine::Ports Desktop::ports(const engine::StageConfig& stage) {
    // Comes before the library is handed out, because it decides which variant of each picture is
    // opened.
    parts_->library.setScreen(stage, pixels());
    return {parts_->library, parts_->speakers, *parts_->documents, parts_->host};
}

void Desktop::run(engine::Engine& engine) {
    GameLoop(engine, parts_->window, parts_->library, parts_->mixer.get()).run();
}

}  // namespace platform
