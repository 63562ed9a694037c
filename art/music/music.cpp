/*
 * Turns a table of pieces into recipes, one for each row. Nothing is composed while addMusic runs:
 * it hands the cookbook a function that, when called, composes the score, records it in the row's
 * room and puts the sound files on the tray.
 */
#include "music/music.hpp"

#include "kit/audio/sound_file.hpp"
#include "kit/score/recording.hpp"
#include "music/capsule_landing.hpp"
#include "music/cavern_1902.hpp"
#include "music/crat_pass.hpp"
#include "music/crater.hpp"
#include "music/crater_jump.hpp"
#include "music/forest.hpp"
#include "music/party_tree.hpp"
#include "music/side_a.hpp"
#include "music/side_b.hpp"

namespace art {

namespace {

// Rows are filled by position, so a field added anywhere but at the end means changing every row.
// A row that stops early gets a null fileBelow.
struct Piece {
    const char* recipe;
    const char* file;
    Score (*compose)();
    Recording (*record)(const Score&, const Reverb&);
    Reverb room;
    const char* fileBelow = nullptr;  ///< For what is also heard through the floor.
};

constexpr Piece pieces[] = {
    {"side_a", "Int_House-Side_A", sideAScore, recordLoop, parlour, "Int_Dog_Cave-Side_A"},
    {"side_b", "Int_House-Side_B", sideBScore, recordLoop, parlour, "Int_Dog_Cave-Side_B"},
    {"forest", "Ext_Forest", forestScore, recordLoop, concertHall},
    {"crat_pass", "Ext_Crat_Pass", cratPassScore, recordLoop, parlour},
    {"crater", "Ext_Crater", craterScore, recordLoop, concertHall},
    {"capsule_landing", "Ext_Party_Tree-Capsule_Landing", capsuleLandingScore, recordCue, concertHall},
    {"crater_jump", "Int_Crater-Jump", craterJumpScore, recordCue, concertHall},
    {"party_tree", "Int_Party_Tree", partyTreeScore, recordLoop, parlour},
    {"cavern_1902", "Int_1902_Cavern", cavern1902Score, recordLoop, parlour},
};

// The forest piece, for example, yields audio/music/Ext_Forest_Original.mp3 and
// audio/music/Ext_Forest_Restored.mp3.
void putRecording(Tray& tray, const std::string& name, const Recording& recording) {
    const std::string stem = "audio/music/" + name;
    putSound(tray, stem + "_Original.mp3", recording.original);
    putSound(tray, stem + "_Restored.mp3", recording.restored);
}

}  // namespace

void addMusic(Cookbook& cookbook) {
    constexpr double bakingSeconds = 10;
    for (const Piece& piece : pieces) {
        // The captured reference stays valid after addMusic returns, because pieces has static
        // storage.
        const auto make = [&piece](Tray& tray) {
            const Recording recording = piece.record(piece.compose(), piece.room);
            putRecording(tray, piece.file, recording);
            // Reworks the finished recording, so the piece isn't composed or recorded twice;
            // side_a ends up with four files.
            if (piece.fileBelow) putRecording(tray, piece.fileBelow, throughTheFloor(recording));
        };
        cookbook.add(std::string("music/") + piece.recipe, make, bakingSeconds);
    }
}

}  // namespace art
