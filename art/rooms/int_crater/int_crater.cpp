/*
 * Bakes the pictures of a room two screens high. The sky and the ground are painted once each, and
 * the upper half, the lower half and the tube are all cut from that one ground, so their edges
 * match. The hatch and the paraboot are saved as pictures of their own, and a proof puts the room
 * together again with heroes for scale.
 */
#include "rooms/int_crater/int_crater.hpp"

#include "cast/pindrel_places.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_crater/hatch.hpp"
#include "rooms/int_crater/shaft.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

namespace {

const std::string folder = "images/rooms/int_crater/";

constexpr Rect upperHalf{1024, 768};
constexpr Rect lowerHalf{0, 768, 1024, 768};
/// The piece of the tube that is laid over whoever walks into it.
constexpr Rect tubeArea{874, 1186, 150, 350};

void drawCraterSky(Canvas& c) {
    drawSky(c, upperHalf, {.horizon = 250, .seed = 14});
    drawMilkyWay(c, curve({{-60, 150}, {400, 50}, {1080, 40}}), 110);
    drawEarth(c, {730, 92}, 42);
}

void bake(Tray& tray) {
    const Canvas sky = painted(upperHalf, drawCraterSky);
    const Canvas ground = painted(crater_shaft::area, crater_shaft::draw);
    Canvas tube = ground.cropped(tubeArea);
    // This works on the cropped copy and leaves the ground whole. With the mouth and the way in
    // cleared, what remains is the part that covers a walker inside the tube.
    tube.erase(crater_hatch::approach());

    savePicture(tray, folder + "IntCrater_Sky.jpg", sky);
    // The upper half needs a mask because the sky shows behind it, and a JPEG alone holds no
    // transparency.
    saveLayers(tray, folder + "IntCrater_Mask1.png", folder + "IntCrater_Foreground1.jpg", ground.cropped(upperHalf));
    savePicture(tray, folder + "IntCrater_Foreground2.jpg", ground.cropped(lowerHalf));
    savePicture(tray, folder + "IntCrater_Mask.png", tube);
    savePictures(tray, {{folder + "IntCrater_HatchClosed.png", crater_hatch::closedArea, crater_hatch::drawClosed},
                        {folder + "IntCrater_HatchOpen.png", crater_hatch::openArea, crater_hatch::drawOpen},
                        {folder + "Paraboot.png", pindrel::droppedParaboot, pindrel::drawDroppedParaboot}});
    saveProof(tray, "int_crater.png", crater_shaft::area, [&](Canvas& c) {
        c.stamp(sky);
        c.stamp(ground);
        crater_hatch::drawClosed(c);
        pindrel::drawDroppedParaboot(c);
        drawHeroForScale(c, 99, 338);
        drawHeroForScale(c, 699, 1424);
    });
}

}  // namespace

void addIntCrater(Cookbook& cookbook) {
    cookbook.add("rooms/int_crater", bake, 6);
}

}  // namespace art
