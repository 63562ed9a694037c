/*
 * Lists the booklet's pictures as names, areas and drawings, then paints and saves them in
 * parallel. Two helpers supply all but the cover: they lay down a blank leaf or a board for the
 * given side and print a lesson on top. The list is finished before the first picture is painted,
 * and the jobs only read it.
 */
#include "closeups/manual/manual.hpp"

#include "bake/parallel.hpp"
#include "closeups/manual/binding.hpp"
#include "closeups/manual/cavern_lessons.hpp"
#include "closeups/manual/moon_lessons.hpp"
#include "closeups/manual/page.hpp"
#include "kit/paint/pictures.hpp"

namespace art {

using namespace manual;

namespace {

Picture page(
    const std::string& name, Side side, const Drawing& print = [](Canvas&) {}) {
    // Copies `side` and `print` into the drawing, since it runs after this call has returned. A
    // reference would dangle by then.
    return {name, pageArea, [=](Canvas& c) {
                drawBlankPage(c, side);
                print(c);
            }};
}

Picture insideCover(const std::string& name, Side side, const Drawing& pasted) {
    return {name, boardArea, [=](Canvas& c) {
                drawBoard(c, side);
                pasted(c);
            }};
}

void bakeManual(Tray& tray) {
    const std::vector<Picture> pictures{{"01", coverArea, drawCover},
                                        insideCover("BG_L", Side::Left, drawBookplate),
                                        page("02", Side::Right, drawForeword),
                                        page("03_L", Side::Left, drawMakingTheParaboot),
                                        page("03_R", Side::Right, drawFloatingDown),
                                        page("04_L", Side::Left, drawThePassword),
                                        page("04_R", Side::Right, drawTurningTheWheel),
                                        page("05_L", Side::Left, drawMountingTheMushroom),
                                        page("05_R", Side::Right, drawPullingTheMushroom),
                                        page("06_L", Side::Left, drawBlockingTheLane),
                                        page("06_R", Side::Right, drawCrossingTheLanes),
                                        page("07", Side::Left, drawReadyingTheMachine),
                                        insideCover("BG_R", Side::Right, drawPressingTheRemote),
                                        page("Blank_L", Side::Left),
                                        page("Blank_R", Side::Right)};
    // The index is a job's only link to its picture, so the order of finishing doesn't matter.
    // Names must differ, because each becomes part of a file name: "05_L" is saved as
    // Manual05_L.png.
    parallelFor(pictures.size(), [&](std::size_t index) {
        const auto& [name, area, draw] = pictures[index];
        saveWithBlackAndWhite(tray, "images/overlays/manual/Manual" + name + ".png", painted(area, draw));
    });
}

}  // namespace

void addManual(Cookbook& cookbook) {
    cookbook.add("closeups/manual", bakeManual, 4);
}

}  // namespace art
