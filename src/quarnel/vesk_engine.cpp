/*
 * Carries out what the scenes ask of the shared engine, from touch and scene changes to sound,
 * inventory and saves. Touch rests on a flag and a running count of how often it was turned off,
 * so that one animation can tell whether another has taken over. A fade-out keeps its cover in
 * leavingCover_, and while that is set, touch stays off and further calls of fadeOut do nothing.
 */
#include "quarnel/vesk_engine.hpp"

#include <algorithm>

#include "quarnel/save_format.hpp"

namespace pindrel {

namespace {

/// How long the screen stays black on either side of a change of scene.
constexpr Ms blackHold = 100ms;
constexpr Ms autoSavePeriod = 5min;
constexpr double swipeStartMargin = 175;
constexpr double swipeLength = 80;

}  // namespace

std::string Music::file(bool restored) const {
    return "audio/music/" + std::string(stem) + (restored ? "_Restored.mp3" : "_Original.mp3");
}

VeskEngine::VeskEngine(Engine& core, const DeviceInfo& device, SceneMaker makeScene)
    : Owner(core.context.scheduler), engine(core), deviceInfo(device), makeScene_(std::move(makeScene)) {}

// Touch

void VeskEngine::allowTouch() {
    if (leavingCover_) return;
    playerControl_ = true;
    cursor.showCursor();
}

TouchLock VeskEngine::disableTouch() {
    playerControl_ = false;
    cursor.hideCursor();
    return TouchLock{++touchLocks_};
}

void VeskEngine::allowTouch(TouchLock lock) {
    // If a slide holds lock 4 and a cut-scene then takes lock 5, the end of the slide changes
    // nothing, because 4 is no longer the latest.
    if (lock == lastTouchLock()) allowTouch();
}

void VeskEngine::onDrag(Node& node, std::function<void(const Touch&)> handler, Condition guard) {
    node.onTouch = [this, &node, handler = std::move(handler), guard = std::move(guard)](const Touch& touch) {
        // Returns true even when touch is off, so that nothing beneath receives it. A touch that
        // began in that time gained no focus here, so its later steps are ignored as well.
        if (!playerControl_ || (guard && !guard())) return true;
        if (touch.began()) setFocus(node);
        if (isFocus(node)) handler(touch);
        return true;
    };
}

void VeskEngine::onTap(Node& node, Callback action, Condition guard) {
    const auto actOnRelease = [action = std::move(action)](const Touch& touch) {
        if (touch.ended()) action();
    };
    onDrag(node, actOnRelease, std::move(guard));
}

void VeskEngine::passTouchesUnless(Node& node, Condition condition) {
    // Wraps the handler that the node has now, so it must come after onDrag or onTap; either of
    // them would replace the wrapper, condition and all.
    node.onTouch = [handler = node.onTouch, condition = std::move(condition)](const Touch& touch) {
        return condition() && handler(touch);
    };
}

void VeskEngine::swallowTouches(Node& node) {
    node.onTouch = [](const Touch&) { return true; };
}

void VeskEngine::stopListening(Node& node) {
    node.onTouch = nullptr;
    node.onHover = nullptr;
}

void VeskEngine::hover(Node& node, const Hover& flags) {
    node.onHover = [this, flags](HoverPhase phase) { onMouseHover(flags, phase); };
}

void VeskEngine::onMouseHover(const Hover& flags, HoverPhase phase) {
    if (flags.onlyWhile && !flags.onlyWhile()) return;
    if (!flags.debugHover.empty()) engine.ports.host.print(std::string(flags.debugHover));
    if (cursor.isPrimaryButtonDown) return;
    if (!playerControl_ || phase == HoverPhase::Ended) return cursor.setShape(CursorShape::Walk);
    // With the inventory open, its own flag alone decides, whatever else is up. A node out of
    // reach leaves the shape as it was.
    const bool isWithinReach =
        inventoryOpen ? flags.showHoverWhenInventoryOpen : !fullScreenOverlay() || flags.showHoverWhenOverlayPresent;
    if (isWithinReach) cursor.setShape(flags.cursor);
}

// Scenes

SceneRequest VeskEngine::request(SceneId id, const SceneParams& params) const {
    return {std::string(sceneName(id)),
            [this, id, params](Group& layer) -> Scene& { return makeScene_(layer, id, params); }};
}

void VeskEngine::gotoScene(SceneId id, const SceneParams& params) {
    engine.director.gotoScene(request(id, params));
}

void VeskEngine::showOverlay(SceneId id, const SceneParams& params) {
    SceneRequest overlay = request(id, params);
    overlay.crossFade = overlayFade;
    overlay.isModal = true;
    engine.director.showOverlay(overlay);
}

// The cover is put on the stage and not in a scene, so it stays in place while the scene beneath
// it changes.
Rectangle& VeskEngine::addFadeCover(double alpha) {
    Rectangle& cover = engine.stage.addRect({0, 0, fullStage.width, fullStage.height}, black);
    cover.alpha = alpha;
    return cover;
}

void VeskEngine::fadeIn(Ms length) {
    disableTouch();
    Rectangle& cover = addFadeCover(1);
    cover.when(cover.to({.alpha = 0}, length, Ease::Linear, blackHold), [&cover] { cover.remove(); });
}

void VeskEngine::fadeOut(SceneId destination, Ms length) {
    if (!leavingCover_) leaving_ = leaveBehind(addFadeCover(0), destination, length);
}

Script VeskEngine::leaveBehind(Rectangle& cover, SceneId destination, Ms length) {
    leavingCover_ = cover;
    disableTouch();
    audio.fadeOutAll(length);
    co_await cover.to({.alpha = 1}, length);
    co_await after(blackHold);
    gotoScene(destination);
    // From here the new scene can allow touch and start a fade-out of its own. The cover stays up
    // for one more frame.
    leavingCover_ = {};
    co_await after(frameTime);
    cover.remove();
}

Wait VeskEngine::confirm(Owner& asker, std::string_view title, std::string_view message) {
    constexpr int okButton = 2;
    Host& host = engine.ports.host;
    if (deviceInfo.hasCursor) host.showSystemCursor(true);
    // The drawn cursor gets no mouse events while the alert is up, and would be left behind in view.
    cursor.alpha = 0;
    Wait answer = asker.openWait();
    engine.alerts.show(asker, {std::string(title), std::string(message), {"Cancel", "OK"}},
                       [answer](int button) { button == okButton ? answer.finish() : answer.cancel(); });
    // This wait belongs to the engine and not to the asker, so the cursor comes back even if the
    // asker is gone by then.
    when(until([this] { return engine.alerts.current() == nullptr; }), [this, &host] {
        if (deviceInfo.hasCursor) host.showSystemCursor(false);
        cursor.alpha = 1;
    });
    return answer;
}

// Sound

void VeskEngine::refreshAudio() {
    for (int number = 1; number <= channelCount; ++number) refreshAudio(Channel{number});
}

void VeskEngine::refreshAudio(Channel channel) {
    // A channel that is switched off is set to volume 0 and not stopped, so it plays on unheard.
    if (channel == musicChannel) return audio.setVolume(channel, gameSettings.musicActive ? veskMusicVolume : 0);
    const double level = channel == ambienceChannel ? veskAmbienceVolume : veskSFXVolume;
    audio.setVolume(channel, gameSettings.sfxActive ? level : 0);
}

void VeskEngine::playRoomMusic(const std::string& file, Ms fadeIn, Ms from) {
    audio.play(musicChannel, file, {.loops = loopForever, .fadeIn = fadeIn, .from = from});
}

void VeskEngine::setAndPlayRoomMusic(Music music, Ms fadeIn, Ms from) {
    setRoomMusic(music);
    playRoomMusic(chosenRecording(music), fadeIn, from);
}

void VeskEngine::swapMusic() {
    gameSettings.restoredMusic = !gameSettings.restoredMusic;
    if (currentScene() == SceneId::MainMenu) return;
    audio.stop(musicChannel);
    if (roomMusic_) playRoomMusic(chosenRecording(*roomMusic_), 0ms);
}

// The inventory

int VeskEngine::invFindIndex(Item item) const {
    const auto found = std::ranges::find(veskInventory, item);
    return found != veskInventory.end() ? static_cast<int>(found - veskInventory.begin()) + 1 : -1;
}

void VeskEngine::invAddItem(Item item, Arrival arrival, std::optional<int> position) {
    if (!carries(item)) {
        // Positions count from 1 and must lie between 1 and the size plus 1: with two items
        // carried, 1 puts the new one first and 3 puts it last.
        veskInventory.insert(position ? veskInventory.begin() + (*position - 1) : veskInventory.end(), item);
    }
    if (arrival == Arrival::Animated) showInventory(item);
}

void VeskEngine::showInventory(std::optional<Item> arriving) {
    engine.director.showOverlay(request(SceneId::Inventory, {.arrivingItem = arriving, .askedUnder = lastTouchLock()}));
}

void VeskEngine::dismissInventory() {
    if (currentOverlay() == SceneId::Inventory) hideOverlay();
}

void VeskEngine::openInventory(const Touch& touch, const Node& holder) {
    // On a stage 1024 wide the swipe must start right of x = 849 and have gone more than 80 to the
    // left.
    if (stageWidth - touch.start.x >= swipeStartMargin || -touch.travel().x <= swipeLength) return;
    releaseFocus(holder);
    if (currentOverlay() == SceneId::None) showInventory();
}

// Files

void VeskEngine::loadVeskFiles() {
    gameSettings = files_.loadSettings();
    // Assigned in place, so the references roomState and veskInventory go on pointing into it.
    gameState = files_.loadGame();
    filesLoaded_ = true;
}

void VeskEngine::saveSettings() {
    // Before the files are loaded these are only the defaults, and writing them would wipe out the
    // player's choices.
    if (filesLoaded_) files_.saveFile(settingsFileName, encodeSettings(gameSettings));
}

void VeskEngine::saveState() {
    if (!isRoom(currentScene()) || isRestarting_ || roomState.int1902Cavern.wentBackToTheFuture) return;
    gameState.currRoom = currentScene();
    files_.saveFile(saveFileName, encodeSave(gameState));
}

void VeskEngine::startAutoSave() {
    stopAutoSave();
    // Cleared before the first save, which would otherwise write nothing.
    isRestarting_ = false;
    saveState();
    autoSave_ = every(autoSavePeriod, [this] { saveState(); });
}

void VeskEngine::resetGame() {
    gameState = {};
    musicSeekTime = {};
    files_.deleteGame();
    if (!isRoom(currentScene())) return;

    // Whatever the room was in the middle of would go on writing into the fresh state.
    isRestarting_ = true;
    stopAutoSave();
    engine.director.scene()->freeze();
    if (Scene* overlay = engine.director.overlay()) overlay->freeze();
    // A fade-out under way is cut off and its cover taken over at its present alpha, so the screen
    // does not jump. fadeOut would ignore the call while that cover is set.
    if (leavingCover_) {
        leaving_.cancel();
        leavingCover_->cancelAll();
    }
    leaving_ = leaveBehind(leavingCover_ ? *leavingCover_ : addFadeCover(0), SceneId::MainMenu, defaultFade);
}

}  // namespace pindrel
