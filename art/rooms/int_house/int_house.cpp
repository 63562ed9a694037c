#include "rooms/int_house/int_house.hpp"

#include "cast/pindrel.hpp"
#include "cast/pindrel_bedtime.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/bedroom.hpp"
#include "rooms/int_house/dresser.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/int_house/gramophone.hpp"
#include "rooms/int_house/hall.hpp"
#include "rooms/int_house/shell.hpp"
#include "rooms/int_house/sitting_room.hpp"
#include "rooms/int_house/study.hpp"
#include "rooms/int_house/view.hpp"

namespace art {

using namespace indoors;

namespace {

constexpr Rect houseArea{5000, 768};
constexpr Rect passageMaskArea{0, 469, 274, 299};
constexpr Point bedroomView{2338, 0};
constexpr Point hallView{3872, -93};
constexpr Point doorView{4502, 100};

std::string asset(const std::string& name) {
    return "images/rooms/int_house/" + name;
}

void drawHouse(Canvas& c) {
    for (const auto paper : {paperStudy, paperSittingRoom, paperBedroom, paperHall}) paper(c);
    drawWoodwork(c, houseArea);
    for (const double x : {1300, 2545, 3600, 4990}) drawPost(c, x);
    for (const auto furnish : {furnishStudy, furnishSittingRoom, furnishBedroom, furnishHall}) furnish(c);
    lightByLamps(c, houseArea, 0x7c68a8,
                 {{{420, 360}, 380, 340},
                  {{1000, 440}, 330, 420},
                  {{1560, 580}, 340, 380},
                  {{2000, 480}, 260, 300},
                  {{2380, 440}, 290, 360},
                  {{2800, 480}, 340, 460},
                  {{3250, 430}, 440, 420},
                  {{3250, 400}, 380, 260},
                  {{3800, 400}, 260, 340},
                  {{4080, 520}, 240, 300},
                  {{4500, 420}, 340, 400}});
    for (const auto light : {drawStudyLamps, drawSittingRoomLamps, drawBedroomLamps, drawHallLamps}) light(c);
    drawGramophone(c);
    drawDoor(c);
}

void stampView(Canvas& c, const Canvas& view, Point at) {
    c.at(at, 0, 1, [&] { c.stamp(view); });
}

/// The dresser with its drawers set as stairs, and Pindrel on each screen.
void drawProofProps(Canvas& c, const Canvas& dresser) {
    c.stamp(dresser);
    for (int drawer = 0; drawer < 3; ++drawer)
        c.at({drawerNotch * (drawer + 1), 0}, 0, 1, [&] { drawDrawer(c, drawer); });
    c.stamp(dresser.cropped(drawerMaskArea));
    drawGlobe(c);
    drawRecord(c);
    drawPindrel(c, pindrel::inBed(0));
    for (const Point paws : {Point{345, 452}, {1956, 745}, {3099, 745}, {4200, 745}})
        c.at(paws, 0, 1, [&] { drawPindrel(c); });
}

void bakeHouse(Tray& tray) {
    const Canvas house = painted(houseArea, drawHouse);
    const Canvas view = painted(viewArea, drawView);
    const Canvas dresser = painted(dresserArea, drawDresser);
    const auto partOf = [](const std::string& name, const Canvas& whole, Rect part) {
        return Picture{asset(name), part, [&whole](Canvas& c) { c.stamp(whole); }};
    };
    const auto drawer = [](const std::string& name, int which) {
        return Picture{asset(name), drawerArea(which), [which](Canvas& c) { drawDrawer(c, which); }};
    };
    const auto doorAgainstSky = [&](Canvas& c) {
        stampView(c, view, doorView);
        c.stamp(house);
    };
    savePictures(tray, {partOf("Int_BG1.png", house, {0, 0, 2048, 768}),
                        partOf("Int_BG2.png", house, {2048, 0, 2048, 768}),
                        partOf("Int_BG3.png", house, {4096, 0, 904, 768}),
                        partOf("Int_PassageMask.png", house, passageMaskArea),
                        partOf("Int_Sky.jpg", view, viewArea),
                        partOf("Int_Dresser.png", dresser, dresserArea),
                        partOf("Int_DrawerMask.png", dresser, drawerMaskArea),
                        drawer("Int_TopDrawer.png", 0),
                        drawer("Int_MiddleDrawer.png", 1),
                        drawer("Int_BottomDrawer.png", 2),
                        {asset("Int_Shadow.png"), passageShadowArea, drawPassageShadow},
                        {asset("Int_Door.jpg"), doorArea, doorAgainstSky}});
    saveProof(tray, "int_house.png", houseArea, [&](Canvas& c) {
        for (const Point at : {bedroomView, hallView, doorView}) stampView(c, view, at);
        c.stamp(house);
        drawProofProps(c, dresser);
    });
}

}  // namespace

void addHouseInterior(Cookbook& cookbook) {
    cookbook.add("rooms/int_house", bakeHouse, 20);
    cookbook.add("sheets/globe", bakeGlobeSheet);
    cookbook.add("sheets/record", bakeRecordSheet);
}

}  // namespace art
