/*
 * Connects the engine's life cycle to the game: the start event sets up the device and opens the
 * first scene, and later events save progress or refresh the sound. On a desktop both steps of the
 * start are delayed, but their order is the same everywhere. Keys are listened to only on a device
 * with a cursor. The engine is declared before the game, so it is built first and destroyed last,
 * and the game can use it throughout.
 */
#include "app.hpp"

#include <cmath>

#include "scene_table.hpp"

namespace pindrel {

App::App(const Ports& ports, const DeviceInfo& device)
    : engine(ports, engineConfig(device)),
      game(engine, device, [this](Group& layer, SceneId id, const SceneParams& params) -> Scene& {
          // Uses the game that is still being built at this point, so it must not be called before
          // the constructor of the game is done.
          return makeScene(game, layer, id, params);
      }) {
    engine.lifeCycle.connect(game, [this](AppEvent event) { onLifeCycle(event); });
}

App::~App() {
    // The scenes belong to the engine but lean on the game, which goes first.
    engine.stage.freeze();
}

void App::onLifeCycle(AppEvent event) {
    const bool isAndroid = game.deviceInfo.platform == Platform::Android;
    // Comes ahead of the switch because each case there returns.
    if (isAndroid && (event == AppEvent::Resume || event == AppEvent::Resize)) {
        engine.ports.host.hint(SystemHint::LowProfileUi);
    }
    switch (event) {
        case AppEvent::Start: return start();
        case AppEvent::Suspend: return game.saveState();
        case AppEvent::Resume: return game.refreshAudio();
        case AppEvent::Exit: game.saveSettings(); return game.saveState();
        // Everything is freed as soon as it is out of use, so a memory warning finds nothing to collect.
        case AppEvent::MemoryWarning:
        case AppEvent::Resize: return;
    }
}

void App::start() {
    const Platform platform = game.deviceInfo.platform;
    if (platform != Platform::MacOs && platform != Platform::Win32) {
        setUpDevice();
        return openFirstScene();
    }
    // A desktop's window gets a moment to settle.
    engine.ports.host.showSystemCursor(false);
    // The bars and the cursor have to be in place before the scene opens, so this delay must stay
    // the shorter of the two.
    game.after(1000ms, [this] { setUpDevice(); });
    game.after(1066ms, [this] { openFirstScene(); });
}

void App::setUpDevice() {
    addBars();
    Host& host = engine.ports.host;
    switch (game.deviceInfo.platform) {
        case Platform::Ios:
            host.hint(SystemHint::HideStatusBar);
            host.hint(SystemHint::DeferEdgeGestures);
            break;
        case Platform::Android: host.hint(SystemHint::LowProfileUi); break;
        case Platform::MacOs:
        case Platform::Win32: host.hint(SystemHint::PointingHandCursor); break;
        case Platform::TvOs: break;
    }
    // Beyond this point come the cursor and the keys, so a device without a cursor gets neither
    // Escape nor Tab.
    if (!game.deviceInfo.hasCursor) return;
    game.cursor.followMouse(engine);
    engine.keys.connect(game, [this](const KeyEvent& key) { onKey(key); });
}

void App::addBars() {
    constexpr double stageRatio = 1.78;
    constexpr double tallEnough = 10000;
    const DeviceInfo& device = game.deviceInfo;
    // The two tests leave a ratio of exactly 1.78 without bars. A 16:9 screen, at about 1.777,
    // falls just below it and gets the upper and lower bars if it counts as wide.
    if (device.aspectRatio > stageRatio) {
        // The whole excess, rounded to an even number: 343 gives 2 x round(171.5) = 344. Each side
        // gets a bar of that full width.
        const double width = 2 * std::round((device.displayWidth - game.stageWidth) / 2);
        engine.stage.addRect({-width, 0, width, game.stageHeight}, black);
        // Starts half a unit inside the stage, so that no gap shows along the edge.
        engine.stage.addRect({game.stageWidth - 0.5, 0, width, game.stageHeight}, black);
    } else if (device.wideAspect && device.aspectRatio < stageRatio) {
        engine.stage.addRect({0, -tallEnough, game.stageWidth, tallEnough}, black);
        engine.stage.addRect({0, game.stageHeight, game.stageWidth, tallEnough}, black);
    }
}

void App::openFirstScene() {
    game.disableTouch();
    game.gotoScene(SceneId::OpeningSlides);
}

void App::onKey(const KeyEvent& key) {
    if (key.releases(Key::Escape)) {
        const Wait confirmed = game.confirm(game, applicationName, "Quit game? Your progress will be saved.");
        // The exit hangs on the answer: asking alone ends nothing, and the game goes on behind the
        // question.
        game.when(confirmed, [this] { engine.requestExit(); });
    }
    // The inventory opens only from a room, while the player has control and neither an item nor
    // the inventory itself is already on top.
    const bool mayOpenInventory = isRoom(game.currentScene()) && game.playerControl() && !game.itemOverlay &&
                                  game.currentOverlay() != SceneId::Inventory;
    if (key.releases(Key::Tab) && mayOpenInventory) {
        game.disableTouch();
        game.showInventory();
    }
}

}  // namespace pindrel
