/*
 * Bakes a cavern that looks like an old black and white film. The whole set is painted on one
 * canvas, turned grey and cut into background pictures, while skies, foregrounds and props are
 * saved separately, to be laid behind or before it. Two further recipes paint a big mushroom that
 * is pulled open and small ones that sprout, frame by frame. Drawings lose their colour on the way
 * out, so those that come from elsewhere may be painted in colour.
 */
#include "rooms/int_1902_cavern/int_1902_cavern.hpp"

#include "cast/vedazozero.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "kit/sheets/sheet.hpp"
#include "rooms/int_1902_cavern/backdrop.hpp"
#include "rooms/int_1902_cavern/ledges.hpp"
#include "rooms/int_1902_cavern/mushrooms.hpp"
#include "rooms/int_1902_cavern/road.hpp"

namespace art {

using namespace cavern;

namespace {

const std::string folder = "images/rooms/int_1902_cavern/";

// Keeps its own copy of `draw`, because the wrapper is stored and called after the argument is
// gone.
Drawing inGreys(const Drawing& draw) {
    return [draw](Canvas& c) { c.greyed([&] { draw(c); }); };
}

void drawSet(Canvas& c) {
    drawBackdrop(c);
    drawLedges(c);
}

void bakeSet(Tray& tray) {
    // Painted and greyed in one piece before it is cut, so the pictures meet without a seam at x
    // 600 and y 768.
    const Canvas set = painted(area, drawSet).blackAndWhite();
    savePicture(tray, folder + "Cavern_TopBG.png", set.cropped({600, 0, 1024, 768}));
    savePicture(tray, folder + "Cavern_LeftBG.png", set.cropped({0, 768, 600, 768}));
    savePicture(tray, folder + "Cavern_BottomBG.png", set.cropped({600, 768, 1024, 768}));
    savePicture(tray, folder + "Cavern_RightBG.png", set.cropped(wingArea));

    // A bit of the finished hillside with the tunnel's mouth cut out. It looks like the background
    // it came from, so it can hide whatever is put between the two.
    Canvas hillside = set.cropped({1744, 737, 90, 100});
    hillside.erase(tunnelMouth());
    savePicture(tray, folder + "Cavern_TunnelMask.png", hillside);

    saveProof(tray, "int_1902_cavern.png", area, inGreys([&](Canvas& c) {
                  // The sky goes under the set and shows through the holes that were erased in it;
                  // the foregrounds come on top.
                  drawSkyCloth(c);
                  c.stamp(set);
                  for (const auto draw : {drawValance, drawLeftClump, drawMiddleClump, drawRightClump, drawWing})
                      draw(c);
              }),
              1);
}

void bakePieces(Tray& tray) {
    const Canvas sky = painted(skyArea, drawSkyCloth).blackAndWhite();
    // The cloth is 1200 wide and saved in two parts: 1024 from x 453, then the remaining 176 from
    // 1477.
    savePicture(tray, folder + "Cavern_Sky1.jpg", sky.cropped({453, 593, 1024, 512}));
    savePicture(tray, folder + "Cavern_Sky2.jpg", sky.cropped({1477, 593, 176, 512}));

    const std::string spores = "images/props/mushroom/Mushroom_Spores";
    constexpr Rect cloud = Rect::around({}, 380, 80);
    std::vector<Picture> pictures{{folder + "Cavern_TunnelSky.jpg", skyScrapArea, drawSkyScrap},
                                  {folder + "Cavern_TopFG.png", valanceArea, drawValance},
                                  {folder + "Cavern_LeftFG.png", leftClumpArea, drawLeftClump},
                                  {folder + "Cavern_BottomFG.png", middleClumpArea, drawMiddleClump},
                                  {folder + "Cavern_RightFG.png", rightClumpArea, drawRightClump},
                                  {folder + "Cavern_Right-Stalagmite.png", wingArea, drawWing},
                                  {folder + "Cavern_SmMushroom.png", {-124, -142, 243, 152}, drawStepMushroom},
                                  {folder + "VedazozeroBW_Dial.png", Rect::around({}, 264, 264), vedazozero::drawDial},
                                  {spores + "1.png", cloud, [](Canvas& c) { drawSpores(c, 1); }},
                                  {spores + "2.png", cloud, [](Canvas& c) { drawSpores(c, 2); }}};
    // Wraps the whole list at once, so a picture that is added above turns grey without further
    // care.
    for (Picture& picture : pictures) picture.draw = inGreys(picture.draw);
    savePictures(tray, pictures);
}

/// Ten drawings follow the pull; in the other eight it bursts open, blows almost inside out, and settles.
Umbrella umbrellaAt(int drawing) {
    // `drawing` counts from 1 to 18, and the numbers between two keys are blended. Linear easing
    // keeps the long pull from 3 to 10 even: drawing 5 is two sevenths of the way, with a reach of
    // about 97.7 and a drop of about 247.4. A field that a key leaves out takes the default of
    // `Umbrella`, not the value of the key before.
    return keyed<Umbrella>(drawing, {{1, {}},
                                     {2, {.reach = 86, .drop = 281, .sway = 5}},
                                     {3, {.reach = 88, .drop = 272, .sway = -4}},
                                     {10, {.reach = 122, .drop = 186, .tip = -497, .belly = .75}, ease::linear},
                                     {11, {.reach = 160, .drop = 120, .tip = -530, .belly = .5}},
                                     {12, {.reach = 182, .drop = 46, .tip = -544, .belly = .3}},
                                     {14, {.reach = 166, .drop = 128, .tip = -432, .sway = 5}},
                                     {16, {.reach = 181, .drop = 94, .tip = -460, .sway = -2}},
                                     {18, openUmbrella}});
}

void bakeBigMushroom(Tray& tray) {
    Sheet sheet("Mushroom-Anim", 2048, 2048);
    // Eleven names and then seven odd ones make 18 frames. The index counts frames and not the
    // numbers in the names, so the one named 13 has index 11 and shows drawing 12.
    sheet.add(frameNames("Mushroom", "01 to 11, 13 to 25 odd"), {-190, -558, 380, 570},
              [](Canvas& c, const FrameName& f) { c.greyed([&] { drawBigMushroom(c, umbrellaAt(f.index + 1)); }); });
    sheet.bake(tray);
}

/// Shoots up thin, flops out wide, and ends at `size`.
void drawSprouting(Canvas& c, double t, double size) {
    // Width and height as shares of the final size. It overshoots to 1.06 in height halfway, then
    // squashes to 1.03 by .86 before it settles on exactly 1. With a size of .4, a quarter of the
    // way gives .088 by .22.
    const Point stretch = keyed<Point>(
        t, {{0, {.12, .1}}, {.25, {.22, .55}}, {.5, {.55, 1.06}}, {.72, {1.03, .86}}, {.88, {.97, 1.04}}, {1, {1, 1}}});
    c.greyed([&] { c.at({.scale = size, .stretch = stretch}, [&] { drawStepMushroom(c); }); });
}

void bakeBabyMushrooms(Tray& tray) {
    Sheet sheet("Baby_Mushrooms-Anim", 512, 512);
    // Eight frames, so the index is divided by 7 to end on exactly 1. The divisor is a double,
    // since whole numbers would give 0 up to the last frame. It has to change with the number of
    // frames, as does the 9 for the ten frames below.
    sheet.add(frameNames("BabyMushroom1_", "01 to 15 odd"), {-50, -94, 100, 100},
              [](Canvas& c, const FrameName& f) { drawSprouting(c, f.index / 7., .4); });
    sheet.add(frameNames("BabyMushroom2_", "01 to 19 odd"), {-115, -129, 230, 150},
              [](Canvas& c, const FrameName& f) { drawSprouting(c, f.index / 9., .97); });
    sheet.bake(tray);
}

}  // namespace

// The set, the loose pieces and the two animations are separate recipes, and none of them uses
// what another has baked.
void addInt1902Cavern(Cookbook& cookbook) {
    cookbook.add("rooms/int_1902_cavern/set", bakeSet, 15);
    cookbook.add("rooms/int_1902_cavern/pieces", bakePieces, 3);
    cookbook.add("rooms/int_1902_cavern/big_mushroom", bakeBigMushroom, 2);
    cookbook.add("rooms/int_1902_cavern/baby_mushrooms", bakeBabyMushrooms);
}

}  // namespace art
