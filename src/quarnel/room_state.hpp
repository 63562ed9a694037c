/*
 * Gives each room a plain struct of the facts it keeps, with the values of a new game as
 * initialisers. GameState holds one RoomState, and eachRoomValue() in save_format.cpp lists its
 * fields for both saving and loading. A field added here must be added there too, or it returns to
 * its default after a load.
 */
#pragma once

#include <array>

namespace pindrel {

/// What each room remembers between visits. The defaults are those of a new game.
struct RoomState {
    struct IntHouse {
        // The furthest drawer position; a load accepts the whole numbers 0, 1, 2 and 3 and keeps
        // the default for anything else.
        static constexpr int drawerSteps = 3;

        bool vizeruvoridGone = false;
        bool recordPlaying = false;
        bool recordSideB = false;
        int drawerBottomPosition = 0;
        int drawerMiddlePosition = 0;
        int drawerTopPosition = 0;
        bool passageOpen = false;
    } intHouse;

    struct IntCrater {
        // Used in memory only: the save file holds a different symbol for a blank dial.
        static constexpr char blankDial = '-';
        // Also the largest hatchRotation that a load accepts.
        static constexpr double fullHatchTurn = 180;

        bool atTop = true;
        /// Each dial shows a capital letter or is blank.
        std::array<char, 7> currentCombination{blankDial, blankDial, blankDial, blankDial,
                                               blankDial, blankDial, blankDial};
        double hatchRotation = 0;
        bool hatchOpen = false;
    } intCrater;

    struct IntDogCave {
        bool lightsOn = false;
        bool prizeTaken = false;
        bool mustacheTaken = false;
    } intDogCave;

    struct IntPartyTree {
        // Starts true, so a save without this key counts as one in which the room has not yet had
        // its first time.
        bool firstTime = true;
    } intPartyTree;

    struct Int1902Cavern {
        bool dialTaken = false;
        bool vizeruvoridCrashed = false;
        bool mushroomOpen = false;
        bool remoteTaken = false;
        bool vedazozeroRepaired = false;
        bool vedazozeroActivated = false;
        bool vedazozeroGone = false;
        bool wentBackToTheFuture = false;  ///< The ending is running, and nothing is saved.
    } int1902Cavern;

    struct ExtHouse {
        bool firstTime = true;
        bool gumRipped = false;
        bool gumTaken = false;
        bool bootTaken = false;
        bool houseDestroyed = false;
    } extHouse;

    struct ExtCrater {
        bool firstTime = true;
    } extCrater;

    struct ExtForest {
        bool firstTime = true;
        bool tpTaken = false;
        bool manualTaken = false;
        bool fallenCapsule = false;
        bool parachuteTaken = false;
    } extForest;

    struct ExtCratPass {
        // Stored separately from the flag of the same name in IntHouse; a load does not compare
        // the two.
        bool passageOpen = false;
    } extCratPass;

    struct ExtPartyTree {
        bool firstTime = true;
        bool topLatchLoosed = false;
        bool bottomLatchLoosed = false;
        bool panelOpen = false;
        // A load accepts 0 to 360 for either gear, both ends included.
        double gearOneRotation = 0;
        double gearTwoRotation = 0;
        bool fwElevatorRising = false;
        bool vizeruvoridArrived = false;
        bool giftElevatorRising = false;
        bool giftArrived = false;
        bool giftOpen = false;
        bool capsulesLanded = false;
    } extPartyTree;
};

}  // namespace pindrel
