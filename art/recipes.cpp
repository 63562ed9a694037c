/*
 * Gathers the recipes into one cookbook by passing it to an add function for each group of assets.
 * An include alone contributes nothing: a new group needs its call here too. The cookbook is local
 * and starts empty, so each call of allRecipes fills a fresh one.
 */
#include "recipes.hpp"

#include "cast/crat_sheets.hpp"
#include "cast/pindrel_sheets.hpp"
#include "cast/squirrel_sheets.hpp"
#include "cast/vedazozero_pictures.hpp"
#include "cast/vizeruvorid_1902.hpp"
#include "cast/vizeruvorid_sheets.hpp"
#include "closeups/bow_tying.hpp"
#include "closeups/cave_closeups.hpp"
#include "closeups/gift.hpp"
#include "closeups/hatch.hpp"
#include "closeups/manual/manual.hpp"
#include "closeups/party_sign.hpp"
#include "closeups/remote.hpp"
#include "closeups/tree_panel.hpp"
#include "closeups/uninvite.hpp"
#include "films/epilogue.hpp"
#include "films/explosion.hpp"
#include "films/landing.hpp"
#include "films/opening.hpp"
#include "films/presentation.hpp"
#include "films/time_travel.hpp"
#include "music/music.hpp"
#include "rooms/end_credits/end_credits.hpp"
#include "rooms/ext_crat_pass/ext_crat_pass.hpp"
#include "rooms/ext_crater/ext_crater.hpp"
#include "rooms/ext_forest/ext_forest.hpp"
#include "rooms/ext_house/ext_house.hpp"
#include "rooms/ext_party_tree/ext_party_tree.hpp"
#include "rooms/int_1902_cavern/int_1902_cavern.hpp"
#include "rooms/int_crater/int_crater.hpp"
#include "rooms/int_dog_cave/int_dog_cave.hpp"
#include "rooms/int_house/int_house.hpp"
#include "rooms/int_party_tree/int_party_tree.hpp"
#include "sounds/sounds.hpp"
#include "ui/cards.hpp"
#include "ui/controls.hpp"
#include "ui/cursors.hpp"
#include "ui/fonts.hpp"
#include "ui/item_icons.hpp"
#include "ui/menu.hpp"
#include "ui/pages.hpp"
#include "ui/splash.hpp"
#include "ui/tone_slides.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addSounds(cookbook);
    // Adds nine recipes, each named music/ and then the piece; the scores are composed when those
    // recipes run, not here.
    addMusic(cookbook);
    addPindrelSheets(cookbook);
    addSquirrelSheets(cookbook);
    addVizeruvoridSheets(cookbook);
    addVizeruvorid1902Sheets(cookbook);
    addCratSheets(cookbook);
    addVedazozeroPictures(cookbook);
    // Rooms and close-ups are mixed from here to addInt1902Cavern, and three more close-ups follow
    // addPages, so check both places before adding one.
    addExtHouse(cookbook);
    addHouseInterior(cookbook);
    addDogCave(cookbook);
    addCaveCloseups(cookbook);
    addManual(cookbook);
    addTreePanel(cookbook);
    addGift(cookbook);
    addHatch(cookbook);
    addRemote(cookbook);
    addExtCrater(cookbook);
    addExtForest(cookbook);
    addExtCratPass(cookbook);
    addExtPartyTree(cookbook);
    addEndCredits(cookbook);
    addIntCrater(cookbook);
    addIntPartyTree(cookbook);
    addInt1902Cavern(cookbook);
    addCursors(cookbook);
    addControls(cookbook);
    addMenuPictures(cookbook);
    addSplash(cookbook);
    addToneSlides(cookbook);
    addItemIcons(cookbook);
    addCards(cookbook);
    addPages(cookbook);
    addUnInvite(cookbook);
    addBowTying(cookbook);
    addPartySign(cookbook);
    // The films' functions live in a namespace of their own, so these calls need the qualifier
    // that the others do without.
    films::addOpening(cookbook);
    films::addLanding(cookbook);
    films::addExplosion(cookbook);
    films::addPresentation(cookbook);
    films::addTimeTravel(cookbook);
    films::addEpilogue(cookbook);
    // Handed over by value, so the caller owns the cookbook.
    return cookbook;
}

}  // namespace art
