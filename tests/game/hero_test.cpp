/*
 * Sends the hero through walks, poses, climbs, the moon boot and the dark, and checks where he
 * ends up, which sprites show and when his waits are over. A test usually starts an action and
 * hands its Wait to await(), which plays on until it is done and gives the milliseconds that took.
 */
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using enum Facing;
using HeroTest = support::InTheForest;
using Shown = std::vector<std::string>;

/// His sprites that show, by their sequences.
Shown shown(const Hero& hero) {
    Shown sequences;
    for (const auto& child : hero.children()) {
        // A visible child that is no Sprite makes the cast throw std::bad_cast. The order is that
        // of the children, so the expected lists fix it as well.
        if (child->isVisible) sequences.push_back(dynamic_cast<const Sprite&>(*child).sequence());
    }
    return sequences;
}

TEST_F(HeroTest, WalksUntilHisNoseIsOnTheSpot) {
    // The last two rows mark the edge of his body. From 1000 and facing right, a target of 798
    // turns him round, while 799, one unit nearer, leaves him as he stands.
    const struct {
        const char* what;
        Point target;
        Gait gait;
        Ms waitTime;
        double nose;
        Facing facing;
    } walks[] = {
        {"ahead", {1300, floorY}, Gait::Walk, 1100ms, 1300, Right},
        {"running", {1450, floorY}, Gait::Run, 1100ms, 1450, Right},
        {"slowly and uphill", {1120, floorY - 90}, Gait::Slow, 1100ms, 1120, Right},
        {"behind him", {498, floorY}, Gait::Walk, 1100ms, 498, Left},
        {"at his tail", {798, floorY}, Gait::Walk, 100ms, 798, Left},
        {"within his body", {799, floorY}, Gait::Walk, 100ms, 1000, Right},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.what);
        stand(1000, Right);
        hero().move(walk.target.x, walk.target.y, walk.gait);
        EXPECT_EQ(await(hero().wait()), walk.waitTime.count());
        EXPECT_EQ(hero().getX(), walk.nose);
        EXPECT_EQ(hero().y, walk.target.y);
        EXPECT_EQ(hero().facing(), walk.facing);
        EXPECT_FALSE(game().audio.isPlaying(sfxChannelOne));
    }
}

TEST_F(HeroTest, ANewWalkDropsWhatWaitedForTheOldButKeepsHisStride) {
    hero().move(1000, floorY);
    const Wait first = hero().wait();
    play("wait 300");
    const Ms footsteps = game().audio.position(sfxChannelOne);
    hero().move(1200, floorY);
    // An unchanged position means that the sound of his steps ran on and wasn't started afresh.
    EXPECT_EQ(game().audio.position(sfxChannelOne), footsteps);
    await(hero().wait());
    // The old wait is dropped and not fulfilled: what was to happen at 1000 must not happen when
    // he gets to 1200.
    EXPECT_FALSE(first.isDone());
    EXPECT_FALSE(hero().wait().isPending()) << "there is nothing to wait for";
}

TEST_F(HeroTest, PosesLeaveHimWhereHeWas) {
    stand(1000, Left);
    // Each pose here follows another without a rest between them, and idle() comes twice, so
    // shifts that added up would show in the positions below.
    hero().interact(Reach::Down);
    hero().interact(Reach::UpHalf);
    EXPECT_EQ(hero().getX(), 984);
    EXPECT_EQ(await(hero().wait()), 600);
    EXPECT_FALSE(game().playerControl());

    hero().idle();
    hero().idle();
    EXPECT_EQ(hero().position(), (Point{1116, floorY - 3}));
    hero().interact(Reach::Up);
    hero().rest();
    // This is where he began. With his nose at 1000 and facing left, his position is 101 units
    // behind it, half the 202 at which he turns round in the walks above.
    EXPECT_EQ(hero().position(), (Point{1101, floorY}));
}

TEST_F(HeroTest, SitsDownAfterTenQuietSecondsButNotInTheDarkOrInABoot) {
    hero().rest();
    // Nothing yet after 8.9 seconds; by 11.9 he has sat down and blinks.
    play("wait 8900 \n expect hero.isIdle false \n wait 3000");
    EXPECT_EQ(shown(hero()), Shown{"idle_blink"});

    hero().setDark(true);
    play("wait 25000 \n expect hero.isIdle false");
    hero().setDark(false);
    hero().enterMoonBoot();
    play("wait 25000 \n expect hero.isIdle false");
}

TEST_F(HeroTest, WhatWaitsForAClimbFindsHimAtItsEnd) {
    for (const int steps : {1, 2, 3}) {
        stand(1000, Right);
        // This leaves a wait time behind that is far shorter than the climb.
        if (steps == 2) hero().move(990, floorY);
        hero().climb(steps, Climb::Up);
        await(hero().wait());
        // A step takes him 133 units ahead and 91 up, so three end at 1399 and 273 above the
        // floor. The move to 990 adds nothing, since that spot is within his body.
        EXPECT_EQ(hero().getX(), 1000 + 133 * steps);
        EXPECT_EQ(hero().y, floorY - 91 * steps);
        EXPECT_FALSE(hero().isMoving());
    }
}

TEST_F(HeroTest, HisCostumeFollowsHimIntoTheBootAndTheDark) {
    hero().setDark(true);
    hero().wear(Costume::BowTie);
    hero().wear(Costume::Mustache);
    EXPECT_EQ(shown(hero()), Shown{"rest_dark"});
    hero().setDark(false);
    // What he put on in the dark shows once it is light, mustache before bow tie, although the tie
    // came first.
    EXPECT_EQ(shown(hero()), (Shown{"rest", "m-rest", "b-rest"}));

    await(hero().enterMoonBoot());
    hero().takeOff(Costume::Mustache);
    EXPECT_EQ(shown(hero()), (Shown{"moonBoot_enter", "b-moonBoot_Enter"}));
    await(hero().exitMoonBoot());
    // The mustache taken off inside the boot stays off when he climbs out.
    EXPECT_EQ(shown(hero()), (Shown{"rest", "b-rest"}));
}

}  // namespace
