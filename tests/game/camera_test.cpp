/*
 * Starts pans from set positions and checks where the room and the sky end up and how long that
 * takes. Offsets are negative group positions: centring x = 1062 on a stage 1024 wide gives 1062 -
 * 512 = 550, so the room ends at -550.
 */
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using CameraTest = support::InTheForest;

TEST_F(CameraTest, PansWithinTheRoomAndTakesTheSkyAlongByThreeQuarters) {
    // Lengths leave out the 100 ms added to the wait below. In the last row the pan covers only
    // 200, but its time is (200 + 400) / 1000 s, or 600 ms.
    const struct {
        const char* what;
        Point from;
        std::function<void(Camera&)> pan;
        Point to;
        Ms length;
    } pans[] = {
        {"to centre a spot", {0, 0}, [](Camera& it) { it.panTo(1062); }, {-550, 0}, 2000ms},
        {"past the left end", {-425, 0}, [](Camera& it) { it.panTo(100, 0, runningPace); }, {0, 0}, 1000ms},
        {"past the right end", {-749, 0}, [](Camera& it) { it.panToOffset(-5000); }, {-1024, 0}, 1000ms},
        {"down the left end", {0, 0}, [](Camera& it) { it.panTo(0, -550); }, {0, -550}, 2000ms},
        {"up only, elsewhere", {-200, -100}, [](Camera& it) { it.panToOffset(-200, 0); }, {-200, 0}, 0ms},
        {"by the sum of two heights",
         {-200, -200},
         [](Camera& it) { it.panDown(-400, Pace::custom(1000)); },
         {-200, -400},
         600ms},
    };
    for (const auto& [what, from, pan, to, length] : pans) {
        SCOPED_TRACE(what);
        camera().position(from);
        pan(camera());
        EXPECT_EQ(await(camera().wait()), (length + 100ms).count());
        EXPECT_EQ(camera().mgGroup.position(), to);
        EXPECT_EQ(camera().bgGroup.position(), (from + Point{0.75 * (to.x - from.x), 0.75 * (to.y - from.y)}));
    }
}

TEST_F(CameraTest, APanThatInterruptsAnotherKeepsItsSpeedUnlessATapAskedForIt) {
    stand(1000, Facing::Right);
    camera().position({0, 0});
    camera().panTo(1000, 0, Pace::custom(100));
    // The target offset is 612 - 512 = 100, which the first pan's speed of 100 covers in 1000 ms.
    camera().panTo(612);
    EXPECT_EQ(camera().waitTime(), 1100ms);

    // After a tap it also looks 100 ahead of him.
    camera().playerTouched = true;
    // 637 - 512 + 100 gives 225. The old speed would need 2250 ms for it.
    camera().panTo(637);
    EXPECT_EQ(await(camera().wait()), 1100);
    EXPECT_EQ(camera().currXOffset(), 225);
}

}  // namespace
