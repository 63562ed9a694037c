/*
 * Bakes every sound in one table to a wave file. addSounds registers bakeSounds with the cookbook;
 * when that runs, it goes through the table with parallelFor, calls each row's function to make a
 * clip, and puts the result in the tray under the row's name. The rows are independent of one
 * another, so a recipe must not lean on another having run first or change state that they share.
 */
#include "sounds/sounds.hpp"

#include "bake/parallel.hpp"
#include "kit/audio/sound_file.hpp"
#include "sounds/ambiences.hpp"
#include "sounds/belongings.hpp"
#include "sounds/crat.hpp"
#include "sounds/gum.hpp"
#include "sounds/hero.hpp"
#include "sounds/house.hpp"
#include "sounds/panels.hpp"
#include "sounds/party_tree.hpp"
#include "sounds/squirrels.hpp"
#include "sounds/vedazozero.hpp"

namespace art {

namespace {

// One row of the table: a file name and the function that makes its clip.
struct Sound {
    // The file name without folder or extension. It must be unique, as two rows with one name
    // would put two sounds at the same path.
    const char* name;
    // A plain function without arguments, so a sound that takes parameters, such as sfx::chatter,
    // needs a wrapper before it can have a row. It should return a finished clip, because nothing
    // is done to the level here.
    Clip (*make)();
};

// A new sound needs a row here and its header included above; the loop takes its count from the
// table itself. The order of rows has no effect on the paths. A name is part of the output path,
// so renaming a row renames the file, while renaming only the function leaves the file where it
// was.
constexpr Sound sounds[] = {
    {"Ambience-Ext_Moon", sfx::moonAmbience},
    {"Ambience-Int_Dog_Cave-LightOff", sfx::darkCaveAmbience},
    {"Ambience-Int_Dog_Cave-LightOn", sfx::litCaveAmbience},
    {"Ambience-Int_House", sfx::houseAmbience},
    {"Ambience-Main_Menu", sfx::bedroomAmbience},
    {"Boot_Drop", sfx::bootDrop},
    {"Boot_Entering", sfx::bootEntering},
    {"BowTie-Fold", sfx::bowTieFold},
    {"Dresser-Close", sfx::dresserClose},
    {"Dresser-Drawer-In_1", sfx::drawerIn1},
    {"Dresser-Drawer-In_2", sfx::drawerIn2},
    {"Dresser-Drawer-In_3", sfx::drawerIn3},
    {"Dresser-Drawer-Out_1", sfx::drawerOut1},
    {"Dresser-Drawer-Out_2", sfx::drawerOut2},
    {"Dresser-Drawer-Out_3", sfx::drawerOut3},
    {"Dresser-Open", sfx::dresserOpen},
    {"Elevator-Arrival", sfx::elevatorArrival},
    {"Elevator-Doors_Close", sfx::elevatorDoorsClose},
    {"Elevator-Doors_Open", sfx::elevatorDoorsOpen},
    {"Ext_Party_Tree-Capsule_Closing", sfx::capsuleClosing},
    {"Ext_Party_Tree-Capsule_Opening", sfx::capsuleOpening},
    {"Ext_Party_Tree-Elevator_Ascend_Descend", sfx::elevatorRide},
    {"Ext_Party_Tree-Parachute_Suck", sfx::parachuteSuck},
    {"Ext_Party_Tree-Vizeruvorid_Take", sfx::vizeruvoridTake},
    {"F-Extend_Uninvite", sfx::extendUninvite},
    {"F-Hop", sfx::hop},
    {"F-Tantrum", sfx::tantrum},
    {"Gear-Rotate", sfx::gearRotate},
    {"Gear-Stuck", sfx::gearStuck},
    {"GiantCrat_GetUp", sfx::cratGetUp},
    {"GiantCrat_Hmm", sfx::cratHmm},
    {"GiantCrat_Investigate", sfx::cratInvestigate},
    {"GiantCrat_ShakeHead", sfx::cratShakeHead},
    {"GiantCrat_SitDown", sfx::cratSitDown},
    {"GiantCrat_Walk", sfx::cratWalk},
    {"Gift-Button_Press", sfx::giftButtonPress},
    {"Gift-Button_Release", sfx::giftButtonRelease},
    {"Gift-Open", sfx::giftOpen},
    {"Globe-Spin", sfx::globeSpin},
    {"Globe-Start", sfx::globeStart},
    {"Globe-Stop", sfx::globeStop},
    {"Gum_Contract", sfx::gumContract},
    {"Gum_Rip", sfx::gumRip},
    {"Gum_Stretch", sfx::gumStretch},
    {"Gum_Wiggle", sfx::gumWiggle},
    {"Int_1902_Cavern-Ambience", sfx::cavernAmbience},
    {"Int_1902_Cavern-Dial_Roll", sfx::dialRoll},
    {"Int_1902_Cavern-Place_Dial", sfx::placeDial},
    {"Int_1902_Cavern-Spores", sfx::spores},
    {"Int_1902_Cavern-Vedazozero_Land", sfx::vedazozeroLand},
    {"Int_1902_Cavern-Vedazozero_Pass", sfx::vedazozeroPass},
    {"Int_1902_Cavern-Vedazozero_Ride", sfx::vedazozeroRide},
    {"Int_1902_Cavern-Vedazozero_Switch_Lanes", sfx::vedazozeroSwitchLanes},
    {"Int_1902_Cavern-Vedazozero_Wreck", sfx::vedazozeroWreck},
    {"Int_1902_Cavern-Vizeruvorid_Tumble", sfx::tumble},
    {"Int_Crater-Hatch_Lock_Disengage", sfx::hatchLockDisengage},
    {"Int_Crater-Hatch_Lock_Engage", sfx::hatchLockEngage},
    {"Int_Crater-Hatch_Open", sfx::hatchOpen},
    {"Int_Crater-Parachute_Open", sfx::parachuteOpen},
    {"Int_House-House_Landing", sfx::houseLanding},
    {"Int_House-Outside_Ambience", sfx::streetAmbience},
    {"Int_Party_Tree-Crowd_Gasp", sfx::crowdGasp},
    {"Int_Party_Tree-Pedestal_Rising", sfx::pedestalRising},
    {"Int_Party_Tree-Remote_Beep", sfx::remoteBeep},
    {"Int_Party_Tree-Remote_Throw", sfx::remoteThrow},
    {"LightBulb_Off", sfx::lightOff},
    {"LightBulb_On", sfx::lightOn},
    {"P-Footsteps-Hard", sfx::footsteps},
    {"P-Interact", sfx::interact},
    {"Panel-Button_Press", sfx::panelButtonPress},
    {"Panel-Button_Release", sfx::panelButtonRelease},
    {"Panel-Error", sfx::panelError},
    {"Panel-Latch_Loosen", sfx::latchLoosen},
    {"Panel-Latch_Tighten", sfx::latchTighten},
    {"Panel-Open", sfx::panelOpen},
    {"Prize-PickUp", sfx::prizePickUp},
    {"Prize-Unwrap", sfx::prizeUnwrap},
    {"Record-Flip", sfx::recordFlip},
    {"Record-Spin", sfx::recordSpin},
    {"TP_Tear", sfx::paperTear},
    {"Uninvite_Flip", sfx::pageFlip},
    {"Uninvite_Get", sfx::uninviteGet},
    {"Uninvite_OpenEnvelope", sfx::openEnvelope},
    {"Vedazozero_Activation", sfx::vedazozeroActivation},
    {"Vedazozero_Arrival", sfx::vedazozeroArrival},
};

void bakeSounds(Tray& tray) {
    // The lambda holds tray by reference and is run for several rows at a time, so putSound has to
    // cope with calls that overlap on one tray. Clips are made inside the task, which spreads the
    // slow work of synthesis as well as the writing.
    parallelFor(std::size(sounds), [&](std::size_t i) {
        // "Gear-Rotate" becomes "audio/sfx/Gear-Rotate.wav". The std::string at the front is
        // needed, since two bare character pointers cannot be added.
        putSound(tray, std::string("audio/sfx/") + sounds[i].name + ".wav", sounds[i].make());
    });
}

}  // namespace

void addSounds(Cookbook& cookbook) {
    cookbook.add("sounds/effects", bakeSounds, 8);
}

}  // namespace art
