/*
 * Saves the time machine's layers as still pictures, in colour for today and in greys for 1902,
 * together with the flash. `bake` gives each picture its file name, area and drawing.
 */
#include "cast/vedazozero_pictures.hpp"

#include "cast/time_flash.hpp"
#include "cast/vedazozero.hpp"
#include "kit/paint/pictures.hpp"

namespace art {

using namespace vedazozero;

namespace {

// The reach of the two wheels: 140 to the left and down, and 174 + 40 = 214 to the right. Today's
// wheels and frame share it, so their pictures overlay without an offset.
constexpr Rect wholeArea{-140, -196, 354, 336};
constexpr Rect dialArea = Rect::around({}, 264, 264);
constexpr Rect flashArea = Rect::around({}, 594, 594);

Drawing inGreys(const Drawing& draw) {
    // `draw` is copied, because the returned drawing can outlive the reference it came by.
    return [draw](Canvas& canvas) { canvas.greyed([&] { draw(canvas); }); };
}

void drawWheelsAndDial(Canvas& canvas) {
    drawFrontWheel(canvas);
    drawDial(canvas);
    canvas.at({backHub}, [&] { drawBackWheel(canvas); });
}

void bake(Tray& tray) {
    const std::string today = "images/props/vedazozero/Vedazozero_";
    const std::string past = "images/props/vedazozero_1902/VedazozeroBW_";
    savePictures(tray, {{today + "Wheels.png", wholeArea, drawWheelsAndDial},
                        {today + "Hand.png", dialArea, drawHand},
                        {today + "Frame.png", wholeArea, drawFrame},
                        {past + "FrontWheel.png", Rect::around({}, 280, 280), inGreys(drawFrontWheel)},
                        {past + "BackWheel.png", Rect::around({}, 80, 80), inGreys(drawBackWheel)},
                        {past + "Dial2.png", dialArea, inGreys(drawDial)},
                        {past + "DialHand.png", dialArea, inGreys(drawHand)},
                        {past + "Frame.png", {-4, -196, 182, 300}, inGreys(drawFrame)},
                        {"images/props/time_flash/Flash_1902.png", flashArea, inGreys(drawTimeFlash)}});
}

}  // namespace

void addVedazozeroPictures(Cookbook& cookbook) {
    cookbook.add("cast/vedazozero", bake);
}

}  // namespace art
