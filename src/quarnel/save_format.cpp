/*
 * Turns the game state and the settings into JSON text and back. Both directions walk the same key
 * lists, eachRoomValue() and eachSwitch(), so a key cannot be written under one name and read
 * under another. Encoding picks a written() overload by the value's type, and decoding picks a
 * read() overload likewise. The read() overloads change their target only for an acceptable value,
 * so a decoder first builds a struct of defaults and then lets the file override them. Settings
 * keys that are not switches travel through otherKeys as text.
 */
#include "quarnel/save_format.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace pindrel {

namespace {

using Json = nlohmann::json;
using Combination = decltype(RoomState::IntCrater::currentCombination);

// This dash takes three bytes in UTF-8, so the one-byte test in the dial reader rejects it and the
// dial keeps its blank default.
constexpr std::string_view blankDialText = "–";
constexpr int nominalIconSize = 64;
constexpr int deepestKeptValue = 200;

// Both ends are included.
struct Range {
    double least;
    double most;
};

/// Calls `visit(room, key, value)` for everything that the rooms remember, and passes a number's range as well.
void eachRoomValue(auto& rooms, const auto& visit) {
    // The rooms are const when saving and mutable when loading, which is why the parameter is a
    // template. The strings below are the file format: renaming one makes older saves fall back to
    // the default for that value.
    constexpr Range drawer{0, RoomState::IntHouse::drawerSteps};
    constexpr Range wheel{0, RoomState::IntCrater::fullHatchTurn};
    constexpr Range gear{0, 360};

    visit("int_house", "vizeruvoridGone", rooms.intHouse.vizeruvoridGone);
    visit("int_house", "recordPlaying", rooms.intHouse.recordPlaying);
    visit("int_house", "recordSideB", rooms.intHouse.recordSideB);
    visit("int_house", "drawerBottomPosition", rooms.intHouse.drawerBottomPosition, drawer);
    visit("int_house", "drawerMiddlePosition", rooms.intHouse.drawerMiddlePosition, drawer);
    visit("int_house", "drawerTopPosition", rooms.intHouse.drawerTopPosition, drawer);
    visit("int_house", "passageOpen", rooms.intHouse.passageOpen);

    visit("int_crater", "atTop", rooms.intCrater.atTop);
    visit("int_crater", "currentCombination", rooms.intCrater.currentCombination);
    visit("int_crater", "hatchRotation", rooms.intCrater.hatchRotation, wheel);
    visit("int_crater", "hatchOpen", rooms.intCrater.hatchOpen);

    visit("int_dog_cave", "lightsOn", rooms.intDogCave.lightsOn);
    visit("int_dog_cave", "prizeTaken", rooms.intDogCave.prizeTaken);
    visit("int_dog_cave", "mustacheTaken", rooms.intDogCave.mustacheTaken);

    visit("int_party_tree", "firstTime", rooms.intPartyTree.firstTime);

    visit("int_1902_cavern", "dialTaken", rooms.int1902Cavern.dialTaken);
    visit("int_1902_cavern", "vizeruvoridCrashed", rooms.int1902Cavern.vizeruvoridCrashed);
    visit("int_1902_cavern", "mushroomOpen", rooms.int1902Cavern.mushroomOpen);
    visit("int_1902_cavern", "remoteTaken", rooms.int1902Cavern.remoteTaken);
    visit("int_1902_cavern", "vedazozeroRepaired", rooms.int1902Cavern.vedazozeroRepaired);
    visit("int_1902_cavern", "vedazozeroActivated", rooms.int1902Cavern.vedazozeroActivated);
    visit("int_1902_cavern", "vedazozeroGone", rooms.int1902Cavern.vedazozeroGone);
    visit("int_1902_cavern", "wentBackToTheFuture", rooms.int1902Cavern.wentBackToTheFuture);

    visit("ext_house", "firstTime", rooms.extHouse.firstTime);
    visit("ext_house", "gumRipped", rooms.extHouse.gumRipped);
    visit("ext_house", "gumTaken", rooms.extHouse.gumTaken);
    visit("ext_house", "bootTaken", rooms.extHouse.bootTaken);
    visit("ext_house", "houseDestroyed", rooms.extHouse.houseDestroyed);

    visit("ext_crater", "firstTime", rooms.extCrater.firstTime);

    visit("ext_forest", "firstTime", rooms.extForest.firstTime);
    visit("ext_forest", "tpTaken", rooms.extForest.tpTaken);
    visit("ext_forest", "manualTaken", rooms.extForest.manualTaken);
    visit("ext_forest", "fallenCapsule", rooms.extForest.fallenCapsule);
    visit("ext_forest", "parachuteTaken", rooms.extForest.parachuteTaken);

    visit("ext_crat_pass", "passageOpen", rooms.extCratPass.passageOpen);

    visit("ext_party_tree", "firstTime", rooms.extPartyTree.firstTime);
    visit("ext_party_tree", "topLatchLoosed", rooms.extPartyTree.topLatchLoosed);
    visit("ext_party_tree", "bottomLatchLoosed", rooms.extPartyTree.bottomLatchLoosed);
    visit("ext_party_tree", "panelOpen", rooms.extPartyTree.panelOpen);
    visit("ext_party_tree", "gearOneRotation", rooms.extPartyTree.gearOneRotation, gear);
    visit("ext_party_tree", "gearTwoRotation", rooms.extPartyTree.gearTwoRotation, gear);
    visit("ext_party_tree", "fwElevatorRising", rooms.extPartyTree.fwElevatorRising);
    visit("ext_party_tree", "vizeruvoridArrived", rooms.extPartyTree.vizeruvoridArrived);
    visit("ext_party_tree", "giftElevatorRising", rooms.extPartyTree.giftElevatorRising);
    visit("ext_party_tree", "giftArrived", rooms.extPartyTree.giftArrived);
    visit("ext_party_tree", "giftOpen", rooms.extPartyTree.giftOpen);
    visit("ext_party_tree", "capsulesLanded", rooms.extPartyTree.capsulesLanded);
}

// These keys are written over the kept ones on encoding and taken out of them on decoding, so a
// new switch needs only its field and a line here.
void eachSwitch(auto& settings, const auto& visit) {
    visit("firstGame", settings.firstGame);
    visit("hasSeenAnniversaryCard", settings.hasSeenAnniversaryCard);
    visit("musicActive", settings.musicActive);
    visit("sfxActive", settings.sfxActive);
    visit("restoredMusic", settings.restoredMusic);
}

// Serves flags and numbers. Dials and items need the exact overloads below, which win over this
// template; without its own, an Item would be stored as its enum number.
Json written(const auto& value) {
    return value;
}

// Gives one string per dial, in order: 'A' followed by a blank becomes "A" and then the dash.
Json written(const Combination& dials) {
    Json symbols = Json::array();
    for (const char dial : dials) {
        symbols.push_back(dial == RoomState::IntCrater::blankDial ? std::string(blankDialText) : std::string(1, dial));
    }
    return symbols;
}

Json written(Item item) {
    // Two records have always held their size as text, and one a flag that nothing reads.
    const bool sizeAsText = item == Item::Parachute || item == Item::CuriousEnvelope;
    const Json size = sizeAsText ? Json(std::to_string(nominalIconSize)) : Json(nominalIconSize);
    // Only the label is read back. The picture and the sizes are written but have no effect on
    // loading.
    Json record{{"image", itemIcon(item)}, {"width", size}, {"height", size}, {"label", itemLabel(item)}};
    if (item == Item::CuriousEnvelope) record["tempInventory"] = false;
    return record;
}

// Parsed values are only ever looked at in place: copying or printing one recurses as deep as the file is nested.

const Json& member(const Json& object, const char* key) {
    // Static because it is returned by reference. Searching a null, or any value that is not an
    // object, finds nothing, so calls can be nested: if "roomState" is missing, the room and the
    // key below it come out null as well.
    static const Json absent;
    const auto found = object.find(key);
    return found != object.end() ? *found : absent;
}

// Checks the type first, because get() throws when the value is not a string.
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

// A value of the wrong type leaves the flag as the caller set it, which is how defaults survive.
// The other overloads keep the same rule.
void read(const Json& value, bool& flag) {
    if (value.is_boolean()) flag = value;
}

template <class Number>
void read(const Json& value, Number& number, Range range) {
    if (!value.is_number()) return;
    // Compared as a double before any conversion, so a huge number is refused by the range instead
    // of overflowing an int. For an int field 2.5 differs from its floor and is refused too; for a
    // double it passes if in range.
    const double stored = value;
    const bool fitsType = std::is_floating_point_v<Number> || stored == std::floor(stored);
    if (fitsType && stored >= range.least && stored <= range.most) number = static_cast<Number>(stored);
}

void read(const Json& value, Combination& dials) {
    // An array of the wrong length is ignored whole, while a bad symbol below costs only its own
    // dial: "Q" is taken, but "q" and "QR" leave that dial as it was.
    if (!value.is_array() || value.size() != dials.size()) return;
    for (std::size_t index = 0; index < dials.size(); ++index) {
        const std::string symbol = textOf(value[index]);
        if (symbol.size() == 1 && symbol[0] >= 'A' && symbol[0] <= 'Z') dials[index] = symbol[0];
    }
}

void read(const Json& value, std::vector<Item>& items) {
    if (!value.is_array()) return;
    for (const Json& record : value) {
        const auto item = itemLabelled(textOf(member(record, "label")));
        // Keeps the order of the file and the first of any duplicates, so an item cannot be held
        // twice.
        if (item && std::ranges::count(items, *item) == 0) items.push_back(*item);
    }
}

// Counts arrays and objects, not plain values: [[1]] is deeper than 1 level but not deeper than 2.
// The recursion stops when the levels run out, so the check itself stays shallow however deep the
// value is.
bool isNestedDeeperThan(const Json& value, int levels) {
    if (!value.is_structured()) return false;
    return levels == 0 || std::any_of(value.begin(), value.end(),
                                      [levels](const Json& inner) { return isNestedDeeperThan(inner, levels - 1); });
}

Json parse(std::string_view text) {
    // Text that is not JSON gives a discarded value instead of an exception. member() finds
    // nothing in it, so both decoders then return nothing.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

// The state must have a real room in currRoom. Any other scene is encoded without complaint, but
// decodeSave() will refuse the result.
std::string encodeSave(const GameState& state) {
    Json save{{"gameInProgress", state.gameInProgress},   {"currRoom", sceneName(state.currRoom)},
              {"pindrelMustache", state.pindrelMustache}, {"pindrelBowTie", state.pindrelBowTie},
              {"manualSpread", state.manualSpread},       {"currInventory", Json::array()}};
    for (const Item item : state.currInventory) save["currInventory"].push_back(written(item));
    Json& rooms = save["roomState"];
    // The trailing pack swallows the range that comes with a number; ranges are checked on loading
    // only. The room objects are created as their first key is assigned.
    eachRoomValue(state.roomState, [&](const char* room, const char* key, const auto& value, auto...) {
        rooms[room][key] = written(value);
    });
    return save.dump();
}

std::optional<GameState> decodeSave(std::string_view text) {
    const Json save = parse(text);
    // A save that names a room counts as a game in progress; the stored "gameInProgress" is not
    // consulted.
    GameState state{.gameInProgress = true, .currRoom = sceneNamed(textOf(member(save, "currRoom")))};
    if (!isRoom(state.currRoom)) return std::nullopt;
    read(member(save, "pindrelMustache"), state.pindrelMustache);
    read(member(save, "pindrelBowTie"), state.pindrelBowTie);
    read(member(save, "manualSpread"), state.manualSpread, {1, GameState::manualSpreads});
    read(member(save, "currInventory"), state.currInventory);
    // For a number the pack holds its range and selects the numeric read(). For flags and dials it
    // is empty and the type alone decides.
    eachRoomValue(state.roomState, [&](const char* room, const char* key, auto& value, auto... range) {
        read(member(member(member(save, "roomState"), room), key), value, range...);
    });
    return state;
}

std::string encodeSettings(const GameSettings& settings) {
    // otherKeys must be the text of a JSON object, as its default and decodeSettings() both
    // provide. The switches are set afterwards, so they replace any kept key of the same name.
    Json file = parse(settings.otherKeys);
    eachSwitch(settings, [&](const char* key, bool isOn) { file[key] = isOn; });
    return file.dump();
}

std::optional<GameSettings> decodeSettings(std::string_view text) {
    Json file = parse(text);
    // Passing this test also proves that the file is an object, which get_ref() below relies on. A
    // "firstGame" of the wrong type still passes, and the default is used.
    if (member(file, "firstGame").is_null()) return std::nullopt;

    // A file from before the anniversary edition lacks its two keys; a missing sound switch means off.
    GameSettings settings{.musicActive = false, .sfxActive = false};
    read(member(file, "firstGame"), settings.firstGame);
    // Stands in until the file's own key, if present, replaces it in the loop. So a file holding
    // only "firstGame": false yields false here, and one with true yields true.
    settings.hasSeenAnniversaryCard = settings.firstGame;
    eachSwitch(settings, [&](const char* key, bool& isOn) {
        read(member(file, key), isOn);
        // Removing each switch once it is read leaves only the unrelated keys for otherKeys.
        file.erase(key);
    });

    // Must come before dump(), which recurses into nested values and could exhaust the stack. A
    // top-level entry that is too deep is dropped whole, and the others are kept.
    std::erase_if(file.get_ref<Json::object_t&>(),
                  [](const auto& entry) { return isNestedDeeperThan(entry.second, deepestKeptValue); });
    settings.otherKeys = file.dump();
    return settings;
}

}  // namespace pindrel
