/*
 * Checks where walks end, which way he then faces, how long they take and when the camera follows.
 */
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using enum Facing;
using Walking = support::InTheForest;

constexpr Rect object{500, 0, 100, 100};

TEST_F(Walking, EndsFacingAnObjectFromItsNearerSide) {
    // Turning round moves the nose by 202 before the walk. From 200 facing Left it comes to 402,
    // 97 short of the stop at 499; from 560 facing Right it comes to 358, 242 short of the stop at
    // 600.
    const struct {
        const char* what;
        double nose;
        Facing facing;
        double distance;
        Facing endsFacing;
    } cases[] = {
        {"left of it", 299, Right, 200, Right},
        {"far left, facing away", 200, Left, 97, Right},
        {"just left, facing away", 450, Left, 153, Right},
        {"over its left half", 540, Right, 41, Right},
        {"over its right half", 560, Right, 242, Left},
        {"just right, facing away", 650, Right, 152, Left},
        {"far right, facing away", 900, Right, 98, Left},
        {"right of it", 900, Left, 300, Left},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.what);
        stand(start.nose, start.facing);
        game().walkToObject(object);
        // The walk covers 0.3 per unit of time, with 100 added: a distance of 200 takes about 767,
        // give or take a frame.
        EXPECT_NEAR(await(game().waitForPlayer()), start.distance / 0.3 + 100, frameTime.count());
        EXPECT_EQ(hero().facing(), start.endsFacing);
        EXPECT_EQ(hero().getX(), start.endsFacing == Right ? 499 : 600);
    }
}

TEST_F(Walking, LeadsToNothingFromTheVeryMiddleOfAnObjectOrFromABoot) {
    // 549.5 is 50.5 from both stops, 499 and 600, so neither side is nearer.
    stand(549.5, Right);
    game().walkToObject(object);
    EXPECT_FALSE(game().waitForPlayer().isPending());

    stand(1500, Left);
    await(hero().enterMoonBoot());
    game().walkToObject(object);
    EXPECT_FALSE(game().waitForPlayer().isPending());
    EXPECT_FALSE(camera().isMoving());
    play("settle \n expect hero.noseX 1257");
}

TEST_F(Walking, ATapOnTheFloorTakesTheCameraAlongOnlyNearAnEdge) {
    // The first tap leads to 1024 + 300 = 1324 with the camera still; one further left is enough
    // to move it.
    play(R"(tap 300 700
            settle
            expect hero.noseX 1324
            expect camera.currXOffset 1024
            tap 299 700
            settle
            expect camera.currXOffset 711
            # A tap on himself moves neither him nor the camera.
            tap 730 700
            expect hero.isMoving false
            expect camera.isMoving false)");
}

}  // namespace
