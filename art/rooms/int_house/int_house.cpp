/*
 * Paints the whole house on one wide canvas and cuts the game's pictures from it, along with the
 * sky, the dresser and the drawers. drawHouse sets the order of the layers for all the rooms, and
 * bakeHouse paints the shared canvases once, saves the parts and then puts a proof together from
 * the same canvases. The windows and the doorway are open in the house canvas, so the view always
 * has to be stamped before the house. addHouseInterior registers this work, with the street, the
 * globe and the record as recipes of their own.
 */
#include "rooms/int_house/int_house.hpp"

#include <array>

#include "bake/parallel.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/pindrel.hpp"
#include "cast/pindrel_bedtime.hpp"
#include "cast/squirrel.hpp"
#include "kit/paint/image_file.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/bedroom.hpp"
#include "rooms/int_house/dresser.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/gramophone.hpp"
#include "rooms/int_house/hall.hpp"
#include "rooms/int_house/shell.hpp"
#include "rooms/int_house/sitting_room.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/int_house/study.hpp"
#include "rooms/int_house/view.hpp"

namespace art {

using namespace indoors;

namespace {

constexpr Rect houseArea{5000, 768};
// The stretches must join without a gap and add up to the width of the house: 2048 + 2048 + 904 =
// 5000.
constexpr std::array stretches{Rect{0, 0, 2048, 768}, Rect{2048, 0, 2048, 768}, Rect{4096, 0, 904, 768}};
constexpr Rect passageMaskArea{0, 469, 274, 299};

std::string asset(const std::string& name) {
    return "images/rooms/int_house/" + name;
}

/// He goes from his bed to his den so often that the way is worn into the floor.
void drawPawTrail(Canvas& c) {
    // Turned first and squashed after, so that the print is flattened top to bottom as it lies on
    // the floor. Squashing first would narrow it along the trail instead.
    const Shape print = motif::pawPrint(27).rotated(-90).stretched(1.2, .54);
    double side = 1;
    // The side flips with every step, so the prints lie at y 761 and 755 by turns. They run from
    // 3230 down to 800, the last step above 760.
    for (double x = 3230; x > 760; x -= 54, side = -side) {
        c.flat(print.moved({x, 758 + 3 * side}), palette::butter, .85);
    }
}

void drawHouse(Canvas& c) {
    for (const auto paper : {paperStudy, paperSittingRoom, paperBedroom, paperHall}) paper(c);
    drawWoodwork(c, houseArea);
    // The first three posts stand where two rooms meet and cover the seams in paper and wainscot.
    // They must match the edges used in shell.cpp and by the rooms.
    for (const double x : {1300, 2545, 3600, 4990}) drawPost(c, x);
    for (const auto furnish : {furnishStudy, furnishSittingRoom, furnishBedroom, furnishHall}) furnish(c);
    // Everything painted so far is lit here, while lamps, paw trail, gramophone and door come
    // later and keep their own colours. The pools of light are listed apart from the lamps: the
    // one at x 1560, for instance, belongs to the hearth in sitting_room.cpp, so moving a lamp
    // means moving its light too.
    lightByLamps(c, houseArea, 0x7c68a8,
                 {{{420, 360}, 380, 340},
                  {{1000, 440}, 330, 420},
                  {{1560, 580}, 340, 380},
                  {{2000, 480}, 260, 300},
                  {{2380, 440}, 290, 360},
                  {{2810, 480}, 310, 460},
                  {{3500, 300}, 150, 200},
                  {{3480, 600}, 150, 170},
                  {{1480, 360}, 190, 190},
                  {{3250, 470}, 420, 330},
                  {{3250, 410}, 380, 200},
                  {{3800, 400}, 260, 340},
                  {{4080, 520}, 240, 300},
                  {{4500, 420}, 340, 400}});
    for (const auto light : {drawStudyLamps, drawSittingRoomLamps, drawBedroomLamps, drawHallLamps}) light(c);
    drawPawTrail(c);
    drawGramophone(c);
    drawDoor(c);
}

void stampView(Canvas& c, const Canvas& view, Point at) {
    c.at(at, 0, 1, [&] { c.stamp(view); });
}

/// The dresser with its drawers set as stairs, and Pindrel on each screen.
void drawProofProps(Canvas& c, const Canvas& dresser) {
    c.stamp(dresser);
    // Drawer 0 comes out by one notch, drawer 1 by two and drawer 2 by three, which makes the
    // stairs. The masking part of the dresser is stamped again afterwards, to cover what is still
    // inside.
    for (int drawer = 0; drawer < 3; ++drawer)
        c.at({drawerNotch * (drawer + 1), 0}, 0, 1, [&] { drawDrawer(c, drawer); });
    c.stamp(dresser.cropped(drawerMaskArea));
    drawGlobe(c);
    drawRecord(c);
    drawPindrel(c, pindrel::inBed(0));
    c.at({.at = {3660, 745}, .mirror = true}, [&] { drawVizeruvorid(c); });
    for (const Point paws : {Point{345, 452}, {1956, 745}, {3099, 745}, {4200, 745}})
        c.at(paws, 0, 1, [&] { drawPindrel(c); });
}

/// One palette is too few colours for two rooms: the lamplight would come out in blotches.
void saveInFullColour(Tray& tray, const std::string& stem, const Image& image) {
    tray.put(stem + "@2x.png", [&](const auto& file) { writeImage(file, image, Colours::Exact); });
    tray.put(stem + ".png", [&](const auto& file) { writeImage(file, image.halved(), Colours::Exact); });
}

void bakeHouse(Tray& tray) {
    // These canvases have to outlive the calls below, because the pictures and the proof refer to
    // them and do not own a copy.
    const Canvas house = painted(houseArea, drawHouse);
    const Canvas view = painted(viewArea, drawView);
    const Canvas dresser = painted(dresserArea, drawDresser);
    // The callback keeps a reference to `whole`, so pass a canvas that lives until the pictures
    // are saved, not a temporary.
    const auto partOf = [](const std::string& name, const Canvas& whole, Rect part) {
        return Picture{asset(name), part, [&whole](Canvas& c) { c.stamp(whole); }};
    };
    const auto drawer = [](const std::string& name, int which) {
        // `which` is captured by value, since the callback runs after this call has returned.
        return Picture{asset(name), drawerArea(which), [which](Canvas& c) { drawDrawer(c, which); }};
    };
    // A JPEG has no transparency, so the opening around the door is filled with sky before the
    // house goes over it.
    const auto doorAgainstSky = [&](Canvas& c) {
        stampView(c, view, doorView);
        c.stamp(house);
    };
    savePictures(tray, {

                           partOf("Int_PassageMask.png", house, passageMaskArea),
                           partOf("Int_Sky.jpg", view, viewArea),
                           partOf("Int_Dresser.png", dresser, dresserArea),
                           partOf("Int_DrawerMask.png", dresser, drawerMaskArea),
                           drawer("Int_TopDrawer.png", 0),
                           drawer("Int_MiddleDrawer.png", 1),
                           drawer("Int_BottomDrawer.png", 2),
                           {asset("Int_Shadow.png"), passageShadowArea, drawPassageShadow},
                           {asset("Int_Door.jpg"), doorArea, doorAgainstSky}});
    // Each `k` crops its own stretch and writes under names of its own, counted from 1: stretch 0
    // becomes Int_BG1.
    parallelFor(stretches.size(), [&](std::size_t k) {
        saveInFullColour(tray, asset("Int_BG" + std::to_string(k + 1)), house.cropped(stretches[k]).image());
    });
    saveProof(tray, "int_house.png", houseArea, [&](Canvas& c) {
        // The same view is set behind each opening, then the house covers all but the holes, and
        // the loose props go on top.
        for (const Point at : {bedroomView, hallView, doorView}) stampView(c, view, at);
        c.stamp(house);
        drawProofProps(c, dresser);
    });
}

}  // namespace

void addHouseInterior(Cookbook& cookbook) {
    cookbook.add("rooms/int_house", bakeHouse, 20);
    cookbook.add(
        "rooms/int_house_street",
        [](Tray& tray) { savePicture(tray, asset("Ext_Neighborhood.jpg"), street::screen, street::drawAsleep); }, 3);
    cookbook.add("rooms/int_house_globe", bakeGlobeSheet);
    cookbook.add("rooms/int_house_record", bakeRecordSheet);
}

}  // namespace art
