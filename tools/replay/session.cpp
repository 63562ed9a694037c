/*
 * Drives a headless run of the game and turns its condition into JSON. The constructor builds the
 * machine and ports, then `launch` puts an `App` on them and sends the start event; after that,
 * time advances through `step`. `isSettled` and `state` read the live game through `app_`. Since
 * `launch` replaces that object, a reference obtained from `game()` must not be kept across it.
 */
#include "replay/session.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "quarnel/save_format.hpp"

namespace replay {

using namespace pindrel;
using Json = nlohmann::json;

namespace {

Json nameOrNull(SceneId id) {
    return id == SceneId::None ? Json() : Json(sceneName(id));
}

Json describe(const Hero* hero) {
    // Empty braces give a null Json, not an empty object, so a missing hero shows as null.
    if (hero == nullptr) return {};
    return {{"noseX", hero->getX()},
            {"y", hero->y},
            {"facing", hero->facing() == Facing::Left ? "left" : "right"},
            {"isMoving", hero->isMoving()},
            {"isIdle", hero->isIdle()},
            {"inMoonBoot", hero->inMoonBoot()},
            {"inParaboot", hero->inParaboot()}};
}

Json describe(const Camera* camera) {
    if (camera == nullptr) return {};
    return {{"currXOffset", camera->currXOffset()},
            {"currYOffset", camera->currYOffset()},
            {"isMoving", camera->isMoving()}};
}

Json describe(const Cursor& cursor) {
    // Indexed by the numeric value of the shape, so the names must stay in the order of the
    // enumerators, and a new shape needs its name at the matching position.
    constexpr const char* shapes[] = {"walk",         "hover",     "drag",       "horizontalDrag",
                                      "verticalDrag", "leftArrow", "rightArrow", "upArrow"};
    return cursor.isVisible && !cursor.children().empty() ? Json(shapes[static_cast<int>(cursor.shape())]) : Json();
}

}  // namespace

// Members initialise in the order the class declares them: `device_` reads `setup`, `machine_`
// needs `device_.stage`, and `ports_` may come from `machine_`. Reordering the declarations would
// break this chain. `chosen` has been moved from, so the later initialisers read `setup`.
Session::Session(Setup chosen, std::optional<Ports> ports)
    : setup(std::move(chosen)),
      device_(setup.platform, setup.pixels),
      machine_(setup.assets, setup.documents, setup.pixels, device_.stage),
      ports_(ports.value_or(machine_.ports())) {
    launch();
}

void Session::launch() {
    // Destroys the old game first; assignment alone would construct the new one while the old
    // still held the same ports.
    app_.reset();
    app_ = std::make_unique<App>(ports_, device_);
    send(AppEvent::Start);
}

void Session::step() const {
    app_->engine.step();
    if (afterFrame) afterFrame();
}

bool Session::isSettled() const {
    const Game& now = game();
    // A missing player or camera counts as standing still.
    return now.playerControl() && !(now.player && now.player->isMoving()) && !(now.camera && now.camera->isMoving());
}

Json Session::state() const {
    const Game& now = game();
    const Alert* alert = now.engine.alerts.current();
    // The encoders return text, so `roomState` and `settings` are parsed again to nest as JSON
    // values instead of quoted strings. `inventory` starts as an array so that having no items
    // gives [] and not a missing key.
    Json state{{"timeMs", std::lround(now.engine.now().count())},
               {"scene", nameOrNull(now.currentScene())},
               {"overlay", nameOrNull(now.currentOverlay())},
               {"alert", alert != nullptr ? Json(alert->title) : Json()},
               {"playerControl", now.playerControl()},
               {"inventoryOpen", now.inventoryOpen},
               {"fullScreenOverlay", now.fullScreenOverlay()},
               {"cursor", describe(now.cursor)},
               {"hero", describe(now.player.get())},
               {"camera", describe(now.camera.get())},
               {"inventory", Json::array()},
               {"pindrelMustache", now.gameState.pindrelMustache},
               {"pindrelBowTie", now.gameState.pindrelBowTie},
               {"manualSpread", now.gameState.manualSpread},
               {"roomState", std::move(Json::parse(encodeSave(now.gameState))["roomState"])},
               {"settings", Json::parse(encodeSettings(now.gameSettings))},
               {"hasExited", now.engine.hasExited()}};
    for (const Item item : now.veskInventory) state["inventory"].push_back(itemLabel(item));
    // Channels count from 1 but arrays from 0, so channel 1 lands at index 0. The first
    // `push_back` turns the absent entry into an array.
    for (int number = 1; number <= channelCount; ++number) {
        const auto file = now.audio.file(Channel{number});
        state["channels"].push_back(file ? Json(*file) : Json());
        state["volumes"].push_back(now.audio.volume(Channel{number}));
    }
    return state;
}

}  // namespace replay
