/*
 * Paints a party scene around an oak with a lift in its trunk, and cuts it into the pictures of
 * the room. Sky and ground are painted apart, the ground with the lift standing open, and the
 * doors go on a sheet of their own. A piece of trunk with the doorway cut out of it closes the
 * stack, so the order from back to front is sky, ground, doors, trunk.
 */
#include "rooms/ext_party_tree/ext_party_tree.hpp"

#include "kit/paint/paint.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/ext_party_tree/clearing.hpp"
#include "rooms/ext_party_tree/lift.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

using namespace palette;

namespace {

const std::string folder = "images/rooms/ext_party_tree/";

constexpr Rect room{2048, 768};
/// The piece of trunk that is laid over the doors and whoever is in the lift.
constexpr Rect surroundArea{1666, 504, 250, 230};
constexpr Point oakFoot{1790, 738};

void drawPartySky(Canvas& c) {
    drawSky(c, room, {.horizon = 520, .afterglow = orange, .seed = 9});
    drawMilkyWay(c, curve({{-60, 60}, {500, 170}, {1300, 150}}), 170);
    drawEarth(c, {420, 246}, 46);
    drawRingedPlanet(c, {150, 110}, 20);
}

void drawGround(Canvas& c) {
    drawClearing(c);
    c.at({.at = oakFoot}, [&] {
        oak_tree::draw(c);
        oak_tree::drawTrimmings(c);
    });
    // Starts at the foot of the doorway and runs down to y 776, past the room's lower edge at 768,
    // so its near end never shows.
    cloth(c, polygon({{1724, 738}, {1857, 738}, {1890, 776}, {1690, 776}}), velvet);
    lift::drawEntrance(c);
    drawLitter(c);
}

void bakeRoom(Tray& tray) {
    const Canvas sky = painted(room, drawPartySky);
    const Canvas ground = painted(room, drawGround);
    // Cropped from the finished ground, so the piece matches the trunk it is laid on, and the
    // doors show through the hole alone.
    Canvas surround = ground.cropped(surroundArea);
    surround.erase(lift::doorway());

    saveColumns(tray, folder + "ExtPT_Sky#.jpg", sky);
    saveLayeredColumns(tray, folder + "ExtPT_Mask#.png", folder + "ExtPT_Foreground#.jpg", ground);
    savePicture(tray, folder + "ExtPT_Mask.png", surround);
    savePictures(tray, {{folder + "ExtPT_PanelOpen.png", lift::openPanelArea, lift::drawOpenPanel},
                        {folder + "ExtPT_GiftSm.png", lift::giftArea, lift::drawGift},
                        {folder + "ExtPT_GiftSmOpen.png", lift::openGiftArea, lift::drawOpenGift}});
    saveProof(tray, "ext_party_tree.png", room, [&](Canvas& c) {
        c.stamp(sky);
        c.stamp(ground);
        lift::drawDoors(c, 0);
        c.stamp(surround);
        drawHeroForScale(c, 1550);
    });
    saveProof(
        tray, "oak.png", oak_tree::bounds,
        [](Canvas& c) {
            c.fill(dusk);
            oak_tree::draw(c);
            oak_tree::drawTrimmings(c);
        },
        .6);
}

void bakeDoors(Tray& tray) {
    Sheet sheet("Party_Tree_Doors", 294, 406);
    sheet.add(frameNames("ExtPT_Doors", "01 to 04"), lift::doorsArea, [](Canvas& c, const FrameName& f) {
        // One value for each of the four frames. `f.index` counts from 0, so a fifth frame name
        // would need a fifth value here.
        constexpr double openings[] = {0, .2, .52, .86};
        lift::drawDoors(c, openings[f.index]);
    });
    sheet.bake(tray);
}

}  // namespace

void addExtPartyTree(Cookbook& cookbook) {
    cookbook.add("rooms/ext_party_tree", bakeRoom, 8);
    cookbook.add("rooms/ext_party_tree/doors", bakeDoors);
}

}  // namespace art
