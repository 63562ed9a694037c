/*
 * Tests how saves and settings are encoded, decoded and kept in files, down to a failure in the
 * middle of a write. FileOps works here on a folder in memory whose changes can be made to fail by
 * number, and its reports land in host.problems, so a test can hold the files left behind against
 * what was said. The format tests call the encoders and decoders directly and compare whole states
 * by their encoded text. The Saving tests play scripts instead and look at what a session leaves
 * in its folder.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "quarnel/save_format.hpp"
#include "support/fake_ports.hpp"
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::SizeIs;

/// A folder in memory on which the N-th change fails, and with `isCrash` every later one too. A failing write leaves
/// half of the file behind.
struct FlakyDocuments : Documents {
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    // Number of the change that fails, counted from 0. A negative one lets all of them work.
    int failingOperation = -1;
    bool isCrash = false;
    // Counts writes, renames and removals, failed ones included. Reads and lookups don't count.
    int operations = 0;

    bool works() {
        const int number = operations++;
        // With failingOperation 2, changes 0 and 1 work and 2 fails. Change 3 works again, unless
        // isCrash is set.
        return failingOperation < 0 || number < failingOperation || (number > failingOperation && !isCrash);
    }
    bool exists(const std::string& name) override { return files.contains(name); }
    bool canRead(const std::string& name) override { return exists(name) && !unreadable.contains(name); }
    std::optional<std::string> read(const std::string& name, std::size_t mostBytes) override {
        // A file longer than mostBytes gives nothing, just as a missing one does. canRead() has to
        // come first, since files[name] would add an empty file for an unknown name.
        return canRead(name) && files[name].size() <= mostBytes ? std::optional(files[name]) : std::nullopt;
    }
    bool write(const std::string& name, std::string_view bytes) override {
        const bool isWhole = works();
        // The old content is lost even when the write fails: "the new save" leaves "the ne".
        files[name] = bytes.substr(0, isWhole ? bytes.size() : bytes.size() / 2);
        return isWhole;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (!works()) return false;
        // Replaces whatever the target held. The source must exist, since an empty node handle has
        // no mapped value.
        files[to] = files.extract(from).mapped();
        return true;
    }
    bool remove(const std::string& name) override {
        if (!works()) return false;
        files.erase(name);
        return true;
    }
};

class Files : public testing::Test {
protected:
    support::FakeMedia media;
    support::FakeSpeakers speakers;
    support::FakeHost host;
    FlakyDocuments documents;
    // Declared after the fakes, because members are built in this order and it is handed all four.
    FileOps files{{media, speakers, documents, host}};
};

GameState midGame() {
    GameState state{.gameInProgress = true,
                    .currRoom = SceneId::IntCrater,
                    .currInventory = {Item::CuriousEnvelope, Item::Parachute, Item::ZiziRode},
                    .pindrelBowTie = true,
                    .manualSpread = 4};
    state.roomState.intHouse.drawerBottomPosition = 3;
    state.roomState.intCrater.currentCombination[1] = 'K';
    state.roomState.intCrater.hatchRotation = 12.25;
    state.roomState.extHouse.firstTime = false;
    return state;
}

TEST(SaveFormat, KeepsItsLayoutAndReadsItBack) {
    const std::string text = encodeSave(midGame());
    const Json save = Json::parse(text);
    EXPECT_EQ(save["currRoom"], "rooms.int_crater");
    EXPECT_EQ(save["roomState"]["int_crater"], Json::parse(R"({"atTop": true, "hatchOpen": false,
        "hatchRotation": 12.25, "currentCombination": ["–", "K", "–", "–", "–", "–", "–"]})"));
    // JSON equality tells "64" from 64. The sizes of the first two icons are therefore strings by
    // rule and those of the third numbers, and only the envelope carries tempInventory.
    EXPECT_EQ(save["currInventory"], Json::parse(R"([
        {"image": "images/inv_icons/Icon_UnInviteClosed.png", "width": "64", "height": "64",
         "label": "Curious Envelope", "tempInventory": false},
        {"image": "images/inv_icons/Icon_Parachute.png", "width": "64", "height": "64", "label": "Parachute"},
        {"image": "images/inv_icons/Icon_MoonBoot.png", "width": 64, "height": 64, "label": "Zizi Rode"}])"));
    // Goes by text, so a field that the decoder dropped would show wherever midGame() sets
    // something other than its default.
    EXPECT_EQ(encodeSave(decodeSave(text).value()), text);
}

TEST(SaveFormat, GivesBadValuesTheirDefaults) {
    const auto state = decodeSave(R"({"currRoom": "rooms.ext_forest", "gameInProgress": false, "manualSpread": 8,
        "pindrelMustache": "yes", "currInventory": [{"label": "Jetpack"}, 7, {"label": "Remote", "image": "/etc/x"},
                                                    {"label": "Remote"}],
        "roomState": {"int_house": {"drawerTopPosition": 1.5, "drawerMiddlePosition": -1, "drawerBottomPosition": 1e99},
                      "int_crater": {"hatchRotation": 181, "currentCombination": ["a", "", "BB", 1, null, "?", []]},
                      "ext_house": [], "ext_crater": {"firstTime": 0}}})");
    // A save that can be decoded counts as a game in progress, although this one says false. Of
    // the four inventory entries a single Remote is left: the unknown label and the bare number
    // go, and two Remotes don't make two. The room is kept, and all the other values must fall
    // back to their defaults.
    const GameState expected{.gameInProgress = true, .currRoom = SceneId::ExtForest, .currInventory = {Item::Remote}};
    EXPECT_EQ(encodeSave(state.value()), encodeSave(expected));
}

TEST(SettingsFormat, FillsInWhatIsMissingAndKeepsWhatIsUnknown) {
    const auto rewritten = [](const char* text) { return Json::parse(encodeSettings(decodeSettings(text).value())); };
    // The default of hasSeenAnniversaryCard follows firstGame: false gives false here, and true
    // gives true below. The unknown key "volume" comes through unchanged.
    EXPECT_EQ(rewritten(R"({"firstGame": false, "volume": [11]})"),
              Json::parse(R"({"firstGame": false, "hasSeenAnniversaryCard": false, "restoredMusic": true,
                              "musicActive": false, "sfxActive": false, "volume": [11]})"));
    EXPECT_EQ(rewritten(R"({"firstGame": true})")["hasSeenAnniversaryCard"], true);
    // firstGame has no default: settings without it are refused as a whole.
    EXPECT_FALSE(decodeSettings(R"({"musicActive": false})"));
}

TEST_F(Files, AFailedWriteLeavesTheOldSaveWhole) {
    for (const bool isCrash : {false, true}) {
        for (int failing = 0;; ++failing) {
            documents = {};
            documents.files[saveFileName] = "old";
            // Each round lets the failure strike one change later, until saveFile() succeeds in
            // spite of it. The test thus needn't know how many changes a save takes.
            documents.failingOperation = failing;
            documents.isCrash = isCrash;
            host.problems.clear();
            const bool isSaved = files.saveFile(saveFileName, "the new save");
            // There is nothing in between: a half-written file may lie under another name, but not
            // under this one.
            EXPECT_EQ(documents.files[saveFileName], isSaved ? "the new save" : "old");
            EXPECT_THAT(host.problems, SizeIs(isSaved ? 0 : 1));
            if (isSaved) break;
        }
    }
}

TEST_F(Files, AnUnusableSaveIsReportedAndKeptAside) {
    const std::string unusable[] = {"", "[]", "{\"currRoom\": \"rooms.main_menu\"}", std::string(1 << 20, '['),
                                    std::string(5 << 20, ' ')};
    for (const std::string& text : unusable) {
        documents.files[saveFileName] = text;
        EXPECT_FALSE(files.loadGame().gameInProgress);
        // The name must be free again after each load, so the bad file was moved away and not just
        // skipped.
        EXPECT_FALSE(documents.exists(saveFileName));
    }
    EXPECT_THAT(host.problems, SizeIs(std::size(unusable)));
    // As many files as bad saves, so each was kept under a name of its own and none overwrote an
    // earlier one.
    EXPECT_THAT(documents.files, SizeIs(std::size(unusable)));
}

TEST_F(Files, DamagedSettingsAreKeptAsideAndSaidInOneLine) {
    documents.files[settingsFileName] = R"({"firstGame": fals)";
    EXPECT_TRUE(files.loadSettings().firstGame);
    EXPECT_THAT(documents.files, ElementsAre(testing::Pair("PindrelSettings.vsk.damaged", R"({"firstGame": fals)")));
    EXPECT_THAT(host.problems, ElementsAre("PindrelSettings.vsk is damaged; kept as PindrelSettings.vsk.damaged"));
}

TEST_F(Files, AFileThatCannotBeOpenedIsLeftWhereItIs) {
    const std::string whole = encodeSave(midGame());
    for (const char* name : {saveFileName, settingsFileName}) {
        // The settings file gets the text of a save too, which doesn't matter, as its content is
        // never read here.
        documents.files[name] = whole;
        documents.unreadable.insert(name);
    }
    EXPECT_FALSE(files.loadGame().gameInProgress);
    EXPECT_TRUE(files.loadSettings().firstGame);
    // A file that can't be opened may be whole, so it must not be moved aside like a damaged one.
    // Once it can be read again, the same save loads.
    EXPECT_THAT(documents.files, SizeIs(2));
    EXPECT_THAT(host.problems, ElementsAre("cannot read PindrelSave.vsk", "cannot read PindrelSettings.vsk"));

    documents.unreadable.clear();
    EXPECT_EQ(encodeSave(files.loadGame()), whole);
}

TEST_F(Files, WithNoFolderNothingIsWrittenAndNothingMoreIsSaid) {
    support::NoDocuments nowhere;
    FileOps homeless{{media, speakers, nowhere, host}};
    EXPECT_FALSE(homeless.saveFile(saveFileName, "the new save"));
    homeless.deleteGame();
    // Unlike a failed write, which is reported once, a missing folder makes saveFile() return
    // false without a word.
    EXPECT_THAT(host.problems, ElementsAre());
}

TEST(DamagedFiles, NeverCrashTheLoader) {
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    // The brackets balance, so this is valid JSON, and only its depth of 500,000 is a problem. The
    // deep value is given up while the rest of the file still counts; in the settings below, the
    // unknown deep key is dropped instead of kept.
    EXPECT_TRUE(decodeSave(R"({"currRoom": "rooms.int_house", "roomState": )" + deep + "}"));
    EXPECT_EQ(decodeSettings(R"({"firstGame": true, "deep": )" + deep + "}").value().otherKeys, "{}");

    const std::string whole = encodeSave(midGame());
    // Refuses every shortened save, even the one that lacks just its last character.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(decodeSave(whole.substr(0, length)));

    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 dice(1);
    for (int round = 0; round < 3000; ++round) {
        std::string mutated = whole;
        for (int edits = 1 + round % 3; edits > 0; --edits)
            mutated[dice() % mutated.size()] = static_cast<char>(dice());
        if (const auto state = decodeSave(mutated)) {
            // A mutated save may be refused or accepted, but one that is accepted must encode to
            // something that can be loaded again.
            EXPECT_TRUE(decodeSave(encodeSave(*state))) << mutated;
        }
    }
}

TEST(Saving, WritesNothingBeforeTheFilesAreLoadedAndNoGameFromTheMenu) {
    support::Playing playing;
    const auto written = [&] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(playing.documents.path())) {
            names.push_back(file.path().filename());
        }
        return names;
    };
    playing.play("wait 500 \n event exit");
    // The game is left after half a second, and the folder must still be empty.
    EXPECT_THAT(written(), ElementsAre());
    playing.play("relaunch \n settle \n event suspend \n event exit");
    // Settled in the menu, with no game begun, suspending and exiting write the settings but no
    // save.
    EXPECT_THAT(written(), ElementsAre(settingsFileName));
}

TEST(Saving, HappensEveryFiveMinutesInARoom) {
    support::Playing playing;
    // The save put in place has no items. The tap picks up the Astronaut TP, 300000 ms are the
    // five minutes, and the second "continue" finds the item only if the game was saved in the
    // meantime.
    playing.play(R"(file save {"currRoom": "rooms.ext_forest"}
                    continue
                    settle
                    tap room 1410 540
                    wait 300000
                    continue
                    expect inventory ["Astronaut TP"])");
}

}  // namespace
