#pragma once

#include "quarnel/channels.hpp"
#include "quarnel/cursor.hpp"
#include "quarnel/device_info.hpp"
#include "quarnel/file_ops.hpp"

namespace pindrel {

inline constexpr const char* mediumFont = "Montserrat-Medium.ttf";
inline constexpr double overlayAlpha = 0.6;
inline constexpr Ms overlayFade = 300ms;
inline constexpr Ms defaultFade = 750ms;
inline constexpr Ms musicFadeIn = 5000ms;

using Condition = std::function<bool()>;

/// Marks one turning-off of touch.
enum class TouchLock {};

struct SceneParams {
    bool isNewGame = false;
    std::optional<Item> arrivingItem;  ///< For the inventory: the item whose arrival it shows.
    TouchLock askedUnder{};            ///< For the inventory: the lock that it is to lift once it has slid in.
};

/// Adds the scene that an id stands for to a group.
using SceneMaker = std::function<Scene&(Group&, SceneId, const SceneParams&)>;

/// How the drawn cursor answers a node.
struct Hover {
    CursorShape cursor = CursorShape::Hover;
    bool showHoverWhenOverlayPresent = false;
    bool showHoverWhenInventoryOpen = false;
    Condition onlyWhile;
    std::string_view debugHover;  ///< Printed on every hover event.
};

/// Something in a room on which an inventory item can be dropped. It counts while its node exists and `isReady` holds.
struct DropZone {
    Ref<Node> area;
    Callback receive;
    Condition isReady = [] { return true; };
};

struct DropZones {
    DropZone vedazozero;
    DropZone panelTopLatch;
    DropZone panelBottomLatch;
};

/// A piece of music, which exists in two recordings.
struct Music {
    std::string_view stem;  ///< Such as "Ext_Crater".

    [[nodiscard]] std::string file(bool restored) const;
};

enum class Arrival { Silent, Animated };

/// The state and the operations that every scene shares: who has the touch, what is carried, how one scene gives way
/// to the next, what is heard and what is saved. There is one for each running game.
class VeskEngine : public Owner {
public:
    VeskEngine(Engine& core, const DeviceInfo& device, SceneMaker makeScene);

    Engine& engine;
    Channels& audio = engine.audio;
    const DeviceInfo deviceInfo;
    const double stageWidth = deviceInfo.stage.size.width;
    const double stageHeight = deviceInfo.stage.size.height;
    const Point stageCentre{stageWidth / 2, stageHeight / 2};
    Cursor& cursor = engine.stage.add<Cursor>(engine.context);

    GameSettings gameSettings;
    GameState gameState;
    RoomState& roomState = gameState.roomState;
    std::vector<Item>& veskInventory = gameState.currInventory;
    /// How far into its side the record is, handed between the house and the dog cave.
    Ms musicSeekTime{};
    DropZones itemDropZones;

    bool inventoryOpen = false;
    bool itemOverlay = false;
    bool overlaySceneShown = false;
    bool panelShown = false;
    [[nodiscard]] bool fullScreenOverlay() const { return overlaySceneShown || panelShown; }

    // Touch

    [[nodiscard]] bool playerControl() const { return playerControl_; }
    /// Has no effect once `fadeOut` has begun.
    void allowTouch();
    TouchLock disableTouch();
    /// Allows touch only if nothing else has turned it off since `lock`. See also TouchPause.
    void allowTouch(TouchLock lock);
    [[nodiscard]] TouchLock lastTouchLock() const { return TouchLock{touchLocks_}; }

    void setFocus(Node& node) { engine.pointer.setFocus(node); }
    void releaseFocus(const Node& node) { engine.pointer.releaseFocus(node); }
    void dropFocus() { engine.pointer.dropFocus(); }
    [[nodiscard]] bool isFocus(const Node& node) const { return engine.pointer.hasFocus(node); }

    /// Makes a node swallow every touch, and passes on each step of one that began on it, as long as touch is allowed
    /// and `guard` holds. Releasing the focus ends the gesture early.
    void onDrag(Node& node, std::function<void(const Touch&)> handler, Condition guard = {});
    /// The same, for the lifting of the finger alone.
    void onTap(Node& node, Callback action, Condition guard = {});
    /// Makes a node's present handler decline touches, so that they go on to the floor, while `condition` fails.
    static void passTouchesUnless(Node& node, Condition condition);
    static void swallowTouches(Node& node);
    static void stopListening(Node& node);
    /// Gives a node hover feedback; clear its `onHover` to end that.
    void hover(Node& node, const Hover& flags = {});

    // Timers that end with the room

    Wait veskTimer(Ms delay) { return trackedTimers_.after(delay); }
    void veskTimerCleanup() { trackedTimers_.cancelAll(); }

    // Scenes

    [[nodiscard]] SceneId currentScene() const { return sceneNamed(engine.director.sceneName()); }
    [[nodiscard]] SceneId previousScene() const { return sceneNamed(engine.director.previousSceneName()); }
    [[nodiscard]] SceneId currentOverlay() const { return sceneNamed(engine.director.overlayName()); }
    /// What the names of close-ups have inserted in 1902, where everything is black and white.
    [[nodiscard]] std::string eraTag() const { return currentScene() == SceneId::Int1902Cavern ? "_B&W" : ""; }
    void gotoScene(SceneId id, const SceneParams& params = {});
    /// Modal, with the usual cross-fade.
    void showOverlay(SceneId id, const SceneParams& params = {});
    void hideOverlay(Ms crossFade = {}) { engine.director.hideOverlay(crossFade); }
    /// Clears a black cover, and leaves touch disabled.
    void fadeIn(Ms length = defaultFade);
    /// Fades to black and silence, then goes to the scene. Ignored while another is under way.
    void fadeOut(SceneId destination, Ms length = defaultFade);
    /// Asks with the buttons "Cancel" and "OK". The result is done on "OK", and dropped otherwise.
    Wait confirm(Owner& asker, std::string_view title, std::string_view message);

    // Sound

    /// Sets every channel's volume from the settings.
    void refreshAudio();
    void refreshAudio(Channel channel);
    /// The file of the recording that the settings choose.
    [[nodiscard]] std::string chosenRecording(Music music) const { return music.file(gameSettings.restoredMusic); }
    void playRoomMusic(const std::string& file, Ms fadeIn = musicFadeIn, Ms from = {});
    /// Remembers what `swapMusic` switches between.
    void setRoomMusic(std::optional<Music> music) { roomMusic_ = music; }
    void setAndPlayRoomMusic(Music music, Ms fadeIn = musicFadeIn, Ms from = {});
    void swapMusic();

    // The inventory

    /// Counted from 1; -1 if the item is not carried.
    [[nodiscard]] int invFindIndex(Item item) const;
    [[nodiscard]] bool carries(Item item) const { return invFindIndex(item) != -1; }
    /// The item is in the list at once, so that a flag set beside this call is never saved without it. An animated
    /// arrival opens the inventory, which allows touch when it is over.
    void invAddItem(Item item, Arrival arrival, std::optional<int> position = std::nullopt);
    void invRemoveItem(Item item) { std::erase(veskInventory, item); }
    void showInventory(std::optional<Item> arriving = std::nullopt);
    /// Ends an inventory that was slid away and left up.
    void dismissInventory();
    /// Shows the inventory if `touch` has become a swipe from the right edge, and takes it away from `holder`.
    void openInventory(const Touch& touch, const Node& holder);

    // Files

    void loadVeskFiles();
    void saveSettings();
    /// Writes only in a room, and not during the ending or a restart.
    void saveState();
    void startAutoSave();
    void stopAutoSave() { autoSave_.cancel(); }
    /// Forgets the game and deletes its save. A room stops dead and fades to the menu.
    void resetGame();

private:
    [[nodiscard]] SceneRequest request(SceneId id, const SceneParams& params) const;
    Rectangle& addFadeCover(double alpha);
    Script leaveBehind(Rectangle& cover, SceneId destination, Ms length);
    void onMouseHover(const Hover& flags, HoverPhase phase);

    SceneMaker makeScene_;
    FileOps files_{engine.ports};
    Owner trackedTimers_{scheduler()};
    bool playerControl_ = false;
    int touchLocks_ = 0;
    /// The cover of a fade-out under way.
    Ref<Rectangle> leavingCover_;
    Wait leaving_;
    std::optional<Music> roomMusic_;
    bool filesLoaded_ = false;
    bool isRestarting_ = false;
    Wait autoSave_;
};

}  // namespace pindrel
